#pragma once
// Where the trainer's window opens, without the window system: the size and place at start from
// the monitors' work areas, the window frame's extents and the place kept from the last run.
// Rectangles are in the desktop's pixels; a window's rectangle is its client area (what GLFW's
// position and size calls take), its frame (title bar and borders) lies around it.

#include <span>

namespace rangedrill {

struct ScreenRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const ScreenRect&) const = default;
};

// The frame around the client area: left and right borders, title bar and top border, bottom.
struct FrameExtents {
    int left = 0, top = 0, right = 0, bottom = 0;
};

struct WindowPlacement {
    ScreenRect client;  // the client area
    bool maximized = false;
    bool operator==(const WindowPlacement&) const = default;
};

// The trainer's design size; on a work area at least this large (frame included) the window
// opens at this size, centred.
inline constexpr int kDesignWidth = 1920;
inline constexpr int kDesignHeight = 1080;

// The window on a work area with nothing kept: the whole work area when 1920 x 1080 with its
// frame does not fit in it, else 1920 x 1080 centred in it (the frame included in both).
WindowPlacement defaultPlacement(const ScreenRect& workArea, const FrameExtents& frame);

// The window at start. `saved` (when there is one) is used when its title bar lies on one of the
// work areas: it is then made to fit that work area, frame included, moved the least that keeps
// it whole there, and keeps its maximized state. Without a saved place, or with one on none of
// the work areas (a monitor since unplugged), the default placement on `pointerWorkArea` (the
// work area of the monitor under the mouse pointer).
WindowPlacement startPlacement(const WindowPlacement* saved, std::span<const ScreenRect> workAreas,
                               const ScreenRect& pointerWorkArea, const FrameExtents& frame);

}  // namespace rangedrill
