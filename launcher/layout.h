#pragma once
// Geometry and animation rules of the launcher's windows: the scales, the derived sizes, the two
// product tiles and the Help button, hit-testing, the splash and fade-in ticks. No window system
// here, so every rule can be checked without a display.

#include <array>
#include <string>

namespace launcher {

// The main window's scale A and the splash scale S, computed once at start-up.
struct LauncherScale {
    float a = 1.0f;
    float s = 1.0f;
};

// The scales for a monitor `width` pixels wide whose content scale (DPI / 96) is dpiScale: A = S =
// width / 1920; wider monitors get 1.2 for the splash and, at 175 % scaling or more, 1.3 for A.
LauncherScale computeScale(int width, float dpiScale);

// Side of the square splash window: floor(320 S).
int splashSide(const LauncherScale& scale);

// An integer rectangle; left and top inclusive, right and bottom exclusive.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// Sizes derived from A, truncated to whole pixels.
struct DerivedSizes {
    int mainWidth, mainHeight;      // 620A x 330A client area
    int helpWidth, helpHeight;      // 540A x 190A
    int updateWidth, updateHeight;  // 500A x 260A
    int titleBarHeight;             // 52A
    int footerHeight;               // 64A
    int helpTextWidth;              // 500A
};

DerivedSizes derivedSizes(float a);

// Left edge of the first tile: (floor(620A) - 2 floor(188A) - floor(60A)) / 2.
int tilesLeft(float a);

enum class Product { Calculator, Trainer };

// The two tiles' rectangles, calculator first, then the trainer.
std::array<Rect, 2> tileRects(float a);

// The Help button in the main window's bottom-right corner.
Rect helpButtonRect(float a);

// The splash runs 110 ticks of 16 ms; "Loading" carries (ticks / 14) mod 4 dots.
struct SplashState {
    static constexpr int lastTick = 110;
    int ticks = 0;

    // One timer tick; true when the splash is over (the splash closes and the main window shows).
    bool tick();
    int dots() const { return (ticks / 14) % 4; }
};

// The main window fades in over 35 ticks of 16 ms.
struct FadeState {
    int ticks = 0;
    float progress = 0.0f;
    bool finished = false;

    // One timer tick; true when the fade has just finished (the timer stops).
    bool tick();
    // The drawing alpha 0..255: floor(progress x 255).
    int alpha() const;
};

// Tiles and Help button state of the main window, with the mouse rules: hover any time, presses
// and releases only once the fade has finished.
struct MainWindowState {
    std::array<Rect, 2> tiles{};
    std::array<bool, 2> hovered{};
    std::array<bool, 2> pressed{};
    Rect help{};
    bool helpHovered = false;
    FadeState fade;

    explicit MainWindowState(float a);

    // Updates the hovered flags; true when one changed (repaint).
    bool mouseMove(int x, int y);
    // The hand cursor is shown while any tile or the Help button is hovered.
    bool handCursor() const;
    // Presses every tile under the point; false (ignored) during the fade.
    bool mouseDown(int x, int y);

    struct Release {
        bool launch[2] = {false, false};  // tiles to launch, in order
        bool help = false;                // open the help dialog
        bool repaint = false;
    };
    // Launches a tile pressed and released inside it, opens help when released over the button.
    Release mouseUp(int x, int y);
};

// The two tiles' texts, calculator first.
struct TileTexts {
    std::string title[2] = {"Rangedock", "Rangedrill"};
    std::string version[2] = {"v", "v"};
};

}  // namespace launcher
