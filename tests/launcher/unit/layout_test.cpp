// Scales, derived sizes, tile and button rectangles, hit-testing and the tick rules.

#include <gtest/gtest.h>

#include "layout.h"

namespace launcher {
namespace {

// Checks the launcher's geometry and its tick-driven states without a window or a real clock.
// Monitor width and scaling give the scales a and s; the tests pass values of a on to the sizes
// and rectangles, while s sets the splash side. The later tests call tick() by hand and send mouse
// points to MainWindowState, where a finished fade is the condition for tile clicks.
struct ScaleCase {
    int width;
    float dpiScale;
    float a;
    float s;
    int splash;
};

TEST(LauncherScaleTest, FollowsMonitorWidthAndScaling) {
    // Above 1920 pixels s is the width ratio times 1.2, whatever the scaling: 2560 / 1920 * 1.2 =
    // 1.6, and 320 * 1.6 = 512. The scaling acts on a alone, and at width 2560 the 1.3 factor is
    // absent at 1.5 but present at 1.75.
    const ScaleCase cases[] = {
        {1920, 1.0f, 1.0f, 1.0f, 320},
        {1920, 2.0f, 1.0f, 1.0f, 320},  // not wider than 1920: the 1.3 factor never applies
        {1280, 1.0f, 1280 / 1920.0f, 1280 / 1920.0f, 213},
        {2560, 1.0f, 2560 / 1920.0f, 1.6f, 512},
        {2560, 1.5f, 2560 / 1920.0f, 1.6f, 512},
        {2560, 1.75f, 1.3f * 2560 / 1920.0f, 1.6f, 512},
        {2560, 2.0f, 1.3f * 2560 / 1920.0f, 1.6f, 512},
        {3840, 1.0f, 2.0f, 2.4f, 768},
        {3840, 2.0f, 2.6f, 2.4f, 768},
    };
    for (const ScaleCase& c : cases) {
        LauncherScale scale = computeScale(c.width, c.dpiScale);
        EXPECT_NEAR(scale.a, c.a, 1e-5) << c.width << " at " << c.dpiScale;
        EXPECT_NEAR(scale.s, c.s, 1e-5) << c.width << " at " << c.dpiScale;
        EXPECT_EQ(splashSide(scale), c.splash) << c.width << " at " << c.dpiScale;
    }
}

TEST(LauncherLayoutTest, SizesAndTilesAtScaleOne) {
    DerivedSizes sizes = derivedSizes(1.0f);
    EXPECT_EQ(sizes.mainWidth, 620);
    EXPECT_EQ(sizes.mainHeight, 330);
    EXPECT_EQ(sizes.helpWidth, 540);
    EXPECT_EQ(sizes.helpHeight, 190);
    EXPECT_EQ(sizes.updateWidth, 500);
    EXPECT_EQ(sizes.updateHeight, 260);
    // Two tiles of 188 and a gap of 60 leave 620 - 376 - 60 = 184, half of it on each side. The
    // second tile then starts at 92 + 188 + 60 = 340.
    EXPECT_EQ(tilesLeft(1.0f), 92);
    std::array<Rect, 2> tiles = tileRects(1.0f);
    EXPECT_EQ(tiles[0].left, 92);
    EXPECT_EQ(tiles[0].top, 42);
    EXPECT_EQ(tiles[0].right, 280);
    EXPECT_EQ(tiles[0].bottom, 254);
    EXPECT_EQ(tiles[1].left, 340);
    EXPECT_EQ(tiles[1].right, 528);
    Rect help = helpButtonRect(1.0f);
    EXPECT_EQ(help.left, 537);
    EXPECT_EQ(help.top, 294);
    EXPECT_EQ(help.right, 615);
    EXPECT_EQ(help.bottom, 324);
}

TEST(LauncherLayoutTest, TilesStayCentredAndApartAtEveryScale) {
    for (float a : {2560 / 1920.0f, 1.3f * 2560 / 1920.0f, 2.0f, 2.6f}) {
        DerivedSizes sizes = derivedSizes(a);
        std::array<Rect, 2> tiles = tileRects(a);
        int x0 = tilesLeft(a);
        // Each product is truncated before the subtraction. At 2560 / 1920 that gives (826 - 2 *
        // 250 - 80) / 2 = 123; rounding the products instead could move the tiles by a pixel.
        EXPECT_EQ(x0, (static_cast<int>(620 * a) - 2 * static_cast<int>(188 * a) -
                       static_cast<int>(60 * a)) /
                          2);
        // Equal margins left and right (within the one pixel that truncation may cost).
        EXPECT_LE(std::abs((sizes.mainWidth - tiles[1].right) - tiles[0].left), 2) << a;
        // Rectangles that overlap would let one point hit two targets, so the gaps must survive
        // truncation.
        EXPECT_GT(tiles[1].left, tiles[0].right) << a;
        EXPECT_LT(helpButtonRect(a).right, sizes.mainWidth) << a;
        EXPECT_LT(tiles[0].bottom, helpButtonRect(a).top) << a;
    }
}

TEST(LauncherLayoutTest, HitTestIncludesLeftTopAndExcludesRightBottom) {
    Rect r{10, 20, 30, 40};
    struct Point {
        int x, y;
        bool inside;
    };
    // The last pixel inside is (29, 39). Leaving out right and bottom makes the width exactly
    // right - left, and rectangles that share an edge never both claim a point.
    const Point points[] = {{10, 20, true}, {29, 39, true},  {30, 20, false}, {10, 40, false},
                            {9, 25, false}, {15, 19, false}, {29, 40, false}, {20, 30, true}};
    for (const Point& p : points) {
        EXPECT_EQ(r.contains(p.x, p.y), p.inside) << p.x << "," << p.y;
    }
}

TEST(LauncherTicksTest, SplashEndsAtTick110WithDotsEvery14Ticks) {
    SplashState splash;
    EXPECT_EQ(splash.dots(), 0);
    int ticks = 0;
    bool ended = false;
    while (!ended) {
        ended = splash.tick();
        ++ticks;
        // The dots run 0, 1, 2, 3 and start again: tick 55 gives 55 / 14 = 3, tick 56 gives 4 % 4
        // = 0, and the last tick, 110, gives 7 % 4 = 3.
        int expected = (ticks / 14) % 4;
        EXPECT_EQ(splash.dots(), expected) << ticks;
    }
    EXPECT_EQ(ticks, 110);
    // Setting the counter directly shows that dots() follows from it alone, with no earlier calls
    // to tick().
    SplashState s;
    s.ticks = 13;
    EXPECT_EQ(s.dots(), 0);
    s.ticks = 14;
    EXPECT_EQ(s.dots(), 1);
    s.ticks = 55;
    EXPECT_EQ(s.dots(), 3);
    s.ticks = 56;
    EXPECT_EQ(s.dots(), 0);
}

TEST(LauncherTicksTest, FadeFinishesAfter35TicksAndThenStays) {
    FadeState fade;
    EXPECT_EQ(fade.alpha(), 0);
    for (int i = 1; i <= 34; ++i) {
        EXPECT_FALSE(fade.tick()) << i;
        EXPECT_FALSE(fade.finished);
        // The same float arithmetic and truncation are used as the expected value, so tick 34
        // gives 247, not 248.
        EXPECT_EQ(fade.alpha(), static_cast<int>(i / 35.0f * 255.0f)) << i;
    }
    EXPECT_TRUE(fade.tick());
    EXPECT_TRUE(fade.finished);
    EXPECT_EQ(fade.alpha(), 255);
    // tick() returns true once, on the step that finishes the fade. Later calls return false and
    // leave the counter at 35, so alpha cannot pass 255.
    EXPECT_FALSE(fade.tick());
    EXPECT_EQ(fade.ticks, 35);
}

TEST(MainWindowStateTest, HoverAlwaysButClicksOnlyAfterTheFade) {
    MainWindowState state(1.0f);
    // These refer to rectangles inside state, which outlives them, so the points follow the layout
    // instead of fixed numbers.
    const Rect& calc = state.tiles[0];
    const Rect& trainer = state.tiles[1];
    // The result tells whether a hover flag changed, and this already works at fade tick 0.
    EXPECT_TRUE(state.mouseMove(trainer.left, trainer.top));
    EXPECT_TRUE(state.hovered[1]);
    EXPECT_TRUE(state.handCursor());
    EXPECT_FALSE(state.mouseMove(trainer.left + 1, trainer.top + 1));  // no change, no repaint
    EXPECT_TRUE(state.mouseMove(trainer.right, trainer.top));          // right edge is outside
    EXPECT_FALSE(state.handCursor());

    // During the fade a click does nothing.
    EXPECT_FALSE(state.mouseDown(trainer.left + 5, trainer.top + 5));
    EXPECT_FALSE(state.pressed[1]);
    // The refused press left no mark, so the release has nothing to complete.
    MainWindowState::Release early = state.mouseUp(trainer.left + 5, trainer.top + 5);
    EXPECT_FALSE(early.launch[1]);

    while (!state.fade.finished) state.fade.tick();
    EXPECT_TRUE(state.mouseDown(trainer.left + 5, trainer.top + 5));
    EXPECT_TRUE(state.pressed[1]);
    // The release may be at another point, as long as it is on the tile that was pressed.
    MainWindowState::Release click = state.mouseUp(trainer.left + 6, trainer.top + 6);
    EXPECT_TRUE(click.launch[1]);
    EXPECT_FALSE(click.launch[0]);
    EXPECT_FALSE(state.pressed[1]);

    // Pressed on one tile, released on the other: nothing starts.
    state.mouseDown(calc.left + 5, calc.top + 5);
    MainWindowState::Release across = state.mouseUp(trainer.left + 5, trainer.top + 5);
    EXPECT_FALSE(across.launch[0]);
    EXPECT_FALSE(across.launch[1]);
    // A release clears the press even when it starts nothing; otherwise a later release on the
    // first tile could start it without a new press.
    EXPECT_FALSE(state.pressed[0]);

    // The help button reacts to the release alone, with no press on it before.
    MainWindowState::Release help = state.mouseUp(state.help.left, state.help.top);
    EXPECT_TRUE(help.help);
}

}  // namespace
}  // namespace launcher
