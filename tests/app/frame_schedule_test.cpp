// When the frame loop draws, on a simulated clock: after an event the frames that let it settle
// and then nothing; the next frame at once while a view animates or the picture still changed;
// at a deadline, not before; every frame in the continuous loop. And the time the loop waited
// passes for the clocks that run on frame time with the pauses the screen showed.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "app/frame_schedule.h"
#include "unit/training/training_fixture.h"

namespace rangedrill {
namespace {

using Clock = FrameSchedule::Clock;
using std::chrono::milliseconds;

const Clock::time_point t0{std::chrono::seconds(100)};

TEST(FrameSchedule, AnEventDrawsItsFramesAndThenNothing) {
    FrameSchedule s;
    EXPECT_TRUE(s.due(t0)) << "the first frame";
    s.frameDrawn({}, false);
    for (int i = 0; i < FrameSchedule::settleFrames; ++i) {
        EXPECT_TRUE(s.due(t0)) << "settle frame " << i;
        s.frameDrawn({}, false);
    }
    EXPECT_FALSE(s.due(t0 + std::chrono::hours(1)));
    EXPECT_FALSE(s.nextWake().has_value());

    s.eventArrived();
    EXPECT_TRUE(s.due(t0));
    s.frameDrawn({}, true);
    int drawn = 0;
    while (s.due(t0) && drawn < 10) {
        s.frameDrawn({}, false);
        ++drawn;
    }
    EXPECT_EQ(drawn, FrameSchedule::settleFrames);
}

TEST(FrameSchedule, WhatAFrameAsksForDecidesTheNext) {
    struct Case {
        FrameNeeds needs;
        bool dueNow;
        const char* what;
    };
    FrameNeeds wake;
    wake.wake = t0 + milliseconds(700);
    FrameNeeds animate, changed, busy;
    animate.animate = true;
    changed.pictureChanged = true;
    busy.guiBusy = true;
    const Case cases[] = {{FrameNeeds{}, false, "nothing"},
                          {animate, true, "an animation"},
                          {changed, true, "a picture that changed"},
                          {busy, true, "input the GUI still holds"},
                          {wake, false, "a deadline to come"}};
    for (const Case& c : cases) {
        FrameSchedule s;
        s.frameDrawn({}, false);
        for (int i = 0; i < FrameSchedule::settleFrames; ++i) s.frameDrawn({}, false);
        s.frameDrawn(c.needs, false);
        EXPECT_EQ(s.due(t0), c.dueNow) << c.what;
    }
    // A changing picture draws more frames only while an event settles: an animation's frames
    // are its own requests.
    FrameSchedule late;
    for (int i = 0; i <= FrameSchedule::settleLimit; ++i) late.frameDrawn({}, false);
    late.frameDrawn(changed, false);
    EXPECT_FALSE(late.due(t0)) << "a picture that changed long after the last event";

    FrameSchedule s;
    for (int i = 0; i <= FrameSchedule::settleFrames; ++i) s.frameDrawn({}, false);
    s.frameDrawn(wake, false);
    ASSERT_TRUE(s.nextWake().has_value());
    EXPECT_EQ(*s.nextWake(), t0 + milliseconds(700));
    EXPECT_FALSE(s.due(t0 + milliseconds(699)));
    EXPECT_TRUE(s.due(t0 + milliseconds(700)));
}

TEST(FrameSchedule, TheContinuousLoopDrawsEveryFrame) {
    FrameSchedule s(true);
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(s.due(t0));
        s.frameDrawn({}, false);
    }
}

class WaitedTime : public ::testing::Test {
  protected:
    void SetUp() override {
        rankTable = fixture::makeRankTable(fixture::uniformRows(200));
        tables.push_back(
            std::make_unique<TableSlot>(0, *rankTable, stats, progress, clock.clock(), 3u));
        session.activity.sessionActive = true;
    }
    // The wait of `seconds` on the table's clock, then passed to the clocks.
    void wait(float seconds) {
        clock.advanceMs(static_cast<std::int64_t>(seconds * 1000.0f));
        passWaitedTime(session, tables, seconds);
    }

    fixture::ManualClock clock;
    std::unique_ptr<HandRankTable> rankTable;
    StatsRecord stats;
    ProgressRecord progress;
    TableList tables;
    SessionState session;
};

TEST_F(WaitedTime, RunsTheSessionClockAndKeepsPausesForTheWholeWait) {
    TableSlot& slot = *tables[0];
    wait(5.0f);
    EXPECT_FLOAT_EQ(session.timer, 5.0f);
    EXPECT_NEAR(slot.table().elapsedMs(), 5000.0f, 1.0f) << "the decision clock runs";

    // Held still by the mouse through a minute's wait: the release that ends it must not find
    // the minute on the decision clock (the frames that did not come would have paused it).
    slot.hoverPause = true;
    wait(60.0f);
    EXPECT_NEAR(slot.table().elapsedMs(), 5000.0f, 1.0f);
    slot.hoverPause = false;

    session.paused = true;
    slot.sessionPause = true;
    wait(600.0f);
    EXPECT_FLOAT_EQ(session.timer, 65.0f) << "a paused session's clock stands";
    EXPECT_NEAR(slot.table().elapsedMs(), 5000.0f, 1.0f);
}

TEST_F(WaitedTime, AnExpiredTimerFoldsAndTheCountdownRuns) {
    TableSlot& slot = *tables[0];
    slot.setDecisionTimer(10.0f);
    wait(11.0f);
    ASSERT_EQ(slot.state(), SlotState::Feedback) << "the hand folded at the timer's end";
    EXPECT_EQ(slot.lastResult().action, Action::Fold);
}

}  // namespace
}  // namespace rangedrill
