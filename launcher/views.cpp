/*
 * Draws the launcher's windows with cairo from state and layout that the caller has already worked
 * out; nothing here changes that state. Later drawing covers earlier drawing, so each window
 * starts with its background and adds shapes, images and text on top. Dialogs and message boxes
 * share one frame painter, which has to run before their content. Most sizes are design units
 * multiplied by the scale, while separator lines stay one unit thick. A message box is first
 * measured and laid out, then painted from the stored result with the same text style.
 */
#include "views.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace launcher {
namespace {

// Covers the whole window, so it has to come before everything else a painter draws.
void fillBackground(cairo_t* cr, Rgb colour, double w, double h) {
    setColour(cr, colour);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
}

// The image, divider and title sit at fractions of the tile's height (0.34, 0.65, 0.67), while the
// version line keeps a fixed 22A from the bottom. Pressed wins over hovered for the fill; the
// border follows hovered alone.
void paintTile(cairo_t* cr, const Resources& res, const Rect& rect, cairo_surface_t* image,
               bool hovered, bool pressed, const std::string& title, const std::string& version,
               float a, int alpha) {
    double l = rect.left, t = rect.top, w = rect.width(), h = rect.height();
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
        // The cap lets the border follow the fade up to 180 and then hold: alpha 100 gives 100,
        // alpha 255 gives 180. The divider below does the same with 55.
        setColour(cr, colours::tileBorder, std::min(alpha, 180));
        strokeRoundedRect(cr, l, t, w, h, 18 * a, 1.8 * a);
    }

    // A cairo clip can only be narrowed until the state is restored, so without the save and
    // restore pair the clip would also apply to whatever is drawn next. The 2A inset keeps the
    // image off the border.
    cairo_save(cr);
    cairo_rectangle(cr, l + 2 * a, t + 2 * a, w - 4 * a, h - 4 * a);
    cairo_clip(cr);
    double side = 96 * a;
    // Half the side is taken off to turn a centre into a top-left corner: at scale 1 in a tile 200
    // high, the centre is 68 down and the image starts at 20.
    drawImageSquare(cr, image, l + 0.5 * w - side / 2, t + 0.34 * h - side / 2, side, alpha);
    cairo_restore(cr);

    setColour(cr, colours::tileDivider, std::min(alpha, 55));
    cairo_rectangle(cr, l + 16 * a, t + 0.65 * h, w - 32 * a, 1);
    cairo_fill(cr);

    setColour(cr, colours::normalText, alpha);
    drawText(cr, title, titleStyle(res.fonts, 18 * a), l + 8 * a, t + 0.67 * h, w - 16 * a, 52 * a,
             Align::Centre, Align::Start);
    setColour(cr, colours::tileVersion, alpha);
    drawText(cr, version, TextStyle{res.fonts.ui, 11 * a, Weight::Bold}, l + 8 * a, t + h - 22 * a,
             w - 16 * a, 18 * a, Align::Centre, Align::Centre);
}

// Text vertically centred in the 52A band starting at y, from x to right (units of A).
void bandText(cairo_t* cr, const DialogState& d, const std::string& text, const TextStyle& style,
              Rgb colour, double x, double right, double y) {
    setColour(cr, colour);
    // Both edges are scaled, then the width is their difference: 286 to 358 at scale 1.5 starts at
    // 429 and is 108 wide.
    drawText(cr, text, style, x * d.a, y * d.a, (right - x) * d.a, 52 * d.a, Align::Start,
             Align::Centre);
}

// Headings and values pass the same column, which is what lines them up under each other.
void columnText(cairo_t* cr, const DialogState& d, const std::string& text, const TextStyle& style,
                Rgb colour, DialogColumn column, double y) {
    bandText(cr, d, text, style, colour, column.left, column.right, y);
}

// One line made of three pieces, because the link has its own style. The starts at 20A, 108A and
// 270A are fixed, not measured, so a change of wording or font size needs new starts.
void paintHelpContent(cairo_t* cr, const Resources& res, const DialogState& d,
                      const std::string& supportEmail) {
    float a = d.a;
    TextStyle bold{res.fonts.ui, 14 * a, Weight::Bold};
    TextStyle link{res.fonts.ui, 14 * a, Weight::Bold, true};
    // The line is laid out from 20A within 500A - 44A; a long address may run on up to 20A from
    // the frame rather than be cut.
    double right = d.width - 20 * a;
    // The box runs from the top of the window to 180A and the text is centred in it, so the line's
    // middle lies at 90A, below the title bar. The lower bound of 0 keeps the width from going
    // negative when x lies beyond the right limit.
    auto line = [&](const std::string& text, const TextStyle& style, Rgb colour, double x) {
        setColour(cr, colour);
        drawText(cr, text, style, x, 0, std::max(0.0, right - x), 180 * a, Align::Start,
                 Align::Centre);
    };
    line("Please visit", bold, colours::white, 20 * a);
    line("Brasswick Manual", link, colours::link, 108 * a);
    line("or email " + supportEmail, bold, colours::white, 270 * a);
}

// Rows are given by the top of their 52A band, so the text's middle is 26 units lower: headings at
// 86, values at 121, the closing sentence at 166. The bands of the first two rows overlap, which
// is harmless as only text is drawn in them.
void paintUpdateContent(cairo_t* cr, const Resources& res, const DialogState& d) {
    float a = d.a;
    TextStyle bold{res.fonts.ui, 14 * a, Weight::Bold};
    TextStyle regular{res.fonts.ui, 14 * a, Weight::Regular};
    TextStyle link{res.fonts.ui, 14 * a, Weight::Bold, true};
    const ProductRelease& r = d.release;
    namespace col = updateColumns;
    columnText(cr, d, "Product", bold, colours::white, col::product, 60);
    columnText(cr, d, "Latest version", bold, colours::white, col::latest, 60);
    columnText(cr, d, "Current", bold, colours::white, col::current, 60);
    columnText(cr, d, "Update?", bold, colours::white, col::link, 60);

    // Every text of the answer stays in its column: cut with an ellipsis, its control and
    // direction characters shown as marks or dropped (drawText).
    columnText(cr, d, r.displayName, regular, colours::white, col::product, 95);
    // The same flag picks the highlight colour here and shows the Download link below, so the two
    // cannot disagree.
    columnText(cr, d, r.latestVersion + " (" + r.date + ")", regular,
               r.updateAvailable ? colours::highlight : colours::white, col::latest, 95);
    columnText(cr, d, r.installedVersion, regular, colours::white, col::current, 95);
    if (r.updateAvailable) columnText(cr, d, "Download", link, colours::link, col::link, 94);

    // The sentence is drawn in three boxes, 22 to 284, 286 to 358 and 360 to 480, so that its link
    // can be styled apart. New wording has to fit these bounds or move them.
    bandText(cr, d, "Or download the latest software on our", regular, colours::white, 22, 284,
             140);
    bandText(cr, d, "Download", link, colours::link, 286, 358, 140);
    bandText(cr, d, "page.", regular, colours::white, 360, 480, 140);
}

}  // namespace

// The window is a square of the given side; s scales the logo and text. The word starts at a fixed
// 134s instead of being centred, so it stays put as the number of dots changes.
void paintSplash(cairo_t* cr, const Resources& res, int side, float s, int dots) {
    double d = side;
    fillBackground(cr, colours::splashBackground, d, d);
    double logo = 160 * s;
    drawImageSquare(cr, res.splashLogo, 0.5 * d - logo / 2, 0.42 * d - logo / 2, logo, 255);
    setColour(cr, colours::splashText);
    // dots must not be negative: the cast would turn it into a huge length that std::string
    // refuses with an exception.
    std::string text = "Loading" + std::string(static_cast<std::size_t>(dots), '.');
    drawText(cr, text, TextStyle{res.fonts.ui, 13 * s}, 134 * s, 0.78 * d, d, 28 * s, Align::Start,
             Align::Centre);
}

// One fade alpha is applied to both tiles and the Help button, while the background is painted
// without it.
void paintMainWindow(cairo_t* cr, const Resources& res, const MainWindowState& state,
                     const TileTexts& texts, float a) {
    DerivedSizes sizes = derivedSizes(a);
    fillBackground(cr, colours::background, sizes.mainWidth, sizes.mainHeight);
    int alpha = state.fade.alpha();
    // The order has to match the tiles, hovered, pressed, title and version arrays: index 0 is the
    // calculator, index 1 the trainer.
    cairo_surface_t* images[2] = {res.calculatorTile, res.trainerTile};
    for (std::size_t i = 0; i < 2; ++i) {
        paintTile(cr, res, state.tiles[i], images[i], state.hovered[i], state.pressed[i],
                  texts.title[i], texts.version[i], a, alpha);
    }
    const Rect& help = state.help;
    setColour(cr, state.helpHovered ? colours::hoveredText : colours::idleButtonText, alpha);
    double middle = (help.top + help.bottom) / 2.0;
    drawHelpIcon(cr, res.fonts, help.left + 18 * a, middle, 9.5 * a, 2 * a);
    // The first 32A are left to the icon; the word is centred in what remains, up to 4A before the
    // right edge.
    drawText(cr, "Help", TextStyle{res.fonts.ui, 14 * a}, help.left + 32 * a, help.top,
             (help.right - 4 * a) - (help.left + 32 * a), help.height(), Align::Centre,
             Align::Centre);
}

namespace {

// The frame every dialog and message box shares: background, title bar with its title, border,
// the two separators, and the button in the footer with its text.
void paintFrame(cairo_t* cr, const Resources& res, const std::string& title, double w, double h,
                float a, const Rect& button, const char* buttonText, bool buttonHovered) {
    fillBackground(cr, colours::background, w, h);
    setColour(cr, colours::dialogTitleBar);
    cairo_rectangle(cr, 0, 0, w, 52 * a);
    cairo_fill(cr);
    // The border lies just inside the window: a line of 1.5A around a path 0.75A in.
    setColour(cr, colours::dialogBorder);
    // Drawn after the title bar, which would otherwise cover the border's upper part. Cairo
    // strokes half the line width on each side of the path, so the line fills 0 to 1.5A from the
    // edge.
    cairo_rectangle(cr, 0.75 * a, 0.75 * a, w - 1.5 * a, h - 1.5 * a);
    cairo_set_line_width(cr, 1.5 * a);
    cairo_stroke(cr);
    setColour(cr, colours::separator, colours::titleSeparatorAlpha);
    cairo_rectangle(cr, 0, 52 * a, w, 1);
    cairo_fill(cr);
    setColour(cr, colours::white);
    drawText(cr, title, TextStyle{res.fonts.ui, 14 * a, Weight::Bold}, 22 * a, 0, w - 44 * a,
             52 * a, Align::Start, Align::Centre);
    setColour(cr, colours::separator, colours::footerSeparatorAlpha);
    cairo_rectangle(cr, 0, h - 64 * a, w, 1);
    cairo_fill(cr);

    // The button's place comes from the caller's layout, not from the footer's size here. Hovering
    // changes its fill, border width and text colour together.
    double bx = button.left, by = button.top, bw = button.width(), bh = button.height();
    setColour(cr, buttonHovered ? colours::buttonFillHovered : colours::buttonFill);
    fillRoundedRect(cr, bx, by, bw, bh, 8 * a);
    setColour(cr, colours::buttonBorder, colours::buttonBorderAlpha);
    strokeRoundedRect(cr, bx, by, bw, bh, 8 * a, (buttonHovered ? 2.0 : 1.5) * a);
    setColour(cr, buttonHovered ? colours::hoveredText : colours::normalText);
    drawText(cr, buttonText, TextStyle{res.fonts.ui, 14 * a}, bx, by, bw, bh, Align::Centre,
             Align::Centre);
}

// Shared by messageBox, which measures with it, and paintMessageBox, which draws with it. If the
// two differed, the text could wrap into more lines than the box was sized for.
TextStyle messageStyle(const FontFamilies& fonts, float a) {
    return TextStyle{fonts.ui, 14 * a, Weight::Regular};
}

}  // namespace

// The frame goes first because it paints the background over the whole window. Any mode other than
// Help gets the update content.
void paintDialog(cairo_t* cr, const Resources& res, const DialogState& d,
                 const std::string& supportEmail) {
    paintFrame(cr, res, d.title, d.width, d.height, d.a, d.close, "Close", d.closeHovered);
    if (d.mode == DialogMode::Help) {
        paintHelpContent(cr, res, d, supportEmail);
    } else {
        paintUpdateContent(cr, res, d);
    }
}

MessageBoxView messageBox(const FontFamilies& fonts, MessageKind kind, std::string title,
                          std::string text, float a, int workAreaWidth, int workAreaHeight) {
    MessageBoxView box;
    box.kind = kind;
    box.title = std::move(title);
    box.text = std::move(text);
    box.a = a;
    int wrap = messageTextWidth(a, workAreaWidth);
    // Reads box.text because the text parameter has been moved from. The wrap width has to be
    // known first, since the height depends on where the lines break.
    TextSize size = measureWrappedText(box.text, messageStyle(fonts, a), wrap);
    // The width is capped at the wrap width, but a short message keeps its own: with a wrap of
    // 400, a measured 430 becomes 400 and 120 stays 120.
    box.layout = messageBoxLayout(a, std::min(size.width, wrap), size.height, workAreaHeight);
    return box;
}

void paintMessageBox(cairo_t* cr, const Resources& res, const MessageBoxView& box) {
    const MessageBoxLayout& l = box.layout;
    float a = box.a;
    paintFrame(cr, res, box.title, l.width, l.height, a, l.button, "OK", box.okHovered);

    Rgb disc = box.kind == MessageKind::Error     ? colours::errorIcon
               : box.kind == MessageKind::Warning ? colours::warningIcon
                                                  : colours::informationIcon;
    // The radius comes from the icon's width alone and also places the centre vertically, so the
    // layout's icon has to be square.
    double r = l.icon.width() / 2.0;
    double cx = l.icon.left + r, cy = l.icon.top + r;
    setColour(cr, disc);
    // With a current point left over, cairo_arc would first draw a line from it to the start of
    // the arc, and the fill would include that extra shape.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    setColour(cr, colours::white);
    const char* mark = box.kind == MessageKind::Error     ? "\xC3\x97"  // multiplication sign
                       : box.kind == MessageKind::Warning ? "!"
                                                          : "i";
    // The mark scales with the disc: an icon 40 wide has a radius of 20 and a mark of size 24.
    drawText(cr, mark, TextStyle{res.fonts.ui, 1.2 * r, Weight::Bold}, l.icon.left, l.icon.top,
             l.icon.width(), l.icon.height(), Align::Centre, Align::Centre);

    setColour(cr, colours::white);
    drawWrappedText(cr, box.text, messageStyle(res.fonts, a), l.text.left, l.text.top,
                    l.text.width(), l.text.height());
}

}  // namespace launcher
