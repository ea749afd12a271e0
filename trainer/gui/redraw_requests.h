#pragma once
// How a view says that its picture changes without any input: an animation that runs asks for
// the next frame, and a deadline (a countdown that ends, the next second of a clock) asks for a
// frame at that time. The frame loop starts each frame's requests afresh, collects them while the
// views draw and, when nothing is due, waits for input or for the nearest wake-up time instead
// of drawing the same picture again.

#include <algorithm>
#include <chrono>
#include <optional>

namespace rangedrill {

class RedrawRequests {
  public:
    using Clock = std::chrono::steady_clock;

    // The picture moves on in the next frame as well: draw it as soon as the display can show
    // it.
    void animate() { animate_ = true; }

    // Something changes by itself `seconds` after the start of this frame; 0 or less means the
    // next frame.
    void wakeIn(double seconds) {
        if (seconds <= 0.0) {
            animate();
            return;
        }
        wakeAt(frameStart_ +
               std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)));
    }

    // Something changes by itself at `when`; the earliest of a frame's wake-up times counts.
    void wakeAt(Clock::time_point when) { wake_ = wake_ ? std::min(*wake_, when) : when; }

    // ---- The frame loop's side -------------------------------------------------------------
    // Forgets the requests of the frame before; `frameStart` is the time this frame's views
    // draw for.
    void startFrame(Clock::time_point frameStart) {
        frameStart_ = frameStart;
        animate_ = false;
        wake_.reset();
    }
    bool animating() const { return animate_; }
    std::optional<Clock::time_point> wakeTime() const { return wake_; }
    Clock::time_point frameStart() const { return frameStart_; }

  private:
    Clock::time_point frameStart_{};
    bool animate_ = false;
    std::optional<Clock::time_point> wake_;
};

}  // namespace rangedrill
