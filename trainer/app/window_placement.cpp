#include "app/window_placement.h"

#include <algorithm>

namespace rangedrill {
namespace {

// The part of the title bar that must lie on a work area for a kept place to count as on it:
// enough of it to grab and drag.
constexpr int kGrabWidth = 100;
constexpr int kGrabHeight = 8;

int overlap(int a0, int a1, int b0, int b1) {
    return std::max(0, std::min(a1, b1) - std::max(a0, b0));
}

// The work area on which the window's title bar lies, or null.
const ScreenRect* areaHoldingTitle(const ScreenRect& client, const FrameExtents& frame,
                                   std::span<const ScreenRect> areas) {
    const int left = client.x - frame.left;
    const int right = client.x + client.w + frame.right;
    const int top = client.y - frame.top;
    const int titleBottom = client.y + std::max(0, kGrabHeight - frame.top);
    const ScreenRect* best = nullptr;
    int bestOverlap = 0;
    for (const ScreenRect& a : areas) {
        const int across = overlap(left, right, a.x, a.x + a.w);
        const int down = overlap(top, titleBottom, a.y, a.y + a.h);
        if (across >= std::min(kGrabWidth, client.w) && down > 0 && across > bestOverlap) {
            best = &a;
            bestOverlap = across;
        }
    }
    return best;
}

}  // namespace

WindowPlacement defaultPlacement(const ScreenRect& work, const FrameExtents& frame) {
    const int frameW = frame.left + frame.right;
    const int frameH = frame.top + frame.bottom;
    WindowPlacement p;
    if (kDesignWidth + frameW > work.w || kDesignHeight + frameH > work.h) {
        p.client = {work.x + frame.left, work.y + frame.top, std::max(1, work.w - frameW),
                    std::max(1, work.h - frameH)};
        return p;
    }
    const int outerX = work.x + (work.w - (kDesignWidth + frameW)) / 2;
    const int outerY = work.y + (work.h - (kDesignHeight + frameH)) / 2;
    p.client = {outerX + frame.left, outerY + frame.top, kDesignWidth, kDesignHeight};
    return p;
}

WindowPlacement startPlacement(const WindowPlacement* saved, std::span<const ScreenRect> areas,
                               const ScreenRect& pointerWorkArea, const FrameExtents& frame) {
    if (saved == nullptr || saved->client.w <= 0 || saved->client.h <= 0) {
        return defaultPlacement(pointerWorkArea, frame);
    }
    const ScreenRect* area = areaHoldingTitle(saved->client, frame, areas);
    if (area == nullptr) {
        WindowPlacement p = defaultPlacement(pointerWorkArea, frame);
        p.maximized = saved->maximized;
        return p;
    }
    // Fit the work area, frame included, then move the least that keeps it whole there.
    const int frameW = frame.left + frame.right;
    const int frameH = frame.top + frame.bottom;
    WindowPlacement p = *saved;
    p.client.w = std::clamp(saved->client.w, 1, std::max(1, area->w - frameW));
    p.client.h = std::clamp(saved->client.h, 1, std::max(1, area->h - frameH));
    const int outerW = p.client.w + frameW;
    const int outerH = p.client.h + frameH;
    const int outerX =
        std::clamp(saved->client.x - frame.left, area->x, area->x + area->w - outerW);
    const int outerY = std::clamp(saved->client.y - frame.top, area->y, area->y + area->h - outerH);
    p.client.x = outerX + frame.left;
    p.client.y = outerY + frame.top;
    return p;
}

}  // namespace rangedrill
