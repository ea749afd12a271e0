/*
 * Turns a monitor's width and content scale into pixel sizes, and keeps the animation and mouse
 * state of the windows drawn at those sizes. The main window's measures are units of a layout for
 * a 1920-pixel-wide monitor, scaled by px. MainWindowState computes its rectangles once, at
 * construction; after that, timer ticks advance its fade and mouse events change its flags.
 */
#include "layout.h"

#include <cmath>

namespace launcher {
namespace {

int px(float a, float units) {
    return static_cast<int>(units * a);
}

}  // namespace

LauncherScale computeScale(int width, float dpiScale) {
    float w = static_cast<float>(width);
    LauncherScale scale;
    // Example: at width 2560 the splash scale is 1.2 x 2560 / 1920 = 1.6; A is about 1.73 at a
    // content scale of 1.75, but about 1.33 at 1.5.
    if (width > 1920) {
        scale.a = 1.3f * w / 1920.0f;
        scale.s = 1.2f * w / 1920.0f;
    } else {
        scale.a = scale.s = w / 1920.0f;
    }
    // The larger main window is for wide monitors at 175 % scaling or more.
    if (dpiScale < 1.75f) scale.a = w / 1920.0f;
    return scale;
}

int splashSide(const LauncherScale& scale) {
    return static_cast<int>(std::floor(scale.s * 320.0f));
}

DerivedSizes derivedSizes(float a) {
    return {px(a, 620), px(a, 330), px(a, 540), px(a, 190), px(a, 500),
            px(a, 260), px(a, 52),  px(a, 64),  px(a, 500)};
}

int tilesLeft(float a) {
    return (px(a, 620) - 2 * px(a, 188) - px(a, 60)) / 2;
}

std::array<Rect, 2> tileRects(float a) {
    // At a = 1 the left edge is (620 - 376 - 60) / 2 = 92, so the tiles span x 92..280 and
    // 340..528, with a gap of 60 and 92 left on the right.
    int x0 = tilesLeft(a);
    return {Rect{x0, px(a, 42), x0 + px(a, 188), px(a, 254)},
            Rect{x0 + px(a, 248), px(a, 42), x0 + px(a, 436), px(a, 254)}};
}

Rect helpButtonRect(float a) {
    int w = px(a, 620);
    int h = px(a, 330);
    return {w - px(a, 83), h - px(a, 36), w - px(a, 5), h - px(a, 6)};
}

bool SplashState::tick() {
    ++ticks;
    return ticks >= lastTick;
}

bool FadeState::tick() {
    if (finished) return false;
    ++ticks;
    progress = static_cast<float>(ticks) / 35.0f;
    if (ticks > 34) {
        progress = 1.0f;
        finished = true;
        return true;
    }
    return false;
}

int FadeState::alpha() const {
    return static_cast<int>(std::floor(progress * 255.0f));
}

MainWindowState::MainWindowState(float a) : tiles(tileRects(a)), help(helpButtonRect(a)) {}

bool MainWindowState::mouseMove(int x, int y) {
    bool changed = false;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        bool inside = tiles[i].contains(x, y);
        changed = changed || inside != hovered[i];
        // Stored for every tile even once a change is known, so no flag goes stale.
        hovered[i] = inside;
    }
    bool inside = help.contains(x, y);
    changed = changed || inside != helpHovered;
    helpHovered = inside;
    return changed;
}

bool MainWindowState::handCursor() const {
    return hovered[0] || hovered[1] || helpHovered;
}

bool MainWindowState::mouseDown(int x, int y) {
    if (!fade.finished) return false;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (tiles[i].contains(x, y)) pressed[i] = true;
    }
    return true;
}

MainWindowState::Release MainWindowState::mouseUp(int x, int y) {
    Release release;
    if (!fade.finished) return release;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        release.launch[i] = pressed[i] && tiles[i].contains(x, y);
        release.repaint = release.repaint || pressed[i];
        // Cleared wherever the button is released, so a press dragged off a tile cannot launch it
        // on a later release.
        pressed[i] = false;
    }
    release.help = help.contains(x, y);
    return release;
}

}  // namespace launcher
