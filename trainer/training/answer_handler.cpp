#include "training/answer_handler.h"

#include <chrono>

namespace rangedrill {

std::int64_t wallNowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void handleAnswer(const AnswerHandlerContext& context, int scenarioId, const std::string& handText,
                  Action answer, Action recommended, bool correct, float percentile) {
    const std::int64_t now = context.wallClock ? context.wallClock() : wallNowSeconds();
    // The activity-session update brackets the history entry; adding a hand touches neither the
    // session nor the rating, so running both of its steps after it gives the same result.
    context.history.addHandAt(now, scenarioId, handText, answer, recommended, correct, percentile);
    // A miss enters the review schedule or starts it over; a right answer moves a due hand on.
    context.history.schedule.recordAnswer(now, scenarioId, handText, recommended, correct,
                                          percentile);
    context.activity.onAnswerSession(now, context.progress.mainRating);
    context.sessionPaused = false;
    context.rngValueValid = false;
}

AnswerCallback makeAnswerHandler(const AnswerHandlerContext& context) {
    return [context](int scenarioId, const std::string& handText, Action answer, Action recommended,
                     bool correct, float percentile) {
        handleAnswer(context, scenarioId, handText, answer, recommended, correct, percentile);
    };
}

}  // namespace rangedrill
