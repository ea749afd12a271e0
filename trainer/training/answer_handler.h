#pragma once
// The application's answer handler, installed on every table: each accepted answer (replays
// included) goes into the hand history and keeps the activity session going; an answer also ends
// a session pause and makes the RNG panel's value stale.

#include <cstdint>
#include <functional>
#include <string>

#include "persistence/hand_history_store.h"
#include "poker/grading.h"
#include "progress/progress_record.h"
#include "progress/stats_record.h"
#include "training/table_slot.h"

namespace rangedrill {

// Wall-clock time in whole seconds since 1970-01-01 UTC.
using WallClock = std::function<std::int64_t()>;

// The system clock's current time in whole seconds.
std::int64_t wallNowSeconds();

// The application's members the handler touches; all must outlive the handler.
struct AnswerHandlerContext {
    ActivitySession& activity;
    HandHistoryStore& history;
    const ProgressRecord& progress;  // mainRating starts a new activity session
    bool& sessionPaused;
    bool& rngValueValid;  // cleared: the RNG panel draws a fresh value
    WallClock wallClock = wallNowSeconds;
};

// One answer: the activity session's lapse test, addHand with all six values and the answer
// recorded in the review schedule, the session's start-or-continue step, then session pause off
// and the RNG value stale.
void handleAnswer(const AnswerHandlerContext& context, int scenarioId, const std::string& handText,
                  Action answer, Action recommended, bool correct, float percentile);

// The handler as a table's answer callback, holding a copy of the context.
AnswerCallback makeAnswerHandler(const AnswerHandlerContext& context);

}  // namespace rangedrill
