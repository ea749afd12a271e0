#pragma once
// The frame-rate cap of the frame loop. The swap interval of 1 normally holds the loop to one
// frame per display refresh, but where the swap does not wait (a virtual X server, vertical sync
// forced off by the driver, some compositors while the window is hidden) the loop would draw as
// fast as it can. The pacer keeps frame starts at least one refresh interval apart on the
// monotonic clock; where the swap does wait, the frames already come that far apart and the pacer
// adds nothing.

#include <chrono>
#include <optional>

namespace rangedrill {

class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;

    // Assumed when the display does not say.
    static constexpr double fallbackRefreshHz = 60.0;

    FramePacer() { setRefreshRate(fallbackRefreshHz); }

    // The display's refresh rate in hertz; 0 (unknown) or a value outside 1..1000 means 60.
    void setRefreshRate(double hz);
    double refreshRate() const { return refreshHz_; }
    Clock::duration interval() const { return interval_; }

    // The start of the frame that is due at `now`: `now`, or one interval after the previous
    // frame's start when that is later. The result becomes the previous start. A frame that comes
    // late is not made up for: the next one is again an interval after it.
    Clock::time_point frameStart(Clock::time_point now);

    // Forgets the previous start, so the next frame may start at once (after the window was
    // minimized and no frame was drawn).
    void restart() { previous_.reset(); }

  private:
    double refreshHz_ = fallbackRefreshHz;
    Clock::duration interval_{};
    std::optional<Clock::time_point> previous_;
};

}  // namespace rangedrill
