#pragma once
// The training session as the header shows and steers it: the chosen game mode and stack depth,
// the activity session of the statistics, the user's pause and the session clock.

#include "poker/scenarios.h"
#include "progress/stats_record.h"

namespace rangedrill {

struct SessionState {
    GameMode gameMode = GameMode::SixMax;
    StackDepth stackDepth = StackDepth::Deep100;
    ActivitySession activity;  // started by the first answer; start time and rating, last answer
    bool paused = false;       // the session button; every answer clears it
    float timer = 0.0f;        // seconds of unpaused training since the first answer
};

}  // namespace rangedrill
