/*
 * Decides from recent events and the last frame's needs whether to draw now, and carries session
 * and table clocks over a wait.
 */
#include "app/frame_schedule.h"

namespace rangedrill {

void FrameSchedule::frameDrawn(const FrameNeeds& needs, bool eventInFrame) {
    needs_ = needs;
    if (eventInFrame || eventPending_) {
        // Runs 2, 1, 0 over this frame and the next two, so both of those are due without a new
        // event.
        settleLeft_ = settleFrames;
        sinceEvent_ = 0;
    } else {
        if (settleLeft_ > 0) --settleLeft_;
        // Held at the limit, so a long animation without events cannot overflow it.
        if (sinceEvent_ < settleLimit) ++sinceEvent_;
    }
    eventPending_ = false;
}

bool FrameSchedule::due(Clock::time_point now) const {
    if (continuous_ || eventPending_ || settleLeft_ > 0) return true;
    if (needs_.animate || needs_.guiBusy) return true;
    if (needs_.pictureChanged && sinceEvent_ < settleLimit) return true;
    return needs_.wake && *needs_.wake <= now;
}

void passWaitedTime(SessionState& session, TableList& tables, float seconds) {
    if (seconds <= 0.0f) return;
    if (session.activity.sessionActive && !session.paused) session.timer += seconds;
    for (auto& slot : tables) {
        if (slot) slot->update(seconds);
    }
}

}  // namespace rangedrill
