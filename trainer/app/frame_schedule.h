#pragma once
// When the frame loop draws. A frame is drawn when something needs one: input or a window event
// (and the frames after it until hover and release states, pop-ups and layouts have settled),
// news from the loader, a view's animation that runs, a deadline that falls due. Otherwise the
// loop waits for events, at most until the nearest deadline. Nothing here touches a window: the
// loop tells the schedule what happened and asks it what is due.

#include <chrono>
#include <optional>

#include "training/session_state.h"
#include "training/table_grid.h"

namespace rangedrill {

// What one drawn frame leaves for the next.
struct FrameNeeds {
    bool animate = false;  // a view's picture moves on by itself
    std::optional<std::chrono::steady_clock::time_point> wake;  // a view's deadline
    bool pictureChanged = false;  // the frame's picture differs from the one before it
    bool guiBusy = false;         // the GUI layer still has input to take in, or a fade of its own
};

class FrameSchedule {
  public:
    using Clock = std::chrono::steady_clock;

    // Frames drawn after the frame that took in an event, whatever they show: input seen in a
    // frame is drawn in the next one, and the one after lets hover and release states settle.
    static constexpr int settleFrames = 2;
    // Up to this many frames after an event, a frame whose picture still changed draws one
    // more: a pop-up that sizes itself, a layout that takes a frame to settle. (An animation
    // asks for its frames itself; its changing picture alone draws nothing more.)
    static constexpr int settleLimit = 8;

    // Every frame is due at once: the loop as it was before it waited for events (a benchmark's
    // baseline).
    explicit FrameSchedule(bool continuous = false) : continuous_(continuous) {}

    // Input, a window event or news from the loader: a frame is due now.
    void eventArrived() { eventPending_ = true; }

    // A frame was drawn; eventInFrame says whether it took in an event.
    void frameDrawn(const FrameNeeds& needs, bool eventInFrame);

    // Whether a frame is due at `now`.
    bool due(Clock::time_point now) const;

    // When a frame falls due without any event; none: only an event brings the next frame.
    // Meaningful while due() is false.
    std::optional<Clock::time_point> nextWake() const { return needs_.wake; }

    bool continuous() const { return continuous_; }

  private:
    bool continuous_ = false;
    bool eventPending_ = true;  // the first frame
    int settleLeft_ = 0;
    int sinceEvent_ = 0;  // frames drawn since the one that took in the last event
    FrameNeeds needs_;
};

// The time the loop waited for events, passed at the start of the frame that ends the wait, before
// that frame takes in what woke the loop: the clocks that run on frame time run as they would
// have frame by frame with the state the screen showed. A running session's clock goes on; each
// table updates by it with the pauses it had (held still by the mouse, or by the session's
// pause, its decision clock stands still for the whole wait).
void passWaitedTime(SessionState& session, TableList& tables, float seconds);

}  // namespace rangedrill
