/*
 * Paints the splash, the main window and the dialogs from state passed in, without changing that
 * state. Each public painter first covers the window with an opaque background and then adds
 * layers from back to front, so the order of calls decides what stays visible. Design measures are
 * multiplied by the scale (a, d.a or s), while rectangles and window sizes taken from the state
 * are used as pixels. The source colour is shared by all drawing on cr and is therefore set before
 * each group of shapes or text.
 */
#include "views.h"

#include <algorithm>
#include <string>

namespace launcher {
namespace {

void fillBackground(cairo_t* cr, Rgb colour, double w, double h) {
    setColour(cr, colour);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
}

void paintTile(cairo_t* cr, const Resources& res, const Rect& rect, cairo_surface_t* image,
               bool hovered, bool pressed, const std::string& title, const std::string& version,
               float a, int alpha) {
    double l = rect.left, t = rect.top, w = rect.width(), h = rect.height();
    // Pressed wins over hovered for the fill, while the border below depends on hovered alone.
    Rgb fill = pressed ? colours::tileFillPressed
                       : (hovered ? colours::tileFillHovered : colours::tileFill);
    setColour(cr, fill, alpha);
    fillRoundedRect(cr, l, t, w, h, 18 * a);
    // Line widths grow with the scale like every other size, so a border keeps its weight on a
    // large monitor.
    if (hovered) {
        setColour(cr, colours::tileBorderHovered, alpha);
        strokeRoundedRect(cr, l, t, w, h, 18 * a, 2.5 * a);
    } else {
        // The idle border stops at 180 but still follows the fade: alpha 100 gives 100, alpha 255
        // gives 180.
        setColour(cr, colours::tileBorder, std::min(alpha, 180));
        strokeRoundedRect(cr, l, t, w, h, 18 * a, 1.8 * a);
    }

    cairo_save(cr);
    // Keeps the image 2A inside the tile so it cannot paint over the border; the restore lifts
    // this clip before the divider and texts.
    cairo_rectangle(cr, l + 2 * a, t + 2 * a, w - 4 * a, h - 4 * a);
    cairo_clip(cr);
    double side = 96 * a;
    // The image is centred at half the width and 34% of the height. In a tile 200 high at a = 1 it
    // covers 20 to 116, above the divider at 130.
    drawImageSquare(cr, image, l + 0.5 * w - side / 2, t + 0.34 * h - side / 2, side, alpha);
    cairo_restore(cr);

    setColour(cr, colours::tileDivider, std::min(alpha, 55));
    // The divider stays one unit thick at every scale; only its 16A side margins grow.
    cairo_rectangle(cr, l + 16 * a, t + 0.65 * h, w - 32 * a, 1);
    cairo_fill(cr);

    setColour(cr, colours::normalText, alpha);
    drawText(cr, title, titleStyle(res.fonts, 18 * a), l + 8 * a, t + 0.67 * h, w - 16 * a, 52 * a,
             Align::Centre, Align::Start);
    setColour(cr, colours::tileVersion, alpha);
    // The version box starts 22A above the tile's bottom and is 18A high, which leaves 4A beneath
    // it.
    drawText(cr, version, TextStyle{res.fonts.ui, 11 * a, Weight::Bold}, l + 8 * a, t + h - 22 * a,
             w - 16 * a, 18 * a, Align::Centre, Align::Centre);
}

// Text vertically centred in the 52A band starting at y.
void bandText(cairo_t* cr, const DialogState& d, const std::string& text, const TextStyle& style,
              Rgb colour, double x, double y) {
    // x and y are unscaled design units, multiplied here: x = 180 at d.a = 1.5 becomes 270. The
    // box reaches to the window's right edge, not to the next column.
    setColour(cr, colour);
    drawText(cr, text, style, x * d.a, y * d.a, d.width - x * d.a, 52 * d.a, Align::Start,
             Align::Centre);
}

void paintHelpContent(cairo_t* cr, const Resources& res, const DialogState& d,
                      const std::string& supportEmail) {
    float a = d.a;
    TextStyle bold{res.fonts.ui, 14 * a, Weight::Bold};
    TextStyle link{res.fonts.ui, 14 * a, Weight::Bold, true};
    // The line is laid out from 20A within 500A - 44A; a long address may run on up to 20A from
    // the frame rather than be cut.
    double right = d.width - 20 * a;
    auto line = [&](const std::string& text, const TextStyle& style, Rgb colour, double x) {
        setColour(cr, colour);
        // The lower limit of 0 keeps the box width from going negative when x lies beyond right.
        // The box spans 0 to 180A, so the text is centred at 90A.
        drawText(cr, text, style, x, 0, std::max(0.0, right - x), 180 * a, Align::Start,
                 Align::Centre);
    };
    // The three pieces are drawn separately because the link has its own style. Their offsets are
    // fixed and not measured, so a change of wording or font size needs new offsets.
    line("Please visit", bold, colours::white, 20 * a);
    line("Brasswick Manual", link, colours::link, 108 * a);
    line("or email " + supportEmail, bold, colours::white, 270 * a);
}

// Lays out a heading row at 60, a value row at 95 and a closing sentence at 140, with columns at
// 22, 180, 335 and 405. Each y is the top of a 52-unit band, so the headings are centred at 86.
void paintUpdateContent(cairo_t* cr, const Resources& res, const DialogState& d) {
    float a = d.a;
    TextStyle bold{res.fonts.ui, 14 * a, Weight::Bold};
    TextStyle regular{res.fonts.ui, 14 * a, Weight::Regular};
    TextStyle link{res.fonts.ui, 14 * a, Weight::Bold, true};
    const ProductRelease& r = d.release;
    bandText(cr, d, "Product", bold, colours::white, 22, 60);
    bandText(cr, d, "Latest version", bold, colours::white, 180, 60);
    bandText(cr, d, "Current", bold, colours::white, 335, 60);
    bandText(cr, d, "Update?", bold, colours::white, 405, 60);

    bandText(cr, d, r.displayName, regular, colours::white, 22, 95);
    bandText(cr, d, r.latestVersion + " (" + r.date + ")", regular,
             r.updateAvailable ? colours::highlight : colours::white, 180, 95);
    bandText(cr, d, r.installedVersion, regular, colours::white, 335, 95);
    // The last column stays empty under its heading when there is no update.
    if (r.updateAvailable) bandText(cr, d, "Download", link, colours::link, 405, 94);

    bandText(cr, d, "Or download the latest software on our", regular, colours::white, 22, 140);
    // The link sits at a fixed offset between the two parts of the sentence, so it must move if
    // the wording before it changes.
    bandText(cr, d, "Download", link, colours::link, 286, 140);
    bandText(cr, d, "page.", regular, colours::white, 360, 140);
}

}  // namespace

void paintSplash(cairo_t* cr, const Resources& res, int side, float s, int dots) {
    double d = side;
    fillBackground(cr, colours::splashBackground, d, d);
    double logo = 160 * s;
    // The logo's centre lies at 42% of the height, a little above the middle, which leaves room
    // for the text line at 78%.
    drawImageSquare(cr, res.splashLogo, 0.5 * d - logo / 2, 0.42 * d - logo / 2, logo, 255);
    setColour(cr, colours::splashText);
    // dots must not be negative: the cast would turn it into a huge count and the string
    // constructor would throw. Three dots give "Loading...".
    std::string text = "Loading" + std::string(static_cast<std::size_t>(dots), '.');
    // A fixed left start keeps the word still while the number of dots changes; centring would
    // shift it.
    drawText(cr, text, TextStyle{res.fonts.ui, 13 * s}, 134 * s, 0.78 * d, d, 28 * s, Align::Start,
             Align::Centre);
}

void paintMainWindow(cairo_t* cr, const Resources& res, const MainWindowState& state,
                     const TileTexts& texts, float a) {
    // The background size is derived from a, while the tile and Help rectangles come from state,
    // so both must belong to the same scale.
    DerivedSizes sizes = derivedSizes(a);
    fillBackground(cr, colours::background, sizes.mainWidth, sizes.mainHeight);
    int alpha = state.fade.alpha();
    // Calculator first, the same order as in TileTexts; state.tiles, hovered and pressed are read
    // with the same index.
    cairo_surface_t* images[2] = {res.calculatorTile, res.trainerTile};
    for (std::size_t i = 0; i < 2; ++i) {
        paintTile(cr, res, state.tiles[i], images[i], state.hovered[i], state.pressed[i],
                  texts.title[i], texts.version[i], a, alpha);
    }
    const Rect& help = state.help;
    setColour(cr, state.helpHovered ? colours::hoveredText : colours::idleButtonText, alpha);
    double middle = (help.top + help.bottom) / 2.0;
    // The icon uses the colour set above, as does the label. Its outline reaches 18 + 9.5 + 1 =
    // 28.5A from the left edge, so the label box at 32A clears it by 3.5A.
    drawHelpIcon(cr, res.fonts, help.left + 18 * a, middle, 9.5 * a, 2 * a);
    drawText(cr, "Help", TextStyle{res.fonts.ui, 14 * a}, help.left + 32 * a, help.top,
             (help.right - 4 * a) - (help.left + 32 * a), help.height(), Align::Centre,
             Align::Centre);
}

void paintDialog(cairo_t* cr, const Resources& res, const DialogState& d,
                 const std::string& supportEmail) {
    double w = d.width, h = d.height;
    float a = d.a;
    fillBackground(cr, colours::background, w, h);
    setColour(cr, colours::dialogTitleBar);
    // The title bar is filled before the border is stroked; the other way round it would cover the
    // border along the top.
    cairo_rectangle(cr, 0, 0, w, 52 * a);
    cairo_fill(cr);
    // The border lies just inside the window: a line of 1.5A around a path 0.75A in.
    setColour(cr, colours::dialogBorder);
    cairo_rectangle(cr, 0.75 * a, 0.75 * a, w - 1.5 * a, h - 1.5 * a);
    cairo_set_line_width(cr, 1.5 * a);
    cairo_stroke(cr);
    setColour(cr, colours::separator, colours::titleSeparatorAlpha);
    cairo_rectangle(cr, 0, 52 * a, w, 1);
    cairo_fill(cr);
    setColour(cr, colours::white);
    drawText(cr, d.title, TextStyle{res.fonts.ui, 14 * a, Weight::Bold}, 22 * a, 0, w - 44 * a,
             52 * a, Align::Start, Align::Centre);
    setColour(cr, colours::separator, colours::footerSeparatorAlpha);
    cairo_rectangle(cr, 0, h - 64 * a, w, 1);
    cairo_fill(cr);

    double bw = 130 * a, bh = 38 * a;
    // Centres the button in the 64A footer: (64 - 38) / 2 leaves 13A above and below. In a dialog
    // 500 wide at a = 1, bx is 185.
    double bx = (w - bw) / 2, by = h - 64 * a + (64 * a - bh) / 2;
    setColour(cr, d.closeHovered ? colours::buttonFillHovered : colours::buttonFill);
    fillRoundedRect(cr, bx, by, bw, bh, 8 * a);
    setColour(cr, colours::buttonBorder, colours::buttonBorderAlpha);
    strokeRoundedRect(cr, bx, by, bw, bh, 8 * a, (d.closeHovered ? 2.0 : 1.5) * a);
    setColour(cr, d.closeHovered ? colours::hoveredText : colours::normalText);
    drawText(cr, "Close", TextStyle{res.fonts.ui, 14 * a}, bx, by, bw, bh, Align::Centre,
             Align::Centre);

    // Every mode other than Help gets the update content, so a new DialogMode needs its own branch
    // here.
    if (d.mode == DialogMode::Help) {
        paintHelpContent(cr, res, d, supportEmail);
    } else {
        paintUpdateContent(cr, res, d);
    }
}

}  // namespace launcher
