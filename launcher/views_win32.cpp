#include "views_win32.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "colours.h"
#include "text_rules.h"
#include "win32_text.h"

namespace launcher {
namespace {

using namespace Gdiplus;

Color colour(Rgb c, int alpha = 255) {
    return Color(static_cast<BYTE>(std::clamp(alpha, 0, 255)), static_cast<BYTE>(c.r),
                 static_cast<BYTE>(c.g), static_cast<BYTE>(c.b));
}

void fillRect(Graphics& g, Rgb c, int alpha, float x, float y, float w, float h) {
    SolidBrush brush(colour(c, alpha));
    g.FillRectangle(&brush, x, y, w, h);
}

// A closed path of four arcs of diameter 2r: top-left from 180 degrees, then top-right from 270,
// bottom-right from 0, bottom-left from 90, each sweeping 90.
void roundedPath(GraphicsPath& path, float x, float y, float w, float h, float r) {
    r = std::max(0.0f, std::min(r, std::min(w, h) / 2));
    float d = 2 * r;
    if (d <= 0) {
        path.AddRectangle(RectF(x, y, w, h));
        return;
    }
    path.AddArc(x, y, d, d, 180, 90);
    path.AddArc(x + w - d, y, d, d, 270, 90);
    path.AddArc(x + w - d, y + h - d, d, d, 0, 90);
    path.AddArc(x, y + h - d, d, d, 90, 90);
    path.CloseFigure();
}

void fillRounded(Graphics& g, Color c, float x, float y, float w, float h, float r) {
    GraphicsPath path;
    roundedPath(path, x, y, w, h, r);
    SolidBrush brush(c);
    g.FillPath(&brush, &path);
}

void strokeRounded(Graphics& g, Color c, float x, float y, float w, float h, float r, float width) {
    GraphicsPath path;
    roundedPath(path, x, y, w, h, r);
    Pen pen(c, width);
    g.DrawPath(&pen, &path);
}

enum class Align { Start, Centre };

struct Style {
    const std::string& family;
    float px;
    int gdiStyle = FontStyleRegular;
};

std::unique_ptr<FontFamily> availableFamily(const std::wstring& name,
                                            const FontCollection* collection) {
    auto family = std::make_unique<FontFamily>(name.c_str(), collection);
    if (family->GetLastStatus() == Ok && family->IsAvailable()) return family;
    return nullptr;
}

// The family by name among the launcher's own faces, else the system's sans-serif faces; null
// when there is none at all (the text is then left out).
std::unique_ptr<FontFamily> familyOf(const Win32Resources& res, const std::string& name) {
    if (res.fonts && name != "sans-serif") {
        if (auto family = availableFamily(wideFromUtf8(name), res.fonts.get())) return family;
    }
    for (const wchar_t* fallback : {L"Segoe UI", L"Microsoft Sans Serif", L"Arial", L"Tahoma"}) {
        if (auto family = availableFamily(fallback, nullptr)) return family;
    }
    return nullptr;
}

// The typographic format (no padding around the text), or the default one where the system has
// none.
std::unique_ptr<StringFormat> textFormat() {
    if (const StringFormat* typographic = StringFormat::GenericTypographic()) {
        return std::make_unique<StringFormat>(typographic);
    }
    return std::make_unique<StringFormat>();
}

// One line of text in the box (x, y, w, h): at the start or centred horizontally, at the top or
// centred vertically. The text is first made fit for display (control characters as visible
// marks, direction overrides dropped) and cut with an ellipsis to the box's width, by the rules
// both launchers share.
void drawText(Graphics& g, const Win32Resources& res, const std::string& text, const Style& style,
              Color c, float x, float y, float w, float h, Align horizontal, Align vertical) {
    if (w <= 0 || h <= 0) return;
    std::unique_ptr<FontFamily> family = familyOf(res, style.family);
    if (!family) return;
    // The underline is drawn here, under the text as laid out: not every GDI+ draws the font
    // style's own.
    int fontStyle = style.gdiStyle & ~FontStyleUnderline;
    Font font(family.get(), style.px, fontStyle, UnitPixel);
    std::unique_ptr<StringFormat> format = textFormat();
    format->SetFormatFlags(StringFormatFlagsNoWrap | StringFormatFlagsMeasureTrailingSpaces |
                           StringFormatFlagsNoClip);
    format->SetTrimming(StringTrimmingNone);
    auto width = [&](std::string_view part) {
        std::wstring wide = wideFromUtf8(part);
        RectF laidOut;
        g.MeasureString(wide.c_str(), static_cast<INT>(wide.size()), &font, PointF(0, 0),
                        format.get(), &laidOut);
        // GDI+ measures a line up to a pixel wider than its glyphs' advances (Pango, which the
        // Linux launcher measures with, does not): a text that fits there fits here too.
        return std::max(0.0, static_cast<double>(laidOut.Width) - 1.0);
    };
    std::string fitted = fitWithEllipsis(displayText(text), w, width);
    if (fitted.empty()) return;
    std::wstring line = wideFromUtf8(fitted);
    // The line is placed by its own width; the box it is drawn in is wider than that, as GDI+
    // leaves out a last glyph that does not fit its box whole (the cut is the rules' already).
    float lineWidth = static_cast<float>(width(fitted));
    float left = horizontal == Align::Centre ? x + (w - lineWidth) / 2 : x;
    format->SetAlignment(StringAlignmentNear);
    format->SetLineAlignment(vertical == Align::Centre ? StringAlignmentCenter
                                                       : StringAlignmentNear);
    SolidBrush brush(c);
    RectF box(left, y, lineWidth + 2 * style.px, h);
    g.DrawString(line.c_str(), static_cast<INT>(line.size()), &font, box, format.get(), &brush);
    if ((style.gdiStyle & FontStyleUnderline) != 0) {
        // The line box's top as the format placed it, then its baseline.
        float em = static_cast<float>(family->GetEmHeight(fontStyle));
        float unit = em > 0 ? style.px / em : 0;
        float ascent = unit * static_cast<float>(family->GetCellAscent(fontStyle));
        float lineHeight = unit * static_cast<float>(family->GetLineSpacing(fontStyle));
        float top = vertical == Align::Centre ? y + (h - lineHeight) / 2 : y;
        float thickness = std::max(1.0f, std::round(style.px / 14));
        g.FillRectangle(&brush, left, std::round(top + ascent + style.px * 0.12f),
                        std::min(lineWidth, w), thickness);
    }
}

// Circle outline of radius r around a bold "?" of 1.35 r, centred on the character's measured
// bounds.
void drawHelpIcon(Graphics& g, const Win32Resources& res, Color c, float cx, float cy, float r,
                  float penWidth) {
    Pen pen(c, penWidth);
    g.DrawEllipse(&pen, cx - r, cy - r, 2 * r, 2 * r);
    std::unique_ptr<FontFamily> family = familyOf(res, res.families.ui);
    if (!family) return;
    Font font(family.get(), 1.35f * r, FontStyleBold, UnitPixel);
    std::unique_ptr<StringFormat> format = textFormat();
    CharacterRange range(0, 1);
    format->SetMeasurableCharacterRanges(1, &range);
    Region region;
    g.MeasureCharacterRanges(L"?", 1, &font, RectF(0, 0, 1000, 1000), format.get(), 1, &region);
    RectF bounds;
    region.GetBounds(&bounds, &g);
    SolidBrush brush(c);
    g.DrawString(L"?", 1, &font,
                 PointF(cx - bounds.X - bounds.Width / 2, cy - bounds.Y - bounds.Height / 2),
                 format.get(), &brush);
}

// The image stretched into the square (x, y, side, side) at the given alpha.
void drawImageSquare(Graphics& g, Image* image, float x, float y, float side, int alpha) {
    if (image == nullptr || alpha <= 0) return;
    ColorMatrix matrix = {{{1, 0, 0, 0, 0},
                           {0, 1, 0, 0, 0},
                           {0, 0, 1, 0, 0},
                           {0, 0, 0, static_cast<REAL>(alpha) / 255.0f, 0},
                           {0, 0, 0, 0, 1}}};
    ImageAttributes attributes;
    attributes.SetColorMatrix(&matrix);
    RectF target(x, y, side, side);
    g.DrawImage(image, target, 0, 0, static_cast<REAL>(image->GetWidth()),
                static_cast<REAL>(image->GetHeight()), UnitPixel, &attributes);
}

void paintTile(Graphics& g, const Win32Resources& res, const Rect& rect, Image* image, bool hovered,
               bool pressed, const std::string& title, const std::string& version, float a,
               int alpha) {
    float l = static_cast<float>(rect.left), t = static_cast<float>(rect.top);
    float w = static_cast<float>(rect.width()), h = static_cast<float>(rect.height());
    Rgb fill = pressed ? colours::tileFillPressed
                       : (hovered ? colours::tileFillHovered : colours::tileFill);
    fillRounded(g, colour(fill, alpha), l, t, w, h, 18 * a);
    // Line widths grow with the scale like every other size.
    if (hovered) {
        strokeRounded(g, colour(colours::tileBorderHovered, alpha), l, t, w, h, 18 * a, 2.5f * a);
    } else {
        strokeRounded(g, colour(colours::tileBorder, std::min(alpha, 180)), l, t, w, h, 18 * a,
                      1.8f * a);
    }

    GraphicsState saved = g.Save();
    g.SetClip(RectF(l + 2 * a, t + 2 * a, w - 4 * a, h - 4 * a));
    float side = 96 * a;
    drawImageSquare(g, image, l + 0.5f * w - side / 2, t + 0.34f * h - side / 2, side, alpha);
    g.Restore(saved);

    fillRect(g, colours::tileDivider, std::min(alpha, 55), l + 16 * a, t + 0.65f * h, w - 32 * a,
             1);
    Style titleStyle{res.families.title, 18 * a, FontStyleRegular};
    drawText(g, res, title, titleStyle, colour(colours::normalText, alpha), l + 8 * a,
             t + 0.67f * h, w - 16 * a, 52 * a, Align::Centre, Align::Start);
    drawText(g, res, version, Style{res.families.ui, 11 * a, FontStyleBold},
             colour(colours::tileVersion, alpha), l + 8 * a, t + h - 22 * a, w - 16 * a, 18 * a,
             Align::Centre, Align::Centre);
}

void paintHelpContent(Graphics& g, const Win32Resources& res, const DialogState& d,
                      const std::string& supportEmail) {
    float a = d.a;
    Style bold{res.families.ui, 14 * a, FontStyleBold};
    Style link{res.families.ui, 14 * a, FontStyleBold | FontStyleUnderline};
    float right = static_cast<float>(d.width) - 20 * a;
    auto line = [&](const std::string& text, const Style& style, Rgb c, float x) {
        drawText(g, res, text, style, colour(c), x, 0, std::max(0.0f, right - x), 180 * a,
                 Align::Start, Align::Centre);
    };
    line("Please visit", bold, colours::white, 20 * a);
    line("Brasswick Manual", link, colours::link, 108 * a);
    line("or email " + supportEmail, bold, colours::white, 270 * a);
}

void paintUpdateContent(Graphics& g, const Win32Resources& res, const DialogState& d) {
    float a = d.a;
    Style bold{res.families.ui, 14 * a, FontStyleBold};
    Style regular{res.families.ui, 14 * a, FontStyleRegular};
    Style link{res.families.ui, 14 * a, FontStyleBold | FontStyleUnderline};
    const ProductRelease& r = d.release;
    // Text vertically centred in the 52A band starting at y, from left to right (units of A).
    auto band = [&](const std::string& text, const Style& style, Rgb c, float left, float right,
                    float y) {
        drawText(g, res, text, style, colour(c), left * a, y * a, (right - left) * a, 52 * a,
                 Align::Start, Align::Centre);
    };
    auto column = [&](const std::string& text, const Style& style, Rgb c, const DialogColumn& col,
                      float y) { band(text, style, c, col.left, col.right, y); };
    namespace col = updateColumns;
    column("Product", bold, colours::white, col::product, 60);
    column("Latest version", bold, colours::white, col::latest, 60);
    column("Current", bold, colours::white, col::current, 60);
    column("Update?", bold, colours::white, col::link, 60);

    // Every text of the answer stays in its column (drawText: display text, ellipsis).
    column(r.displayName, regular, colours::white, col::product, 95);
    column(r.latestVersion + " (" + r.date + ")", regular,
           r.updateAvailable ? colours::highlight : colours::white, col::latest, 95);
    column(r.installedVersion, regular, colours::white, col::current, 95);
    if (r.updateAvailable) column("Download", link, colours::link, col::link, 94);

    band("Or download the latest software on our", regular, colours::white, 22, 284, 140);
    band("Download", link, colours::link, 286, 358, 140);
    band("page.", regular, colours::white, 360, 480, 140);
}

}  // namespace

void setUpGraphics(Graphics& g) {
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    g.SetInterpolationMode(InterpolationModeHighQualityBicubic);
    g.SetPixelOffsetMode(PixelOffsetModeHalf);
    g.SetTextRenderingHint(TextRenderingHintAntiAlias);
    g.SetCompositingQuality(CompositingQualityHighQuality);
}

void paintSplash(Graphics& g, const Win32Resources& res, int side, float s, int dots) {
    float d = static_cast<float>(side);
    fillRect(g, colours::splashBackground, 255, 0, 0, d, d);
    float logo = 160 * s;
    drawImageSquare(g, res.splashLogo.get(), 0.5f * d - logo / 2, 0.42f * d - logo / 2, logo, 255);
    std::string text = "Loading" + std::string(static_cast<std::size_t>(dots), '.');
    drawText(g, res, text, Style{res.families.ui, 13 * s}, colour(colours::splashText), 134 * s,
             0.78f * d, d - 134 * s, 28 * s, Align::Start, Align::Centre);
}

void paintMainWindow(Graphics& g, const Win32Resources& res, const MainWindowState& state,
                     const TileTexts& texts, float a) {
    DerivedSizes sizes = derivedSizes(a);
    fillRect(g, colours::background, 255, 0, 0, static_cast<float>(sizes.mainWidth),
             static_cast<float>(sizes.mainHeight));
    int alpha = state.fade.alpha();
    Image* images[2] = {res.calculatorTile.get(), res.trainerTile.get()};
    for (std::size_t i = 0; i < 2; ++i) {
        paintTile(g, res, state.tiles[i], images[i], state.hovered[i], state.pressed[i],
                  texts.title[i], texts.version[i], a, alpha);
    }
    const Rect& help = state.help;
    Color text = colour(state.helpHovered ? colours::hoveredText : colours::idleButtonText, alpha);
    float middle = static_cast<float>(help.top + help.bottom) / 2;
    drawHelpIcon(g, res, text, static_cast<float>(help.left) + 18 * a, middle, 9.5f * a, 2 * a);
    float left = static_cast<float>(help.left) + 32 * a;
    drawText(g, res, "Help", Style{res.families.ui, 14 * a}, text, left,
             static_cast<float>(help.top), static_cast<float>(help.right) - 4 * a - left,
             static_cast<float>(help.height()), Align::Centre, Align::Centre);
}

void paintDialog(Graphics& g, const Win32Resources& res, const DialogState& d,
                 const std::string& supportEmail) {
    float w = static_cast<float>(d.width), h = static_cast<float>(d.height);
    float a = d.a;
    fillRect(g, colours::background, 255, 0, 0, w, h);
    fillRect(g, colours::dialogTitleBar, 255, 0, 0, w, 52 * a);
    // The border lies just inside the window: a line of 1.5A around a rectangle 0.75A in.
    Pen border(colour(colours::dialogBorder), 1.5f * a);
    g.DrawRectangle(&border, 0.75f * a, 0.75f * a, w - 1.5f * a, h - 1.5f * a);
    fillRect(g, colours::separator, colours::titleSeparatorAlpha, 0, 52 * a, w, 1);
    drawText(g, res, d.title, Style{res.families.ui, 14 * a, FontStyleBold}, colour(colours::white),
             22 * a, 0, w - 44 * a, 52 * a, Align::Start, Align::Centre);
    fillRect(g, colours::separator, colours::footerSeparatorAlpha, 0, h - 64 * a, w, 1);

    float bw = 130 * a, bh = 38 * a;
    float bx = (w - bw) / 2, by = h - 64 * a + (64 * a - bh) / 2;
    fillRounded(g, colour(d.closeHovered ? colours::buttonFillHovered : colours::buttonFill), bx,
                by, bw, bh, 8 * a);
    strokeRounded(g, colour(colours::buttonBorder, colours::buttonBorderAlpha), bx, by, bw, bh,
                  8 * a, (d.closeHovered ? 2.0f : 1.5f) * a);
    drawText(g, res, "Close", Style{res.families.ui, 14 * a},
             colour(d.closeHovered ? colours::hoveredText : colours::normalText), bx, by, bw, bh,
             Align::Centre, Align::Centre);

    if (d.mode == DialogMode::Help) {
        paintHelpContent(g, res, d, supportEmail);
    } else {
        paintUpdateContent(g, res, d);
    }
}

}  // namespace launcher
