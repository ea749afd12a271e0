/*
 * Works out the toast's phase and the RNG panel's place from plain numbers, without GUI calls. The
 * toast's time is reduced first and the phase taken from what remains; the panel's two axes are
 * treated independently.
 */
#include "ui/popup_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "progress/achievements.h"

namespace rangedrill {

// With 3.7 of 4 s left, a is 0.925, so slide and alpha are both 0.5. With 0.3 s left the slide is
// 1 and the fade gives alpha 0.5.
ToastPhase toastPhase(float timeLeft) {
    ToastPhase p;
    p.a = timeLeft / achievementToastSeconds;
    p.slide = p.a > 1.0f - kToastSlideShare ? (1.0f - p.a) / kToastSlideShare : 1.0f;
    const float fade = p.a < kToastSlideShare ? p.a / kToastSlideShare : 1.0f;
    p.alpha = fade * p.slide;
    // The last step of the countdown can end below zero, which would give a negative opacity.
    if (p.alpha < 0.0f) p.alpha = 0.0f;
    return p;
}

bool advanceToast(std::uint8_t id, float& timeLeft, float dt, ToastPhase& phase) {
    if (timeLeft <= 0.0f) return false;
    timeLeft -= dt;
    if (id >= kToastIdLimit) return false;
    phase = toastPhase(timeLeft);
    return true;
}

namespace {

float placeOnAxis(float left, float leftIn, float window, float size) {
    const bool farHalf = left + size / 2.0f > leftIn / 2.0f;
    const float p = farHalf ? window - (leftIn - left) : left;
    // The inner max keeps clamp's upper bound from falling below 0 when the window is smaller than
    // the panel.
    return std::floor(std::clamp(p, 0.0f, std::max(0.0f, window - size)));
}

bool readPair(const char* line, const char* format, PanelPoint& out, bool positive) {
    float x = 0.0f, y = 0.0f;
    if (std::sscanf(line, format, &x, &y) != 2) return false;
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    if (positive && (x <= 0.0f || y <= 0.0f)) return false;
    // The output is written only after every check, so a rejected line leaves the old value
    // intact.
    out = {x, y};
    return true;
}

}  // namespace

PanelPoint rngPanelPlace(PanelPoint left, PanelPoint leftIn, PanelPoint window) {
    return {placeOnAxis(left.x, leftIn.x, window.x, kRngPanelSize.x),
            placeOnAxis(left.y, leftIn.y, window.y, kRngPanelSize.y)};
}

bool readRngPanelLine(const char* line, RngPanelMemory& memory) {
    if (readPair(line, "Pos=%f,%f", memory.left, false)) {
        memory.hasLeft = true;
    } else if (readPair(line, "Window=%f,%f", memory.leftIn, true)) {
        memory.hasLeftIn = true;
    } else {
        return false;
    }
    return true;
}

}  // namespace rangedrill
