// The frame-rate cap on a simulated monotonic clock: a loop whose swap does not wait is held to
// the refresh rate, a loop that already runs at the refresh rate or slower is never delayed, and
// a late frame is not made up for with a burst.

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "app/frame_pacer.h"

namespace rangedrill {
namespace {

using Clock = FramePacer::Clock;
using std::chrono::duration;
using std::chrono::milliseconds;
using std::chrono::nanoseconds;

// Runs a frame loop for `seconds` of simulated time in which every frame takes `work` after its
// start; returns the frame starts.
std::vector<Clock::time_point> runLoop(FramePacer& pacer, double seconds, Clock::duration work) {
    const Clock::time_point begin{};
    const auto end = begin + std::chrono::duration_cast<Clock::duration>(duration<double>(seconds));
    std::vector<Clock::time_point> starts;
    Clock::time_point now = begin;
    while (now < end) {
        const Clock::time_point start = pacer.frameStart(now);
        EXPECT_GE(start, now) << "a frame started before it was asked for";
        starts.push_back(start);
        now = start + work;
    }
    return starts;
}

TEST(FramePacerTest, ALoopThatDoesNotWaitGetsNoMoreFramesThanTheRefreshRate) {
    struct Case {
        double hz;
        double expectedHz;  // unknown and implausible rates mean 60
    };
    for (const Case c :
         {Case{60, 60}, Case{144, 144}, Case{75, 75}, Case{0, 60}, Case{-1, 60}, Case{5000, 60}}) {
        FramePacer pacer;
        pacer.setRefreshRate(c.hz);
        EXPECT_EQ(pacer.refreshRate(), c.expectedHz) << c.hz << " Hz";
        const auto starts = runLoop(pacer, 10.0, milliseconds(1));
        // Ten seconds hold 10 * rate intervals: that many frames and the one at the start.
        EXPECT_LE(starts.size(), static_cast<std::size_t>(10 * c.expectedHz) + 1) << c.hz << " Hz";
        EXPECT_GE(starts.size(), static_cast<std::size_t>(10 * c.expectedHz) - 1) << c.hz << " Hz";
        for (std::size_t i = 1; i < starts.size(); ++i) {
            ASSERT_GE(duration<double>(starts[i] - starts[i - 1]).count() * c.expectedHz, 1.0)
                << c.hz << " Hz, frame " << i;
        }
    }
}

TEST(FramePacerTest, FramesThatComeAnIntervalApartOrSlowerAreNeverDelayed) {
    FramePacer pacer;  // 60 Hz
    // A swap that waits for the display (one refresh after the previous start), and a frame that
    // takes longer than a refresh: both start exactly when they are asked for.
    for (Clock::duration work : {pacer.interval(), pacer.interval() + milliseconds(3),
                                 Clock::duration(milliseconds(100))}) {
        FramePacer fresh;
        Clock::time_point now{};
        for (int i = 0; i < 200; ++i) {
            ASSERT_EQ(fresh.frameStart(now), now) << "frame " << i;
            now += work;
        }
    }
}

TEST(FramePacerTest, ALateFrameIsNotMadeUpForAndRestartDropsTheWait) {
    FramePacer pacer;  // 60 Hz
    Clock::time_point now{};
    EXPECT_EQ(pacer.frameStart(now), now);
    // Half a second late: it starts at once, and the next frame is again a full interval later.
    now += milliseconds(500);
    EXPECT_EQ(pacer.frameStart(now), now);
    EXPECT_EQ(pacer.frameStart(now + milliseconds(1)), now + pacer.interval());

    // After a restart (the window was minimized) the next frame does not wait.
    const Clock::time_point soon = now + pacer.interval() + milliseconds(2);
    pacer.restart();
    EXPECT_EQ(pacer.frameStart(soon), soon);
    EXPECT_EQ(pacer.frameStart(soon), soon + pacer.interval());
}

}  // namespace
}  // namespace rangedrill
