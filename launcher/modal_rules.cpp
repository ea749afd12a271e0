/*
 * Works out the size and place of modal boxes and which mouse presses count around them.
 * messageTextWidth limits the text's width, messageBoxLayout builds a box around text of a given
 * size, and placeOver centres a box on its owner within the work area. PressGate keeps the verdict
 * on a press until its release, so both halves of a click are treated alike.
 */
#include "modal_rules.h"

#include <algorithm>

namespace launcher {
namespace {

int px(float a, float units) {
    return static_cast<int>(units * a);
}

}  // namespace

Rect placeOver(const Rect& owner, int width, int height, const Rect& workArea) {
    // Shrinking comes first because std::clamp needs its lower bound not to exceed its upper one.
    width = std::min(width, workArea.width());
    height = std::min(height, workArea.height());
    int x = owner.left + (owner.width() - width) / 2;
    int y = owner.top + (owner.height() - height) / 2;
    x = std::clamp(x, workArea.left, workArea.right - width);
    y = std::clamp(y, workArea.top, workArea.bottom - height);
    return {x, y, x + width, y + height};
}

int messageTextWidth(float a, int workAreaWidth) {
    // Icon and margins around the text take 22A + 32A + 16A + 22A.
    int room = workAreaWidth - px(a, 92) - 2 * px(a, 8);
    // At a = 1 a work area 400 wide leaves 400 - 92 - 16 = 292; a very narrow one still gets 120.
    return std::max(px(a, 120), std::min(px(a, 460), room));
}

MessageBoxLayout messageBoxLayout(float a, int textWidth, int textHeight, int workAreaHeight) {
    MessageBoxLayout box;
    int titleBar = px(a, 52);
    int footer = px(a, 64);
    int margin = px(a, 22);
    int iconSide = px(a, 32);
    int textLeft = margin + iconSide + px(a, 16);
    box.width = std::max(px(a, 360), textLeft + textWidth + margin);
    int body = std::max(iconSide, textHeight);
    box.height = titleBar + px(a, 24) + body + px(a, 24) + footer;
    if (workAreaHeight > 0 && box.height > workAreaHeight) {
        // The cap stops at bars, gaps and icon, 196 at a = 1. The text rectangle follows the final
        // height, so it can end up shorter than textHeight.
        box.height = std::max(titleBar + footer + iconSide + px(a, 48), workAreaHeight);
    }
    int bodyBottom = box.height - footer - px(a, 24);
    box.icon = {margin, titleBar + px(a, 24), margin + iconSide, titleBar + px(a, 24) + iconSide};
    box.text = {textLeft, titleBar + px(a, 24), box.width - margin, bodyBottom};
    int bw = px(a, 130), bh = px(a, 38);
    int bx = (box.width - bw) / 2;
    int by = box.height - footer + (footer - bh) / 2;
    box.button = {bx, by, bx + bw, by + bh};
    return box;
}

void PressGate::uncovered(std::uint32_t nowMs) {
    if (covers_ > 0) --covers_;
    uncoveredAt_ = nowMs;
}

bool PressGate::press(std::uint32_t timeMs) {
    pressActs_ = covers_ == 0;
    if (pressActs_ && uncoveredAt_) {
        // Signed difference: a press stamped before the cover closed (queued while it was up)
        // counts as within the double-click time.
        auto since = static_cast<std::int32_t>(timeMs - *uncoveredAt_);
        // With a double-click time of 500 and a cover closed at 1000, a press at 1499 is ignored
        // and one at 1500 acts.
        pressActs_ = since >= static_cast<std::int32_t>(doubleClickMs_);
    }
    return pressActs_;
}

bool PressGate::release() {
    bool acts = pressActs_;
    pressActs_ = true;
    return acts;
}

}  // namespace launcher
