/*
 * Holds a row's key from press to release, hit-testing against the rows endFrame copied from the
 * frame before.
 */
#include "training/held_row_pick.h"

namespace rangedrill {

void HeldRowPick::press(float x, float y) {
    held_.reset();
    for (std::size_t i = 0; i < lastCount_; ++i) {
        const Row& r = last_[i];
        // Right and bottom edges are excluded, so rows that touch never both match.
        if (x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1) {
            held_ = r.key;
            return;
        }
    }
}

void HeldRowPick::shown(const RowKey& key, float x0, float y0, float x1, float y1) {
    // Rows past kMaxRows are dropped and cannot be held.
    if (nowCount_ < now_.size()) now_[nowCount_++] = {key, x0, y0, x1, y1};
}

std::optional<RowKey> HeldRowPick::release() {
    std::optional<RowKey> key = held_;
    held_.reset();
    return key;
}

void HeldRowPick::endFrame() {
    last_ = now_;
    lastCount_ = nowCount_;
    nowCount_ = 0;
}

void HeldRowPick::reset() {
    held_.reset();
    lastCount_ = nowCount_ = 0;
}

}  // namespace rangedrill
