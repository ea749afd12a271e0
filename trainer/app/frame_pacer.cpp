#include "app/frame_pacer.h"

#include <algorithm>

namespace rangedrill {

void FramePacer::setRefreshRate(double hz) {
    refreshHz_ = hz >= 1.0 && hz <= 1000.0 ? hz : fallbackRefreshHz;
    // Rounded up, so the cap never lets a frame more through than the display shows.
    interval_ = std::chrono::ceil<Clock::duration>(std::chrono::duration<double>(1.0 / refreshHz_));
}

FramePacer::Clock::time_point FramePacer::frameStart(Clock::time_point now) {
    const Clock::time_point start = previous_ ? std::max(now, *previous_ + interval_) : now;
    previous_ = start;
    return start;
}

}  // namespace rangedrill
