// The painters drawn into an image without a window: colours of the roles where the geometry
// puts them, the fade, the tile states, text drawn with the launcher's fonts and without them.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "resources.h"
#include "text_rules.h"
#include "views.h"

namespace launcher {
namespace {

// Channels run from 0 to 255 but are held as int, so differences between two pixels can be
// negative without wrapping.
struct Pixel {
    int r, g, b;
};

// Owns one cairo image surface and destroys it at the end of its life. Copying is deleted because
// two owners would destroy the same surface twice.
class Canvas {
  public:
    // RGB24 stores each pixel in 32 bits with the top byte unused, and a new surface starts out
    // black.
    Canvas(int w, int h) : surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h)) {}
    ~Canvas() { cairo_surface_destroy(surface_); }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Each call gets a new context but paints on the same surface, so a second draw lands on top
    // of the first picture. The flush is needed before the pixel memory is read directly.
    void draw(const std::function<void(cairo_t*)>& painter) {
        cairo_t* cr = cairo_create(surface_);
        painter(cr);
        cairo_destroy(cr);
        cairo_surface_flush(surface_);
    }
    Pixel at(int x, int y) const {
        const unsigned char* data = cairo_image_surface_get_data(surface_);
        int stride = cairo_image_surface_get_stride(surface_);
        // The stride is in bytes and may exceed 4 * width. A pixel is one native-endian 32-bit
        // number, so the shifts work on either byte order: 0x00102030 gives (16, 32, 48).
        // Coordinates are not checked, so callers must stay inside the image.
        auto p = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
        return {static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255),
                static_cast<int>(p & 255)};
    }
    // Pixels in the box brighter than `level` in every channel (text on the dark ground).
    int brightPixels(int x0, int y0, int x1, int y1, int level) const {
        // The box is half-open: x1 and y1 are excluded, so an x1 equal to the image width is
        // allowed.
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                Pixel p = at(x, y);
                if (p.r > level && p.g > level && p.b > level) ++n;
            }
        }
        return n;
    }

  private:
    cairo_surface_t* surface_;
};

::testing::AssertionResult near(Pixel p, Rgb c, int tolerance = 2) {
    // Each channel is compared on its own; the small tolerance absorbs rounding when colours are
    // blended.
    if (std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance &&
        std::abs(p.b - c.b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "pixel (" << p.r << "," << p.g << "," << p.b << ") expected (" << c.r << "," << c.g
           << "," << c.b << ")";
}

// Fonts are registered once for the suite, while the images are decoded anew for each test and
// released after it. Each test works on its own `res_`, so it may change the fonts there without
// affecting the others.
class ViewsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { fonts_ = registerLauncherFonts(LAUNCHER_TEST_FONTS); }
    void SetUp() override {
        res_.fonts = fonts_;
        res_.trainerTile = decodePng(embedded::trainerTile());
        res_.calculatorTile = decodePng(embedded::calculatorTile());
        res_.splashLogo = decodePng(embedded::splashLogo());
    }
    void TearDown() override {
        for (cairo_surface_t* s : {res_.trainerTile, res_.calculatorTile, res_.splashLogo}) {
            // decodePng returns null for data it cannot read, so a failed decode in SetUp must not
            // reach cairo here.
            if (s) cairo_surface_destroy(s);
        }
    }
    static FontFamilies fonts_;
    Resources res_;
};
FontFamilies ViewsTest::fonts_;

TEST_F(ViewsTest, FontsAndImagesAreBuiltIn) {
    // rfind with position 0 tests for a prefix, so a longer family name that starts this way
    // passes too.
    EXPECT_EQ(fonts_.ui.rfind("Inter", 0), 0u) << fonts_.ui;
    EXPECT_TRUE(fonts_.titleFound) << fonts_.title;
    ASSERT_NE(res_.trainerTile, nullptr);
    EXPECT_EQ(cairo_image_surface_get_width(res_.trainerTile), 601);
    ASSERT_NE(res_.splashLogo, nullptr);
    EXPECT_EQ(cairo_image_surface_get_width(res_.splashLogo), 353);
    EXPECT_EQ(cairo_image_surface_get_height(res_.splashLogo), 389);
    EXPECT_EQ(decodePng(std::span<const unsigned char>()), nullptr);
    // The bytes begin like the PNG signature but do not complete it, so looking at the first four
    // alone would not be enough to reject them.
    const unsigned char junk[] = {0x89, 'P', 'N', 'G', 1, 2, 3};
    EXPECT_EQ(decodePng(junk), nullptr);
}

TEST_F(ViewsTest, MainWindowTilesByStateAndFade) {
    MainWindowState state(1.0f);
    TileTexts texts;
    texts.version[1] = "v3.1.1";
    Canvas canvas(620, 330);
    const Rect& tile = state.tiles[1];
    // The probe point is 12 pixels in from the left and 60% down, between the image centred at 34%
    // and the divider at 65%.
    int fx = tile.left + 12, fy = tile.top + tile.height() * 3 / 5;  // tile body, clear of all

    // No tick has run yet, so the fade is at its start and the tile must not show.
    canvas.draw([&](cairo_t* cr) { paintMainWindow(cr, res_, state, texts, 1.0f); });
    EXPECT_TRUE(near(canvas.at(3, 3), colours::background));
    EXPECT_TRUE(near(canvas.at(fx, fy), colours::background)) << "alpha 0 at the fade's start";

    while (!state.fade.finished) state.fade.tick();
    canvas.draw([&](cairo_t* cr) { paintMainWindow(cr, res_, state, texts, 1.0f); });
    EXPECT_TRUE(near(canvas.at(fx, fy), colours::tileFill));
    // The border is translucent and antialiased, so the test checks its brightness and hue loosely
    // instead of an exact colour.
    Pixel border = canvas.at(tile.left + tile.width() / 2, tile.top);
    EXPECT_GT(border.b, 90) << "tile border at the top edge";
    EXPECT_GT(border.r, border.g);
    // The image's centre: 96 x 96 at (l + w/2, t + 0.34 h) is the purple tile image.
    Pixel image = canvas.at(tile.left + tile.width() / 2 - 40, tile.top + tile.height() * 34 / 100);
    // The sample lies 40 pixels left of the centre, inside the image's half width of 48.
    EXPECT_GT(image.b, 100);
    EXPECT_GT(image.r, 60);
    // Divider at t + 0.65 h.
    int dividerY = tile.top + static_cast<int>(0.65 * tile.height());
    Pixel divider = canvas.at(tile.left + 40, dividerY);
    // Comparing with the pixel three rows higher shows that a line is there without fixing its
    // exact colour.
    EXPECT_GT(divider.b, canvas.at(tile.left + 40, dividerY - 3).b);
    // Title and version text inside their boxes.
    int titleTop = tile.top + static_cast<int>(0.67 * tile.height());
    // The 8-pixel inset on both sides keeps the tile's border out of the count.
    EXPECT_GT(canvas.brightPixels(tile.left + 8, titleTop, tile.right - 8, titleTop + 30, 150), 40);
    EXPECT_GT(canvas.brightPixels(state.help.left, state.help.top, state.help.right,
                                  state.help.bottom, 120),
              20);

    // One pixel inside the corner is enough to hover. The colour is then read at the separate
    // probe point, which shows that the whole body changes.
    state.mouseMove(tile.left + 1, tile.top + 1);
    canvas.draw([&](cairo_t* cr) { paintMainWindow(cr, res_, state, texts, 1.0f); });
    EXPECT_TRUE(near(canvas.at(fx, fy), colours::tileFillHovered));
    // The other tile must keep its idle fill.
    EXPECT_TRUE(near(canvas.at(state.tiles[0].left + 12, fy), colours::tileFill));
    // The pointer has not left the tile, so hovered and pressed hold together and the paint has to
    // choose one.
    state.mouseDown(tile.left + 1, tile.top + 1);
    canvas.draw([&](cairo_t* cr) { paintMainWindow(cr, res_, state, texts, 1.0f); });
    EXPECT_TRUE(near(canvas.at(fx, fy), colours::tileFillPressed)) << "pressed beats hovered";
}

TEST_F(ViewsTest, SplashAndDialogFrames) {
    Canvas splash(320, 320);
    splash.draw([&](cairo_t* cr) { paintSplash(cr, res_, 320, 1.0f, 3); });
    EXPECT_TRUE(near(splash.at(2, 2), colours::splashBackground));
    // For D = 320 the centre is x = 160 and y = 134.4, cut to 134.
    EXPECT_GT(splash.at(160, 134).b, 120) << "logo centred at (0.5 D, 0.42 D)";
    // 0.78 * 320 is 249.6, cut to row 249.
    int loadingTop = static_cast<int>(0.78 * 320);
    EXPECT_GT(splash.brightPixels(134, loadingTop, 320, loadingTop + 28, 70), 15);
    // The scan stops at column 129, leaving a few pixels for the soft edge of the first letter.
    EXPECT_EQ(splash.brightPixels(0, loadingTop, 130, loadingTop + 28, 70), 0)
        << "the text starts at 134 S";

    DialogState help = helpDialog(1.0f);
    Canvas dialog(help.width, help.height);
    dialog.draw([&](cairo_t* cr) { paintDialog(cr, res_, help, "help@brasswick.example"); });
    EXPECT_TRUE(near(dialog.at(300, 10), colours::dialogTitleBar));
    EXPECT_TRUE(near(dialog.at(300, 70), colours::background));
    EXPECT_GT(dialog.at(0, 100).b, 120) << "border";
    EXPECT_GT(dialog.brightPixels(22, 10, 200, 45, 200), 20) << "title";
    Pixel link = dialog.at(0, 0);
    int linkPixels = 0;
    for (int y = 83; y < 100; ++y) {
        for (int x = 108; x < 240; ++x) {
            link = dialog.at(x, y);
            // High blue with low red picks out the link colour; white or grey text has as much red
            // as blue and is not counted.
            if (link.b > 180 && link.r < 120) ++linkPixels;
        }
    }
    EXPECT_GT(linkPixels, 30) << "the manual link in its colour inside its rectangle";
    // This point is well inside the button's left border.
    EXPECT_TRUE(near(dialog.at(help.close.left + 10, help.close.top + 19), colours::buttonFill));
}

// How much of a pixel a line of colour `line` at `alpha` covers over `ground` (0..1), from where
// the pixel lies between the two colours.
double coverage(Pixel p, Rgb ground, Rgb line, int alpha) {
    // The pixel's offset from the ground is projected on the line from ground to line colour.
    // Dividing by alpha makes a fully covered pixel of a translucent line count as about 1: on
    // black, red 200 at alpha 180 gives 141, and 141 / 200 / (180 / 255) is about 1. The two
    // colours must differ, or the division is by zero.
    double dr = line.r - ground.r, dg = line.g - ground.g, db = line.b - ground.b;
    double along = (p.r - ground.r) * dr + (p.g - ground.g) * dg + (p.b - ground.b) * db;
    return along / (dr * dr + dg * dg + db * db) / (alpha / 255.0);
}

// The line width in whole pixels along a scan of `steps` pixels from (x, y) in direction
// (dx, dy) across the line: the pixels it covers at least half.
int widthAcross(const Canvas& canvas, int x, int y, int dx, int dy, int steps, Rgb ground, Rgb line,
                int alpha) {
    int width = 0;
    // Covered pixels are counted wherever they lie on the scan, so its path must not cross text or
    // a second line of similar colour.
    for (int i = 0; i < steps; ++i) {
        if (coverage(canvas.at(x + i * dx, y + i * dy), ground, line, alpha) >= 0.5) ++width;
    }
    return width;
}

TEST_F(ViewsTest, LineWidthsGrowWithTheScale) {
    struct Case {
        const char* what;
        bool dialog;   // the help dialog, else the main window
        bool hovered;  // the tile or the Close button under the pointer
        double width;  // at scale 1
        Rgb line;
        int alpha;
        // The scan across the line at scale a: start and direction, 12A long.
        std::function<std::array<int, 4>(float a, const MainWindowState&, const DialogState&)> scan;
    };
    // Starts 6A above the tile's top edge and runs down, so the edge lies in the middle of the
    // scan. At A = 2.6 that is 15 pixels above, with 31 steps in all.
    auto tileTop = [](float a, const MainWindowState& m, const DialogState&) {
        const Rect& t = m.tiles[1];
        return std::array<int, 4>{(t.left + t.right) / 2, t.top - static_cast<int>(6 * a), 0, 1};
    };
    // The same idea sideways: from 6A left of the button's left edge, at half its height.
    auto closeLeft = [](float a, const MainWindowState&, const DialogState& d) {
        return std::array<int, 4>{d.close.left - static_cast<int>(6 * a),
                                  (d.close.top + d.close.bottom) / 2, 1, 0};
    };
    const Case cases[] = {
        {"tile border", false, false, 1.8, colours::tileBorder, 180, tileTop},
        {"hovered tile border", false, true, 2.5, colours::tileBorderHovered, 255, tileTop},
        {"help icon ring", false, false, 2.0, colours::idleButtonText, 255,
         [](float a, const MainWindowState& m, const DialogState&) {
             // The ring's centre is 18A from the button's left edge and its radius 9.5A, so its
             // leftmost point is at 8.5A.
             int ringLeft = static_cast<int>(m.help.left + 18 * a - 9.5 * a);
             return std::array<int, 4>{ringLeft - static_cast<int>(6 * a),
                                       (m.help.top + m.help.bottom) / 2, 1, 0};
         }},
        {"dialog border", true, false, 1.5, colours::dialogBorder, 255,
         [](float, const MainWindowState&, const DialogState& d) {
             // This border lies on the edge of the image, so the scan starts at column 0 instead
             // of in front of the line.
             return std::array<int, 4>{0, d.height / 2, 1, 0};
         }},
        {"Close button border", true, false, 1.5, colours::buttonBorder, colours::buttonBorderAlpha,
         closeLeft},
        {"hovered Close button border", true, true, 2.0, colours::buttonBorder,
         colours::buttonBorderAlpha, closeLeft},
    };
    for (float a : {1.0f, 2.6f}) {
        // The fade must finish first, because a half-faded border would measure as too thin.
        MainWindowState main(a);
        while (!main.fade.finished) main.fade.tick();
        DialogState help = helpDialog(a);
        for (const Case& c : cases) {
            bool overTile = c.hovered && !c.dialog;
            // The two states are shared by the cases of one scale, so each case sets the hover
            // again; x = -1 moves the pointer off the tiles.
            main.mouseMove(overTile ? main.tiles[1].left + 1 : -1, main.tiles[1].top + 1);
            help.closeHovered = c.hovered;
            // The canvas has the size of the window or dialog at this scale, and the scans have to
            // stay inside it.
            Canvas canvas(c.dialog ? help.width : derivedSizes(a).mainWidth,
                          c.dialog ? help.height : derivedSizes(a).mainHeight);
            canvas.draw([&](cairo_t* cr) {
                if (c.dialog) {
                    paintDialog(cr, res_, help, "help@brasswick.example");
                } else {
                    paintMainWindow(cr, res_, main, TileTexts{}, a);
                }
            });
            std::array<int, 4> s = c.scan(a, main, help);
            int measured = widthAcross(canvas, s[0], s[1], s[2], s[3], static_cast<int>(12 * a),
                                       colours::background, c.line, c.alpha);
            // One pixel of tolerance allows for edges that fall between pixels. The larger scale
            // is the telling one: a 1.8 border should measure about 4.7 there, so a width that did
            // not grow would fail.
            EXPECT_NEAR(measured, c.width * a, 1.0) << c.what << " at A = " << a;
        }
    }
}

TEST_F(ViewsTest, TextStaysOnOneLineWithItsControlsShown) {
    // A version file or an answer may hold a line break, a tab or a stray control byte; the text
    // is still one line inside its box, the control drawn as a visible mark in its place.
    auto draw = [&](std::string_view text) {
        auto canvas = std::make_unique<Canvas>(300, 100);
        canvas->draw([&](cairo_t* cr) {
            setColour(cr, colours::white);
            drawText(cr, text, TextStyle{res_.fonts.ui, 14}, 10, 40, 280, 18, Align::Start,
                     Align::Centre);
        });
        return canvas;
    };
    std::unique_ptr<Canvas> spaced = draw("v2.0 beta");
    EXPECT_GT(spaced->brightPixels(10, 40, 290, 58, 120), 30);
    for (char control : {'\n', '\r', '\t', '\0', '\x1b', '\x7f'}) {
        std::string text = "v2.0" + std::string(1, control) + "beta";
        std::unique_ptr<Canvas> drawn = draw(text);
        int inside = drawn->brightPixels(10, 36, 290, 62, 60);
        int all = drawn->brightPixels(0, 0, 300, 100, 60);
        EXPECT_EQ(all, inside) << "control byte " << static_cast<int>(control);
        EXPECT_GT(inside, spaced->brightPixels(10, 36, 290, 62, 60))
            << "control byte " << static_cast<int>(control) << " left no mark";
    }
}

// Columns of pixels in (x0, y0)-(x1, y1) where anything lighter than the dialog's ground is drawn.
std::vector<int> drawnColumns(const Canvas& canvas, int x0, int y0, int x1, int y1) {
    std::vector<int> columns;
    for (int x = x0; x < x1; ++x) {
        for (int y = y0; y < y1; ++y) {
            Pixel p = canvas.at(x, y);
            if (p.r + p.g + p.b > 3 * 40) {
                columns.push_back(x);
                break;
            }
        }
    }
    return columns;
}

TEST_F(ViewsTest, UpdateDialogTextsStayInTheirColumns) {
    // Long, control-laden and right-to-left texts in every field of the answer: each is cut with
    // an ellipsis at its column's edge, so the gaps between the columns stay empty.
    std::string longText(200, 'W');
    ProductRelease release;
    release.displayName = displayNameOf(displayText("Brasswick \xE2\x80\xAE" + longText));
    release.latestVersion = "9.9.9\r\x07" + longText;
    release.date =
        "\xE2\x80\xAE"
        "2025-03-01" +
        longText;
    release.installedVersion = "3.1.1\t\x1b[31m" + longText;
    release.updateAvailable = true;
    for (float a : {1.0f, 2.6f}) {
        DialogState d = updateDialog(a, release);
        Canvas canvas(d.width, d.height);
        canvas.draw([&](cairo_t* cr) { paintDialog(cr, res_, d, "help@brasswick.example"); });
        int top = static_cast<int>(60 * a), bottom = static_cast<int>(147 * a);
        auto px = [&](float units) { return static_cast<int>(units * a); };
        // Text in every column of the heads and the release row...
        for (DialogColumn c : {updateColumns::product, updateColumns::latest,
                               updateColumns::current, updateColumns::link}) {
            EXPECT_FALSE(drawnColumns(canvas, px(c.left), px(95), px(c.right), px(147)).empty())
                << "column at " << c.left << " empty at A = " << a;
        }
        // ... and nothing in the gaps between them or right of the last.
        const std::pair<float, float> gaps[] = {{172, 180}, {327, 335}, {397, 405}, {480, 496}};
        for (auto [from, to] : gaps) {
            std::vector<int> drawn = drawnColumns(canvas, px(from) + 1, top, px(to) - 1, bottom);
            EXPECT_TRUE(drawn.empty()) << "drawn in the gap " << from << ".." << to
                                       << " at A = " << a << ", x = " << drawn.front();
        }
    }
}

TEST_F(ViewsTest, MessageBoxTextWrapsInsideTheBoxAtTheScale) {
    std::string path = "/home/user/" + std::string(120, 'x') + "/rangedock";
    std::string text = "Could not launch:\n" + path +
                       "\n\nPlace the executable in the same folder as this launcher.";
    for (float a : {1.0f, 2.6f}) {
        int screen = a > 1 ? 3840 : 1920;
        MessageBoxView box =
            messageBox(res_.fonts, MessageKind::Warning, "Launch Error", text, a, screen, 2000);
        const MessageBoxLayout& l = box.layout;
        auto px = [&](float units) { return static_cast<int>(units * a); };
        EXPECT_LE(l.width, static_cast<int>(560 * a));
        EXPECT_GE(l.text.height(), static_cast<int>(4 * 14 * a));  // the path wraps: 4+ lines
        Canvas canvas(l.width, l.height);
        canvas.draw([&](cairo_t* cr) { paintMessageBox(cr, res_, box); });
        // Text all inside its box: nothing right of it up to the border, and its lines at the
        // scale (a line of 14A type is at least 14A apart).
        EXPECT_TRUE(
            drawnColumns(canvas, l.text.right + 1, l.text.top, l.width - px(4), l.text.bottom)
                .empty())
            << "text beyond the box at A = " << a;
        EXPECT_GT(canvas.brightPixels(l.text.left, l.text.top, l.text.right, l.text.bottom, 150),
                  static_cast<int>(400 * a * a));
        EXPECT_TRUE(near(canvas.at(l.icon.left + l.icon.width() / 2, l.icon.top + 2),
                         colours::warningIcon, 40));
    }
}

TEST_F(ViewsTest, TextIsDrawnWithTheGenericFamilyToo) {
    // Replaces this test's own copy; the suite's registered fonts stay as they were.
    res_.fonts = FontFamilies{};  // as when the launcher's font files are missing
    MainWindowState state(1.0f);
    while (!state.fade.finished) state.fade.tick();
    Canvas canvas(620, 330);
    canvas.draw([&](cairo_t* cr) { paintMainWindow(cr, res_, state, TileTexts{}, 1.0f); });
    const Rect& tile = state.tiles[0];
    int titleTop = tile.top + static_cast<int>(0.67 * tile.height());
    // The same title band and threshold as in the test with the launcher's fonts, here on the
    // first tile.
    EXPECT_GT(canvas.brightPixels(tile.left + 8, titleTop, tile.right - 8, titleTop + 30, 150), 40);
}

}  // namespace
}  // namespace launcher
