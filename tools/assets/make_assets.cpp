// Draws the trainer's images with Cairo: the 52 card faces of a four-colour deck, the large logo
// (window icon, header logo, card backs), the logo mark (felt watermark) and the program's own
// window icon at 16, 32 and 48 pixels (built into the program).
//
//   make_assets <output folder> [bold TrueType font file]
//
// The output is deterministic: the same inputs give the same bytes on every run (no clocks, no
// randomness, hinting off so glyph outlines do not depend on the rasteriser's hinting mode).

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "asset_shapes.h"

namespace {

namespace fs = std::filesystem;
using assets::drawMark;
using assets::fillSuit;
using assets::roundedRect;

struct Rgb {
    double r, g, b;
};

constexpr Rgb rgb8(int r, int g, int b) {
    return {r / 255.0, g / 255.0, b / 255.0};
}

// The suit colours of the table view's drawn cards, so image and fallback cards agree:
// spades dark grey, hearts red, diamonds blue, clubs green.
constexpr std::array<Rgb, 4> suitColours = {rgb8(60, 65, 75), rgb8(190, 50, 55), rgb8(65, 145, 190),
                                            rgb8(55, 150, 85)};
constexpr Rgb inkColour = rgb8(240, 240, 235);
constexpr char suitChars[] = "shdc";
constexpr char rankChars[] = "23456789TJQKA";

constexpr int cardWidth = 160;
constexpr int cardHeight = 224;

constexpr std::array<const char*, 3> defaultFonts = {
    "/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
};

// Text outline of `text` at `size` pixels, horizontally centred on cx, ink box vertically
// centred on cy. Glyphs are filled as paths so the result does not depend on hinting.
void fillCentredText(cairo_t* cr, const char* text, double size, double cx, double cy) {
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text, &ext);
    cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing);
    cairo_text_path(cr, text);
    cairo_fill(cr);
}

bool writePng(cairo_surface_t* surface, const fs::path& path) {
    cairo_surface_flush(surface);
    if (cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "make_assets: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

// One card face. The table fans a hand so that each card covers the right half of the one
// before it: rank and suit sit in the left half, readable down to 40 x 56 pixels; a large suit
// symbol fills the lower right of the card left uncovered at the end of the fan.
bool drawCard(cairo_font_face_t* font, int suit, int rank, const fs::path& path) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cardWidth, cardHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
    const Rgb& base = suitColours[static_cast<std::size_t>(suit)];

    // Body: the suit colour with a gentle top-to-bottom shade and a light inner edge.
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 0, cardHeight);
    cairo_pattern_add_color_stop_rgb(shade, 0, std::fmin(1, base.r * 1.15 + 0.03),
                                     std::fmin(1, base.g * 1.15 + 0.03),
                                     std::fmin(1, base.b * 1.15 + 0.03));
    cairo_pattern_add_color_stop_rgb(shade, 1, base.r * 0.85, base.g * 0.85, base.b * 0.85);
    roundedRect(cr, 0, 0, cardWidth, cardHeight, 14);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    roundedRect(cr, 3, 3, cardWidth - 6, cardHeight - 6, 11);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);

    cairo_set_source_rgb(cr, inkColour.r, inkColour.g, inkColour.b);
    cairo_set_font_face(cr, font);
    char rankText[3] = {rankChars[rank], '\0', '\0'};
    double rankSize = 86;
    if (rankChars[rank] == 'T') {  // the ten reads better as "10", a little narrower
        rankText[0] = '1';
        rankText[1] = '0';
        rankSize = 62;
    }
    fillCentredText(cr, rankText, rankSize, 42, 52);
    fillSuit(cr, suit, 41, 130, 58);

    // The big symbol, a little translucent so the corner index stays the eye's first stop.
    cairo_set_source_rgba(cr, inkColour.r, inkColour.g, inkColour.b, 0.55);
    fillSuit(cr, suit, 112, 170, 78);

    cairo_destroy(cr);
    bool ok = writePng(surface, path);
    cairo_surface_destroy(surface);
    return ok;
}

// The large logo: a purple tile with the white mark (window icon, header, card backs).
bool drawLargeLogo(const fs::path& path) {
    constexpr int size = 512;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, size, size);
    cairo_pattern_add_color_stop_rgb(fill, 0, 0.631, 0.286, 1.0);
    cairo_pattern_add_color_stop_rgb(fill, 1, 0.290, 0.060, 0.520);
    roundedRect(cr, 8, 8, size - 16, size - 16, 96);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0.97, 0.95, 1.0);
    drawMark(cr, size / 2.0, size / 2.0, size * 0.33);
    cairo_destroy(cr);
    bool ok = writePng(surface, path);
    cairo_surface_destroy(surface);
    return ok;
}

// The program's own window icon at one of its sizes (16, 32, 48): the purple tile with the mark;
// the smallest size keeps only the spade, which the rings would blur at 16 pixels.
bool drawIcon(int size, const fs::path& path) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    double s = size;
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, s, s);
    cairo_pattern_add_color_stop_rgb(fill, 0, 0.631, 0.286, 1.0);
    cairo_pattern_add_color_stop_rgb(fill, 1, 0.290, 0.060, 0.520);
    roundedRect(cr, 0, 0, s, s, s * 0.2);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
    cairo_set_source_rgb(cr, 0.97, 0.95, 1.0);
    if (size <= 16) {
        fillSuit(cr, 0, s / 2, s / 2, s * 0.72);
    } else {
        drawMark(cr, s / 2, s / 2, s * 0.34);
    }
    cairo_destroy(cr);
    bool ok = writePng(surface, path);
    cairo_surface_destroy(surface);
    return ok;
}

// The logo mark alone in white on transparent, so a tint gives it any colour.
bool drawLogoMark(const fs::path& path) {
    constexpr int size = 256;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    drawMark(cr, size / 2.0, size / 2.0, size * 0.4);
    cairo_destroy(cr);
    bool ok = writePng(surface, path);
    cairo_surface_destroy(surface);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: make_assets <output folder> [bold TrueType font file]\n");
        return 2;
    }
    fs::path out = argv[1];
    std::string fontPath = argc == 3 ? argv[2] : "";
    for (std::size_t i = 0; fontPath.empty() && i < defaultFonts.size(); ++i) {
        std::error_code ec;
        if (fs::is_regular_file(defaultFonts[i], ec)) fontPath = defaultFonts[i];
    }
    if (fontPath.empty()) {
        std::fprintf(stderr,
                     "make_assets: no bold TrueType font found (install fonts-open-sans)\n");
        return 1;
    }
    std::error_code ec;
    fs::create_directories(out / "cards", ec);
    if (ec) {
        std::fprintf(stderr, "make_assets: cannot create %s: %s\n", (out / "cards").c_str(),
                     ec.message().c_str());
        return 1;
    }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, fontPath.c_str(), 0, &face) != 0) {
        std::fprintf(stderr, "make_assets: cannot load font %s\n", fontPath.c_str());
        return 1;
    }
    cairo_font_face_t* font = cairo_ft_font_face_create_for_ft_face(face, FT_LOAD_NO_HINTING);

    bool ok = true;
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 0; rank < 13; ++rank) {
            char name[16];
            std::snprintf(name, sizeof name, "%c%c.png", rankChars[rank], suitChars[suit]);
            ok = drawCard(font, suit, rank, out / "cards" / name) && ok;
        }
    }
    ok = drawLargeLogo(out / "Trainer logo big.png") && ok;
    ok = drawLogoMark(out / "logomark_web.png") && ok;
    fs::create_directories(out / "icon", ec);
    for (int size : {16, 32, 48}) {
        ok = drawIcon(size, out / "icon" / ("rangedrill_" + std::to_string(size) + ".png")) && ok;
    }

    cairo_font_face_destroy(font);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return ok ? 0 : 1;
}
