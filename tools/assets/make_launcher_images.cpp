// Draws the launcher's images with Cairo: the two product tiles (601 x 601), the splash logo
// (353 x 389) and the window icon (64 x 64). They carry no text, so no font is involved.
//
//   make_launcher_images <output folder>
//
// The output is deterministic: the same Cairo gives the same bytes on every run. The build draws
// the images into its own folder and embeds them into the launcher.

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

#include "asset_shapes.h"

namespace {

namespace fs = std::filesystem;
using assets::drawMark;
using assets::fillSuit;
using assets::roundedRect;

struct Gradient {
    double from[3];
    double to[3];
};

// The trainer's purple, as in its own logo, and the calculator's teal, top-left to bottom-right.
constexpr Gradient purple{{0.631, 0.286, 1.0}, {0.290, 0.060, 0.520}};
constexpr Gradient teal{{0.180, 0.780, 0.720}, {0.050, 0.300, 0.420}};

void gradientFill(cairo_t* cr, double size, const Gradient& g) {
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, size, size);
    cairo_pattern_add_color_stop_rgb(fill, 0, g.from[0], g.from[1], g.from[2]);
    cairo_pattern_add_color_stop_rgb(fill, 1, g.to[0], g.to[1], g.to[2]);
    cairo_set_source(cr, fill);
    cairo_pattern_destroy(fill);
}

// The rounded tile both product images stand on, with a light rim.
void tileFrame(cairo_t* cr, double size, const Gradient& colours) {
    roundedRect(cr, 24, 24, size - 48, size - 48, 120);
    gradientFill(cr, size, colours);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
}

bool draw(int width, int height, const fs::path& path, const std::function<void(cairo_t*)>& body) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
    body(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    if (!ok) std::fprintf(stderr, "make_launcher_images: cannot write %s\n", path.c_str());
    cairo_surface_destroy(surface);
    return ok;
}

// The trainer tile: the purple tile with the white drill-target mark.
void trainerTile(cairo_t* cr) {
    constexpr double size = 601;
    tileFrame(cr, size, purple);
    cairo_set_source_rgb(cr, 0.97, 0.95, 1.0);
    drawMark(cr, size / 2, size / 2, size * 0.31);
}

// The calculator tile: a teal tile with a rising equity chart over a spade and a diamond.
void calculatorTile(cairo_t* cr) {
    constexpr double size = 601;
    tileFrame(cr, size, teal);
    // Four bars rising to the right.
    cairo_set_source_rgba(cr, 0.95, 1.0, 0.99, 0.9);
    const double heights[] = {110, 170, 235, 310};
    for (int i = 0; i < 4; ++i) {
        double x = 128 + i * 92;
        roundedRect(cr, x, 450 - heights[i], 62, heights[i], 14);
        cairo_fill(cr);
    }
    // The trend line with a dot on each bar.
    cairo_set_source_rgb(cr, 1.0, 0.82, 0.35);
    cairo_set_line_width(cr, 14);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int i = 0; i < 4; ++i) {
        double x = 159 + i * 92, y = 450 - heights[i] - 44;
        if (i == 0) {
            cairo_move_to(cr, x, y);
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 159 + i * 92, 450 - heights[i] - 44, 18, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    cairo_set_source_rgb(cr, 0.97, 1.0, 0.99);
    cairo_rectangle(cr, 110, 470, 381, 12);
    cairo_fill(cr);
    fillSuit(cr, 0, 200, 516, 44);
    fillSuit(cr, 2, 400, 516, 44);
}

// The splash logo: a shield in the trainer's purple carrying the mark, with a light rim.
void splashLogo(cairo_t* cr) {
    constexpr double w = 353, h = 389;
    auto shield = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, w / 2, 8);
        cairo_curve_to(cr, w * 0.68, 30, w * 0.86, 40, w - 12, 44);
        cairo_line_to(cr, w - 12, h * 0.48);
        cairo_curve_to(cr, w - 12, h * 0.74, w * 0.72, h * 0.88, w / 2, h - 8);
        cairo_curve_to(cr, w * 0.28, h * 0.88, 12, h * 0.74, 12, h * 0.48);
        cairo_line_to(cr, 12, 44);
        cairo_curve_to(cr, w * 0.14, 40, w * 0.32, 30, w / 2, 8);
        cairo_close_path(cr);
    };
    shield();
    gradientFill(cr, h, purple);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0.97, 0.95, 1.0);
    drawMark(cr, w / 2, h * 0.47, w * 0.28);
}

// The window icon: the trainer tile's design at 64 pixels.
void icon(cairo_t* cr) {
    constexpr double s = 64;
    roundedRect(cr, 0, 0, s, s, s * 0.2);
    gradientFill(cr, s, purple);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.97, 0.95, 1.0);
    drawMark(cr, s / 2, s / 2, s * 0.34);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_launcher_images <output folder>\n");
        return 2;
    }
    fs::path out = argv[1];
    std::error_code ec;
    fs::create_directories(out, ec);
    if (ec) {
        std::fprintf(stderr, "make_launcher_images: cannot create %s: %s\n", out.c_str(),
                     ec.message().c_str());
        return 1;
    }
    bool ok = draw(601, 601, out / "trainer_tile.png", trainerTile);
    ok = draw(601, 601, out / "calculator_tile.png", calculatorTile) && ok;
    ok = draw(353, 389, out / "splash_logo.png", splashLogo) && ok;
    ok = draw(64, 64, out / "icon.png", icon) && ok;
    return ok ? 0 : 1;
}
