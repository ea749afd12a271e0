#pragma once
// The launcher's painting toolkit on Cairo and Pango: rounded rectangles, text in a box, the help
// icon, images decoded from embedded PNG bytes, and the font families registered for the process.

#include <cairo.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "colours.h"
#include "font_choice.h"

namespace launcher {

void setColour(cairo_t* cr, Rgb colour, int alpha = 255);

// A closed path of four quarter arcs of radius r inside (x, y, w, h).
void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
void fillRoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void strokeRoundedRect(cairo_t* cr, double x, double y, double w, double h, double r, double width);

// Adds every font file in folder to this process's fonts only (nothing is installed for the user)
// and chooses the families among them. Call before the first text is drawn.
FontFamilies registerLauncherFonts(const std::string& folder);

enum class Weight { Regular, SemiBold, Bold };

struct TextStyle {
    const std::string& family;
    double px;
    Weight weight = Weight::Regular;
    bool underline = false;
};

// The title family's style: its one face is semibold; the fallback draws regular.
TextStyle titleStyle(const FontFamilies& fonts, double px);

enum class Align { Start, Centre };

// Draws one line of text in the box (x, y, w, h): horizontally at the start or centred,
// vertically at the top or centred (by the line's logical extents). The text is first made fit
// for display (control characters as visible marks, direction overrides dropped: displayText)
// and cut with an ellipsis to the box's width (fitWithEllipsis).
void drawText(cairo_t* cr, std::string_view text, const TextStyle& style, double x, double y,
              double w, double h, Align horizontal, Align vertical);

// The width of one line of text as drawText lays it out (before any cut).
double textWidth(cairo_t* cr, std::string_view text, const TextStyle& style);

struct TextSize {
    int width = 0;
    int height = 0;
};

// Text of several lines ("\n" breaks a line) wrapped at width: the size it takes, and the text
// drawn top-left in (x, y, w, h), clipped to the box. Each line is made fit for display first.
TextSize measureWrappedText(std::string_view text, const TextStyle& style, double width);
void drawWrappedText(cairo_t* cr, std::string_view text, const TextStyle& style, double x, double y,
                     double w, double h);

// Circle outline of radius r drawn with a pen of penWidth around a bold "?" of size 1.35 r,
// centred on the glyph's own bounds. Uses the current source colour.
void drawHelpIcon(cairo_t* cr, const FontFamilies& fonts, double cx, double cy, double r,
                  double penWidth);

// An image decoded from PNG bytes, or null when they cannot be decoded (drawing skips it).
cairo_surface_t* decodePng(std::span<const unsigned char> bytes);

// Draws image stretched into (x, y, side, side) at the given alpha; nothing for a null image.
void drawImageSquare(cairo_t* cr, cairo_surface_t* image, double x, double y, double side,
                     int alpha);

}  // namespace launcher
