/*
 * Draws text, shapes and images on a Cairo context and registers the fonts that text uses. Text
 * drawing and measuring both build a fresh Pango layout through makeLayout, so equal text and
 * style are laid out by the same rules. A single line is cleaned, cut to its box using textWidth,
 * then drawn; wrapped text shares one layout function between its measuring and its drawing.
 * Shapes and text use the context's current source, so setColour has to come before them. Clips
 * and transforms are set between cairo_save and cairo_restore, so they do not leak into later
 * drawing.
 */
#include "toolkit.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>

#include "text_rules.h"

namespace launcher {
namespace {

// Drops the reference received from pango_cairo_create_layout, so a layout is released on every
// way out of its scope.
struct LayoutDeleter {
    void operator()(PangoLayout* layout) const { g_object_unref(layout); }
};
using Layout = std::unique_ptr<PangoLayout, LayoutDeleter>;

// Pango copies the text and the font description, so neither text nor style has to outlive the
// call. The text needs no terminating null, as its length is passed.
Layout makeLayout(cairo_t* cr, std::string_view text, const TextStyle& style) {
    Layout layout(pango_cairo_create_layout(cr));
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, style.family.c_str());
    // An absolute size is in device units, not points, so font resolution does not alter it. Pango
    // counts in 1/PANGO_SCALE units: with a scale of 1024, 16 px is 16384.
    pango_font_description_set_absolute_size(desc, style.px * PANGO_SCALE);
    PangoWeight weight = style.weight == Weight::Bold       ? PANGO_WEIGHT_BOLD
                         : style.weight == Weight::SemiBold ? PANGO_WEIGHT_SEMIBOLD
                                                            : PANGO_WEIGHT_NORMAL;
    pango_font_description_set_weight(desc, weight);
    pango_layout_set_font_description(layout.get(), desc);
    pango_font_description_free(desc);
    pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
    if (style.underline) {
        PangoAttrList* attrs = pango_attr_list_new();
        // The list takes ownership of the attribute, and the layout takes its own reference to the
        // list, so only the list is released here.
        pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        pango_layout_set_attributes(layout.get(), attrs);
        pango_attr_list_unref(attrs);
    }
    return layout;
}

// A read position in bytes owned by the caller; offset never passes bytes.size(), which keeps the
// subtraction in readPng from wrapping.
struct PngReader {
    std::span<const unsigned char> bytes;
    std::size_t offset = 0;
};

cairo_status_t readPng(void* closure, unsigned char* data, unsigned int length) {
    auto* reader = static_cast<PngReader*>(closure);
    // All or nothing: with 100 bytes and offset 96, a request for 8 finds 4 left and fails without
    // copying.
    if (reader->bytes.size() - reader->offset < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, reader->bytes.data() + reader->offset, length);
    reader->offset += length;
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

void setColour(cairo_t* cr, Rgb colour, int alpha) {
    cairo_set_source_rgba(cr, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, alpha / 255.0);
}

void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Keeps opposite corners from overlapping: r = 20 in a 100 by 30 box becomes 15, giving round
    // ends. A negative radius or size ends as 0.
    r = std::fmax(0.0, std::fmin(r, std::fmin(w, h) / 2));
    // Without a new sub-path, a line would join any current point to the first arc. The straight
    // sides come from cairo_arc itself, which links each arc to the end of the one before.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_arc(cr, x + w - r, y + r, r, 1.5 * M_PI, 2 * M_PI);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, 0.5 * M_PI);
    cairo_arc(cr, x + r, y + h - r, r, 0.5 * M_PI, M_PI);
    cairo_close_path(cr);
}

void fillRoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    roundedRectPath(cr, x, y, w, h, r);
    cairo_fill(cr);
}

void strokeRoundedRect(cairo_t* cr, double x, double y, double w, double h, double r,
                       double width) {
    // The pen is centred on the path, so half of width falls outside the rectangle.
    roundedRectPath(cr, x, y, w, h, r);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

FontFamilies registerLauncherFonts(const std::string& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // With ec, a folder that cannot be opened gives an empty range instead of an exception, and
    // the families then come from whatever is already registered.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::string ext = entry.path().extension().string();
        if (ext == ".otf" || ext == ".ttf") files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes the order of registration repeatable.
    std::sort(files.begin(), files.end());
    FcConfig* config = FcConfigGetCurrent();
    std::vector<std::string> families;
    for (const auto& file : files) {
        // A font that Fontconfig refuses is skipped and the others still load.
        if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str()))) {
            continue;
        }
    }
    // The set belongs to config and is not freed here. It is null when no application font was
    // added.
    if (FcFontSet* set = FcConfigGetFonts(config, FcSetApplication)) {
        for (int i = 0; i < set->nfont; ++i) {
            FcChar8* family = nullptr;
            if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch) {
                // The string belongs to the pattern, so it is copied. A family spread over several
                // files appears once for each font.
                families.emplace_back(reinterpret_cast<const char*>(family));
            }
        }
    }
    return chooseFamilies(families);
}

// TextStyle holds its family by reference, so fonts must outlive the returned style.
TextStyle titleStyle(const FontFamilies& fonts, double px) {
    return {fonts.title, px, fonts.titleFound ? Weight::SemiBold : Weight::Regular, false};
}

// Uses the logical width, which counts the advance of spaces, rather than the inked area.
double textWidth(cairo_t* cr, std::string_view text, const TextStyle& style) {
    Layout layout = makeLayout(cr, text, style);
    PangoRectangle logical;
    pango_layout_get_extents(layout.get(), nullptr, &logical);
    return static_cast<double>(logical.width) / PANGO_SCALE;
}

void drawText(cairo_t* cr, std::string_view text, const TextStyle& style, double x, double y,
              double w, double h, Align horizontal, Align vertical) {
    // Text from files and answers may hold line breaks, other control characters or direction
    // overrides: shown as marks or dropped, and cut to the box's width with an ellipsis, it keeps
    // to its one line and its box.
    std::string line = fitWithEllipsis(displayText(text), w,
                                       [&](std::string_view t) { return textWidth(cr, t, style); });
    Layout layout = makeLayout(cr, line, style);
    PangoRectangle logical;
    pango_layout_get_extents(layout.get(), nullptr, &logical);
    double lw = static_cast<double>(logical.width) / PANGO_SCALE;
    double lh = static_cast<double>(logical.height) / PANGO_SCALE;
    // A 120 wide line in a 200 wide box starts 40 in. A line taller than the box gets a negative
    // vertical offset and sticks out equally above and below.
    double tx = horizontal == Align::Centre ? x + (w - lw) / 2 : x;
    double ty = vertical == Align::Centre ? y + (h - lh) / 2 : y;
    cairo_save(cr);
    // Strict in width but loose in height: for y = 40 and h = 20 the clip runs from 20 to 80, so
    // tall glyphs are not shaved.
    cairo_rectangle(cr, x, y - h, w, 3 * h);
    cairo_clip(cr);
    cairo_move_to(cr, tx, ty);
    pango_cairo_show_layout(cr, layout.get());
    cairo_restore(cr);
}

namespace {

// Lines kept as they are, each made fit for display.
std::string displayLines(std::string_view text) {
    // Splitting comes first because displayText would turn each line feed into a visible picture.
    // Empty lines and a final line feed are kept.
    std::string out;
    while (true) {
        std::size_t end = text.find('\n');
        out += displayText(text.substr(0, end));
        if (end == std::string_view::npos) break;
        out += '\n';
        text.remove_prefix(end + 1);
    }
    return out;
}

Layout wrappedLayout(cairo_t* cr, std::string_view text, const TextStyle& style, double width) {
    Layout layout = makeLayout(cr, displayLines(text), style);
    pango_layout_set_width(layout.get(), static_cast<int>(width * PANGO_SCALE));
    // Words wrap at spaces; a word longer than the line (a path, an address) wraps anywhere.
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    return layout;
}

}  // namespace

TextSize measureWrappedText(std::string_view text, const TextStyle& style, double width) {
    // A layout needs a Cairo context, so a 1 by 1 surface supplies one; nothing is painted on it.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    cairo_t* cr = cairo_create(surface);
    TextSize size;
    {
        // The inner block releases the layout before its context is destroyed.
        Layout layout = wrappedLayout(cr, text, style, width);
        PangoRectangle logical;
        pango_layout_get_extents(layout.get(), nullptr, &logical);
        // Rounded up so a box of this size does not clip the text: 120.25 becomes 121.
        size.width = static_cast<int>(std::ceil(static_cast<double>(logical.width) / PANGO_SCALE));
        size.height =
            static_cast<int>(std::ceil(static_cast<double>(logical.height) / PANGO_SCALE));
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return size;
}

void drawWrappedText(cairo_t* cr, std::string_view text, const TextStyle& style, double x, double y,
                     double w, double h) {
    Layout layout = wrappedLayout(cr, text, style, w);
    cairo_save(cr);
    // Lines below the box are cut off by the clip, with no ellipsis.
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout.get());
    cairo_restore(cr);
}

void drawHelpIcon(cairo_t* cr, const FontFamilies& fonts, double cx, double cy, double r,
                  double penWidth) {
    // Drops any leftover path, which would otherwise be joined to the circle and stroked with it.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_set_line_width(cr, penWidth);
    cairo_stroke(cr);
    Layout layout = makeLayout(cr, "?", TextStyle{fonts.ui, 1.35 * r, Weight::Bold});
    PangoRectangle ink;
    pango_layout_get_extents(layout.get(), &ink, nullptr);
    double ix = static_cast<double>(ink.x) / PANGO_SCALE;
    double iy = static_cast<double>(ink.y) / PANGO_SCALE;
    double iw = static_cast<double>(ink.width) / PANGO_SCALE;
    double ih = static_cast<double>(ink.height) / PANGO_SCALE;
    // Takes off the ink's own offset and half its size: with cx = 50, ix = 1 and iw = 8 the layout
    // starts at 45 and the ink spans 46 to 54.
    cairo_move_to(cr, cx - ix - iw / 2, cy - iy - ih / 2);
    pango_cairo_show_layout(cr, layout.get());
}

// The caller owns the returned surface and must destroy it. Decoding finishes within the call, so
// bytes need not outlive it.
cairo_surface_t* decodePng(std::span<const unsigned char> bytes) {
    PngReader reader{bytes};
    cairo_surface_t* image = cairo_image_surface_create_from_png_stream(readPng, &reader);
    // Cairo reports failure through an error surface, not a null pointer, and that surface has to
    // be destroyed as well.
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(image);
        return nullptr;
    }
    return image;
}

void drawImageSquare(cairo_t* cr, cairo_surface_t* image, double x, double y, double side,
                     int alpha) {
    if (image == nullptr) return;
    int w = cairo_image_surface_get_width(image);
    int h = cairo_image_surface_get_height(image);
    // Guards the divisions by w and h below.
    if (w <= 0 || h <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // The axes scale separately: a 64 by 32 image with side 48 gets 0.75 and 1.5.
    cairo_scale(cr, side / w, side / h);
    cairo_set_source_surface(cr, image, 0, 0);
    // The filter belongs to the pattern that cairo_set_source_surface has just made, so it is set
    // after that call.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(cr, alpha / 255.0);
    cairo_restore(cr);
}

}  // namespace launcher
