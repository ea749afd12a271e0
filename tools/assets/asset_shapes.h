/*
 * Builds and paints vector shapes on a Cairo context that the caller supplies. The path functions
 * only add to the current path and leave painting to the caller, while fillSuit and drawMark paint
 * at once with the source already set. Suit outlines are drawn in unit coordinates, which fillSuit
 * moves and scales into place, and drawMark uses it for the spade in its middle.
 */
#pragma once
// Shapes shared by the asset tools: rounded rectangles, the four suit symbols and the drill-target
// mark of the logo, as Cairo paths.

#include <cairo.h>

#include <cmath>

namespace assets {

// Only the corner arcs are given, clockwise from the top right, as Cairo joins each to the last
// with a straight edge. The radius should be at most half the shorter side, or the corners
// overlap.
inline void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Suit symbols as paths in a unit box: centre (0, 0), about 1 wide and 1 high.
inline void heartPath(cairo_t* cr) {
    // Cairo's y grows downwards, so this start is the bottom tip.
    cairo_move_to(cr, 0, 0.5);
    cairo_curve_to(cr, -0.15, 0.32, -0.5, 0.1, -0.5, -0.18);
    cairo_curve_to(cr, -0.5, -0.42, -0.3, -0.52, -0.2, -0.5);
    cairo_curve_to(cr, -0.08, -0.5, -0.02, -0.42, 0, -0.32);
    cairo_curve_to(cr, 0.02, -0.42, 0.08, -0.5, 0.2, -0.5);
    cairo_curve_to(cr, 0.3, -0.52, 0.5, -0.42, 0.5, -0.18);
    cairo_curve_to(cr, 0.5, 0.1, 0.15, 0.32, 0, 0.5);
    cairo_close_path(cr);
}

inline void diamondPath(cairo_t* cr) {
    cairo_move_to(cr, 0, -0.52);
    cairo_curve_to(cr, 0.12, -0.3, 0.26, -0.14, 0.4, 0);
    cairo_curve_to(cr, 0.26, 0.14, 0.12, 0.3, 0, 0.52);
    cairo_curve_to(cr, -0.12, 0.3, -0.26, 0.14, -0.4, 0);
    cairo_curve_to(cr, -0.26, -0.14, -0.12, -0.3, 0, -0.52);
    cairo_close_path(cr);
}

inline void stemPath(cairo_t* cr) {
    cairo_move_to(cr, -0.05, 0.12);
    cairo_curve_to(cr, -0.06, 0.3, -0.12, 0.42, -0.24, 0.5);
    cairo_line_to(cr, 0.24, 0.5);
    cairo_curve_to(cr, 0.12, 0.42, 0.06, 0.3, 0.05, 0.12);
    cairo_close_path(cr);
}

inline void spadePath(cairo_t* cr) {
    cairo_move_to(cr, 0, -0.52);
    cairo_curve_to(cr, -0.12, -0.32, -0.5, -0.12, -0.5, 0.12);
    cairo_curve_to(cr, -0.5, 0.34, -0.3, 0.4, -0.2, 0.38);
    cairo_curve_to(cr, -0.1, 0.37, -0.04, 0.3, 0, 0.22);
    cairo_curve_to(cr, 0.04, 0.3, 0.1, 0.37, 0.2, 0.38);
    cairo_curve_to(cr, 0.3, 0.4, 0.5, 0.34, 0.5, 0.12);
    cairo_curve_to(cr, 0.5, -0.12, 0.12, -0.32, 0, -0.52);
    cairo_close_path(cr);
    // The stem starts at y 0.12, inside the body. Both outlines run the same way round, so the
    // overlap stays filled under the winding rule.
    stemPath(cr);
}

inline void clubPath(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, -0.26, 0.22, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, -0.26, 0.1, 0.22, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0.26, 0.1, 0.22, 0, 2 * M_PI);
    cairo_close_path(cr);
    // Closes the gap between the two lower circles, which end at x -0.04 and 0.04.
    cairo_rectangle(cr, -0.1, -0.1, 0.2, 0.25);
    stemPath(cr);
}

// Fills the suit symbol centred on (cx, cy) with the given height.
inline void fillSuit(cairo_t* cr, int suit, double cx, double cy, double size) {
    cairo_save(cr);
    // Moving before scaling keeps cx and cy in the caller's units: at (100, 100) with size 40, the
    // point (0, 0.5) lands on (100, 120).
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size, size);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    switch (suit) {
        case 0:
            spadePath(cr);
            break;
        case 1:
            heartPath(cr);
            break;
        case 2:
            diamondPath(cr);
            break;
        default:
            clubPath(cr);
            break;
    }
    // The path is not part of the saved state and its points are already transformed, so it
    // survives the restore.
    cairo_restore(cr);
    cairo_fill(cr);
}

// The drill target: three rings and cross hairs around a spade.
inline void drawMark(cairo_t* cr, double cx, double cy, double radius) {
    cairo_set_line_width(cr, radius * 0.075);
    for (double k : {1.0, 0.7}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, radius * k, 0, 2 * M_PI);
        cairo_stroke(cr);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 4; ++i) {
        double a = i * M_PI / 2;
        // Each hair runs from 0.82 to 1.12 of the radius, across the outer ring. With its round
        // cap it reaches about 1.16, so the caller must leave that much room.
        cairo_move_to(cr, cx + std::cos(a) * radius * 0.82, cy + std::sin(a) * radius * 0.82);
        cairo_line_to(cr, cx + std::cos(a) * radius * 1.12, cy + std::sin(a) * radius * 1.12);
        cairo_stroke(cr);
    }
    fillSuit(cr, 0, cx, cy + radius * 0.02, radius * 0.9);
}

}  // namespace assets
