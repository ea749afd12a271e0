// The application's answer handler: the hand history entry, the activity session around it, the
// session pause and the RNG panel's value, with a wall clock set by the test.

#include <gtest/gtest.h>

#include "persistence/user_data_store.h"
#include "training/answer_handler.h"

namespace rangedrill {
namespace {

class AnswerHandlerTest : public ::testing::Test {
  protected:
    AnswerHandlerContext context() {
        return AnswerHandlerContext{.activity = activity,
                                    .history = history,
                                    .progress = progress,
                                    .sessionPaused = sessionPaused,
                                    .rngValueValid = rngValueValid,
                                    .wallClock = [this] { return now; }};
    }

    UserDataStore store;
    HandHistoryStore history{store};
    ActivitySession activity;
    ProgressRecord progress;
    // Both flags start as true, because the tests look for the handler setting them to false.
    bool sessionPaused = true;
    bool rngValueValid = true;
    std::int64_t now = 1'700'000'000;
};

TEST_F(AnswerHandlerTest, RecordsTheHandAndKeepsTheSessionGoing) {
    const AnswerCallback handler = makeAnswerHandler(context());
    // "BB vs UTG" (P 30): a call at 40 is a wrong answer more than 3 points out: a blunder.
    handler(7, "AsKhQdJcTs9h", Action::Call, Action::Fold, false, 40.0f);
    ASSERT_EQ(history.records.size(), 1u);
    const HandRecord& r = history.records.back();
    EXPECT_EQ(r.time, now);
    EXPECT_EQ(r.scenarioId, 7);
    EXPECT_EQ(r.hand(), "AsKhQdJcTs9h");
    EXPECT_EQ(r.actionTaken, static_cast<std::uint8_t>(Action::Call));
    EXPECT_EQ(r.correctAction, static_cast<std::uint8_t>(Action::Fold));
    EXPECT_EQ(r.wasCorrect, 0);
    EXPECT_EQ(r.severity, static_cast<std::uint8_t>(Severity::Blunder));
    EXPECT_FLOAT_EQ(r.percentile, 40.0f);
    EXPECT_TRUE(history.viewsStale);

    EXPECT_TRUE(activity.sessionActive);
    EXPECT_EQ(activity.sessionStartTime, now);
    EXPECT_FLOAT_EQ(activity.sessionStartRating, progress.mainRating);
    EXPECT_EQ(activity.lastAnswerTime, now);
    EXPECT_FALSE(sessionPaused);
    EXPECT_FALSE(rngValueValid);
}

// Every graded answer reaches the review schedule at the handler's clock: the miss enters it,
// a right answer a day later (a replay from "Review Due") moves it on.
TEST_F(AnswerHandlerTest, AnswersFeedTheReviewSchedule) {
    const AnswerCallback handler = makeAnswerHandler(context());
    handler(7, "AsKhQdJcTs9h", Action::Call, Action::Fold, false, 40.0f);
    ASSERT_EQ(history.schedule.entries().size(), 1u);
    const ReviewEntry& e = history.schedule.entries().front();
    EXPECT_EQ(e.notation, "[AT][K9]QJ");
    EXPECT_EQ(e.handText, "AsKhQdJcTs9h");
    EXPECT_EQ(e.correctAction, Action::Fold);
    EXPECT_EQ(e.due, now + secondsPerDay);
    now += secondsPerDay;
    handler(7, "AsKhQdJcTs9h", Action::Fold, Action::Fold, true, 40.0f);
    EXPECT_EQ(history.schedule.entries().front().stage, 1);
}

TEST_F(AnswerHandlerTest, ASecondAnswerTenMinutesLaterStartsANewSession) {
    struct Case {
        std::int64_t gap;
        bool newSession;
    };
    // The limit is inclusive: a gap of 599 seconds continues the session, and 600 already starts a
    // new one.
    for (const Case c : {Case{599, false}, Case{600, true}, Case{601, true}}) {
        // Session and progress start afresh in each round, but the history does not: three rounds
        // of two answers give the six records checked at the end.
        activity = ActivitySession{};
        progress = ProgressRecord{};
        const std::int64_t start = now;
        const AnswerCallback handler = makeAnswerHandler(context());
        handler(0, "AsKhQdJcTs9h", Action::Raise, Action::Raise, true, 5.0f);
        progress.mainRating = 777.0f;  // the rating moved in between
        now += c.gap;
        // Paused again, so that the second answer is seen to end the pause whether or not a new
        // session starts.
        sessionPaused = true;
        handler(0, "AsKhQdJcTs9h", Action::Raise, Action::Raise, true, 5.0f);
        EXPECT_EQ(activity.sessionStartTime, c.newSession ? now : start) << "gap " << c.gap;
        // A fresh ProgressRecord has a rating of 500. The running session keeps that as its start
        // rating, while a new one takes the 777 set in between.
        EXPECT_FLOAT_EQ(activity.sessionStartRating, c.newSession ? 777.0f : 500.0f)
            << "gap " << c.gap;
        EXPECT_EQ(activity.lastAnswerTime, now);
        EXPECT_FALSE(sessionPaused);
        // The clock goes back so that the gap of one round does not shift the start of the next.
        now = start;
    }
    EXPECT_EQ(history.records.size(), 6u);
}

TEST_F(AnswerHandlerTest, AHandTextOfTheWrongLengthIsNotStoredButStillCounts) {
    const AnswerCallback handler = makeAnswerHandler(context());
    // Four characters are two cards, where a stored hand has twelve. Only the record is dropped;
    // the session still starts and the pause still ends.
    handler(7, "AsKh", Action::Fold, Action::Fold, true, 50.0f);
    EXPECT_TRUE(history.records.empty());
    EXPECT_TRUE(activity.sessionActive);
    EXPECT_FALSE(sessionPaused);
}

}  // namespace
}  // namespace rangedrill
