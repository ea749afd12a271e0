// What the views ask of the frame loop while they draw: a table that waits for an answer with
// nothing moving, and a box at rest, ask for nothing (so an idle trainer draws nothing); the
// decision timer's bar, the answer's fading frame, a pulsing streak pip, a tier change, a colour
// blend and the rating's flash ask for the next frame; the running session clock asks for a
// frame at its next second.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "ui/header_bar.h"
#include "ui/slot_view.h"
#include "view/grid_frames.h"
#include "view/view_records.h"

namespace rangedrill {
namespace {

using Clock = RedrawRequests::Clock;

class SlotRequests : public GridFrames {
  protected:
    void SetUp() override {
        rankTable = fixture::makeRankTable(fixture::uniformRows(200));
        tables.push_back(
            std::make_unique<TableSlot>(0, *rankTable, stats, progress, clock.clock(), 7u));
    }
    TableSlot& slot() { return *tables[0]; }
    bool animating() const { return ctx.gui.redraw.animating(); }
};

TEST(TimerBar, ChangesAtItsNextPixelItsColourStepsAndItsEnd) {
    struct Case {
        float share, total, width;
        double seconds;
        const char* what;
    } const cases[] = {
        {1.0f, 100.0f, 1000.0f, 0.1, "a full bar loses its first pixel"},
        {0.9995f, 100.0f, 1000.0f, 0.05, "half a pixel to the next whole one"},
        {0.5005f, 100.0f, 1000.0f, 0.05, "green turns amber before the next pixel"},
        {0.2001f, 100.0f, 100.0f, 0.01, "amber turns red"},
        {0.0005f, 10.0f, 1000.0f, 0.005, "half the last pixel: the timer's end"},
        {0.0f, 10.0f, 1000.0f, 0.0, "run out"},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(timerBarChangeSeconds(c.share, c.total, c.width), c.seconds + 0.001, 1e-4)
            << c.what;
    }
}

TEST_F(SlotRequests, OnlyAMovingTableAsksForFrames) {
    frame();
    EXPECT_FALSE(animating()) << "a dealt hand without a timer stands still";
    EXPECT_FALSE(ctx.gui.redraw.wakeTime().has_value());

    slot().setDecisionTimer(120.0f);
    frame();
    EXPECT_FALSE(animating());
    const auto wake = ctx.gui.redraw.wakeTime();
    ASSERT_TRUE(wake.has_value()) << "the timer bar shrinks";
    const double in = std::chrono::duration<double>(*wake - ctx.frameTime).count();
    EXPECT_GT(in, 0.0);
    EXPECT_LT(in, 120.0 / 1800.0) << "within the time the bar takes to lose a pixel";
    frame(ImVec2(960, 600), true);  // the left button held on the table: its clock stands still
    EXPECT_FALSE(ctx.gui.redraw.wakeTime().has_value()) << "a table held still";
    frame();

    ASSERT_TRUE(slot().submitAnswer(Action::Fold));
    frame();
    EXPECT_TRUE(animating()) << "the answer's frame fades for the advance countdown";
    frame(ImVec2(-1, -1), false, kAdvanceSeconds);
    frame();
    EXPECT_FALSE(animating()) << "the feedback waits for Next with nothing moving";

    slot().setManualAdvance(false);  // its countdown is over: the next frame deals
    frame();
    EXPECT_TRUE(slot().isAwaiting());
    EXPECT_FALSE(animating());
}

class HeaderRequests : public ::testing::Test, protected testing::ViewRecords {
  protected:
    void frame(float dt = 1.0f / 60.0f) {
        ctx.newFrame(dt);
        HeaderContext c = headerContext(ctx.gui);
        header.draw(c, dt);
        ctx.endFrame();
    }

    headless::Context ctx;
    HeaderBar header;
};

TEST_F(HeaderRequests, RestingHeaderAsksNothingAndARunningClockWakesAtItsNextSecond) {
    frame();  // the rating's first flash
    EXPECT_TRUE(ctx.gui.redraw.animating());
    frame(0.6f);
    EXPECT_FALSE(ctx.gui.redraw.animating()) << "the flash is over and streak 0 is at rest";
    EXPECT_FALSE(ctx.gui.redraw.wakeTime().has_value()) << "no session, the clock stands at 0:00";

    session.activity.sessionActive = true;
    session.timer = 12.25f;
    frame();
    const auto wake = ctx.gui.redraw.wakeTime();
    ASSERT_TRUE(wake.has_value());
    const double in = std::chrono::duration<double>(*wake - ctx.frameTime).count();
    EXPECT_GT(in, 0.75);
    EXPECT_LT(in, 0.80) << "just after 0:13";

    session.paused = true;
    frame();
    EXPECT_FALSE(ctx.gui.redraw.wakeTime().has_value()) << "a paused clock stands";
}

TEST_F(HeaderRequests, StreakBoxMovesWhileItPulsesFlashesOrBlends) {
    const std::size_t bank = slotIndex(slotFor(session.gameMode, session.stackDepth));
    frame(0.6f);
    frame();
    EXPECT_FALSE(streak.moving());
    progress.currentStreak[bank] = 3;  // the leading pip pulses
    frame();
    EXPECT_TRUE(streak.moving());
    EXPECT_TRUE(ctx.gui.redraw.animating());
    progress.currentStreak[bank] = 0;
    frame();
    frame();
    EXPECT_FALSE(streak.moving()) << "back at rest";
    progress.currentStreak[bank] = 200;  // Master: shimmer, sparks, and the gold theme blends in
    frame();
    EXPECT_TRUE(blender.blending());
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_FALSE(blender.blending()) << "the blend is over in 0.4 s";
    EXPECT_TRUE(streak.moving()) << "Master's box never rests";
}

}  // namespace
}  // namespace rangedrill
