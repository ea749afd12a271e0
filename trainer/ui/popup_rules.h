#pragma once
// The timing and choices of the three overlay popups, kept apart from their drawing: the
// achievement toast's countdown, slide and fade, the RNG panel's number, colour band and place,
// and the font the multi-table notice uses.

#include <cstdint>

namespace rangedrill {

inline constexpr std::uint8_t kToastIdLimit = 32;  // ids 32 and above (255 = none) draw nothing
inline constexpr float kToastSlideShare = 0.15f;   // share of the 4 s spent sliding in / fading out

// One frame of the toast after the countdown: a = share of the time left (1 at the start, 0 at
// the end), the slide s (0 = just above its place, 1 = in place) and the opacity.
struct ToastPhase {
    float a = 0.0f;
    float slide = 1.0f;
    float alpha = 0.0f;
};

// Counts the toast down by dt. Returns false when nothing is drawn this frame: the toast had no
// time left, or its id is not an achievement (the time still runs out). Otherwise fills `phase`
// for the time that is left after this frame.
bool advanceToast(std::uint8_t id, float& timeLeft, float dt, ToastPhase& phase);

// The phase for a time left, in seconds (0..4).
ToastPhase toastPhase(float timeLeft);

// Top edge of the toast: 60 px from the window top when in place, a full height higher at
// slide 0.
inline float toastTop(float slide, float height) {
    return 60.0f - (1.0f - slide) * height;
}

// Byte alpha of a 0..1 opacity scaled to `full` (150 for the gold outline, 255 for the medal).
inline std::uint32_t toastByteAlpha(float alpha, float full) {
    const float v = alpha * full;
    if (!(v > 0.0f)) return 0;
    return v >= 255.0f ? 255u : static_cast<std::uint32_t>(v);
}

inline constexpr std::uint32_t kRngRange = 101;  // numbers 0..100

// ---- Where the RNG panel stands ----------------------------------------------------------
// A point or a size in pixels.
struct PanelPoint {
    float x = 0.0f;
    float y = 0.0f;
    friend bool operator==(const PanelPoint&, const PanelPoint&) = default;
};
inline constexpr PanelPoint kRngPanelSize{70.0f, 50.0f};

// Its first place in a window of size `window`: 78 px from the right edge and 58 px from the
// bottom edge (its top-left corner).
inline constexpr PanelPoint rngPanelFirstPlace(PanelPoint window) {
    return {window.x - 78.0f, window.y - 58.0f};
}

// Where the panel stands in a window of size `window`, given the place it was left at (its
// top-left corner, `left`) in a window of size `leftIn`. On each axis it keeps its distance to
// the nearer edge: to the right (bottom) edge when its centre lay in the right (bottom) half,
// so the panel of the bottom-right corner stays there when the window is maximized. It is kept
// whole inside the window, in whole pixels.
PanelPoint rngPanelPlace(PanelPoint left, PanelPoint leftIn, PanelPoint window);

// The remembered place as the GUI layer's settings file keeps it, in the lines "Pos=x,y" and
// "Window=w,h" of its own section.
struct RngPanelMemory {
    PanelPoint left;    // where the user left the panel
    PanelPoint leftIn;  // the size of the window it was left in
    bool hasLeft = false;
    bool hasLeftIn = false;
    bool complete() const { return hasLeft && hasLeftIn; }
};
// Takes one line of the section; a line that is neither, or has a value that is not a finite
// number (or a window size of 0 or less), changes nothing and gives false.
bool readRngPanelLine(const char* line, RngPanelMemory& memory);
// True when the RNG number is shown in the low (green) colour: below 50.
inline constexpr bool rngIsLow(std::uint32_t value) {
    return value < 50;
}

// Font slot of the multi-table notice: Regular 60 with the large layout, else by content scale
// Regular 48 from 1.5, Regular 36 from 1.25, Regular 24 below.
inline constexpr int noticeFontSlot(bool largeLayout, float contentScale) {
    if (largeLayout) return 7;
    if (contentScale >= 1.5f) return 9;
    if (contentScale >= 1.25f) return 8;
    return 6;
}

}  // namespace rangedrill
