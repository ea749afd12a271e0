#pragma once
// The launcher's painting toolkit on Cairo and Pango: the colour roles, rounded rectangles, text
// in a box, the help icon, images decoded from embedded PNG bytes, and the font families.

#include <cairo.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace launcher {

struct Rgb {
    int r, g, b;
};

// The colours by role (8-bit, opaque unless drawn with an alpha).
namespace colours {
constexpr Rgb background{10, 10, 16};
constexpr Rgb splashBackground{15, 14, 16};
constexpr Rgb splashText{95, 95, 115};
constexpr Rgb dialogTitleBar{14, 14, 22};
constexpr Rgb dialogBorder{105, 55, 175};
constexpr Rgb separator{105, 55, 175};  // title separator at alpha 160, footer at 80
constexpr int titleSeparatorAlpha = 160;
constexpr int footerSeparatorAlpha = 80;
constexpr Rgb white{255, 255, 255};
constexpr Rgb link{59, 130, 246};
constexpr Rgb highlight{16, 185, 129};
constexpr Rgb normalText{235, 235, 245};
constexpr Rgb hoveredText{200, 160, 70};
constexpr Rgb idleButtonText{172, 172, 192};
constexpr Rgb buttonFill{26, 26, 40};
constexpr Rgb buttonFillHovered{38, 38, 58};
constexpr Rgb buttonBorder{140, 85, 210};
constexpr int buttonBorderAlpha = 200;
constexpr Rgb tileFill{22, 22, 36};
constexpr Rgb tileFillHovered{32, 34, 52};
constexpr Rgb tileFillPressed{14, 14, 24};
constexpr Rgb tileBorder{105, 55, 175};
constexpr Rgb tileBorderHovered{160, 90, 240};
constexpr Rgb tileDivider{60, 60, 85};
constexpr Rgb tileVersion{140, 85, 210};
// The message boxes' icons: a disc in the colour of the kind with a white mark.
constexpr Rgb errorIcon{220, 60, 60};
constexpr Rgb warningIcon{230, 160, 40};
constexpr Rgb informationIcon{59, 130, 246};
}  // namespace colours

void setColour(cairo_t* cr, Rgb colour, int alpha = 255);

// A closed path of four quarter arcs of radius r inside (x, y, w, h).
void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
void fillRoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void strokeRoundedRect(cairo_t* cr, double x, double y, double w, double h, double r, double width);

// The two families text is drawn in: the UI family (Inter) and the title family (an expanded
// semibold face). Either falls back to the generic "sans-serif" when its face was not found
// among the launcher's own font files.
struct FontFamilies {
    std::string ui = "sans-serif";
    std::string title = "sans-serif";
    bool titleFound = false;
};

// From the families of the launcher's fonts, in their order: the UI family is the first whose
// name begins with "Inter", the title family the first whose name contains "Sora".
FontFamilies chooseFamilies(const std::vector<std::string>& families);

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
