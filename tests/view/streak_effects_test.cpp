// Streak tiers, pips, sparks, the hot theme and the blend of the palette.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "ui/draw_colour.h"
#include "ui/streak_display.h"
#include "ui/theme_blender.h"
#include "view/headless_imgui.h"

namespace {

using rangedrill::SparkRandom;
using rangedrill::StreakDisplay;
using rangedrill::StreakSparks;
using rangedrill::StreakTier;
using rangedrill::ThemeBlender;
using rangedrill::ThemePalette;

// The tier and the lit count are pure functions of the streak, called without a display object, so
// the table can state the expected result of a streak with no earlier frames behind it.
TEST(StreakTiers, TierAndLitPipsByStreak) {
    struct Case {
        int streak;
        StreakTier tier;
        int lit;
    };
    using enum StreakTier;
    // The rows sit on both sides of each tier border. Iron lights as many pips as the streak, and
    // a negative streak lights none. Bronze, Silver and Gold each open at 5 lit and reach 9, so a
    // streak of 14 shows 9 pips and 15 drops back to 5. Diamond counts from 25, so 26 lights 1 and
    // 50 lights 25. Master stays at 25 however long the streak.
    const Case cases[] = {
        {-3, Iron, 0},    {0, Iron, 0},      {9, Iron, 9},     {10, Bronze, 5},   {14, Bronze, 9},
        {15, Silver, 5},  {19, Silver, 9},   {20, Gold, 5},    {24, Gold, 9},     {25, Diamond, 0},
        {26, Diamond, 1}, {50, Diamond, 25}, {51, Master, 25}, {400, Master, 25},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StreakDisplay::tierOf(c.streak), c.tier) << "streak " << c.streak;
        EXPECT_EQ(StreakDisplay::litPips(c.streak), c.lit) << "streak " << c.streak;
    }
}

TEST(AlphaClamp, OutOfRangeFormulasBecomeChannelValues) {
    EXPECT_EQ(rangedrill::ui::alphaByte(-12.0f), 0u);
    // Converting a NaN or an out-of-range float to an integer type is undefined in C++, so the
    // limit has to be applied before the conversion, and a NaN has to end as a defined value, here
    // 0.
    EXPECT_EQ(rangedrill::ui::alphaByte(std::numeric_limits<float>::quiet_NaN()), 0u);
    EXPECT_EQ(rangedrill::ui::alphaByte(357.0f), 255u);  // a Diamond glow at full intensity
    // The fraction is cut off, not rounded: 127.9 gives 127.
    EXPECT_EQ(rangedrill::ui::alphaByte(127.9f), 127u);
    EXPECT_EQ(
        rangedrill::ui::channelA(rangedrill::ui::withAlpha(rangedrill::ui::rgba(1, 2, 3), 900.0f)),
        255);
    // An alpha far above the range must leave the colour itself alone: red is still 1 after the
    // alpha has been limited to 255.
    EXPECT_EQ(
        rangedrill::ui::channelR(rangedrill::ui::withAlpha(rangedrill::ui::rgba(1, 2, 3), 900.0f)),
        1);
}

TEST(StreakSparks, CountIsCappedAt64AndFreedSlotsAreReused) {
    StreakSparks sparks(11);
    sparks.emit(ImVec2(100, 100), 50, rangedrill::ui::rgba(255, 0, 0));
    // Of these 50 only 14 find a slot, because 50 + 14 = 64. The rest of the burst is dropped.
    sparks.emit(ImVec2(100, 100), 50, rangedrill::ui::rgba(255, 0, 0));
    EXPECT_EQ(sparks.count(), StreakSparks::capacity);
    // Emitting into a full pool is allowed and changes nothing in the count.
    sparks.emit(ImVec2(100, 100), 1, rangedrill::ui::rgba(255, 0, 0));
    EXPECT_EQ(sparks.count(), 64);
    // Every life is below 1.6 s: after that all have expired and emission works again.
    for (int i = 0; i < 170; ++i) sparks.update(0.01f);
    EXPECT_EQ(sparks.count(), 0);
    // 170 steps of 0.01 s make 1.7 s, longer than the longest life, so the pool is empty here and
    // a small burst is taken in full.
    sparks.emit(ImVec2(0, 0), 3, rangedrill::ui::rgba(0, 255, 0));
    EXPECT_EQ(sparks.count(), 3);
}

TEST(StreakSparks, RiseWithinTwentyDegreesOfUpThenFall) {
    StreakSparks sparks(5);
    sparks.emit(ImVec2(200, 300), 20, rangedrill::ui::rgba(0, 0, 255));
    for (int i = 0; i < sparks.count(); ++i) {
        const auto& s = sparks.spark(i);
        // Screen y grows downwards, so a rising spark has a negative vy. Passing vx and -vy to
        // atan2 makes straight up 0 degrees, with the sign telling left from right. The limit
        // below leaves half a degree for rounding.
        const float angleFromUp = std::atan2(s.vx, -s.vy) * 180.0f / 3.14159265f;
        EXPECT_LT(s.vy, 0.0f) << "spark " << i;
        EXPECT_LE(std::fabs(angleFromUp), 20.5f) << "spark " << i;
        const float speed = std::hypot(s.vx, s.vy);
        EXPECT_GE(speed, 519.9f) << "spark " << i;
        EXPECT_LT(speed, 900.0f) << "spark " << i;
        EXPECT_GE(s.lifeTotal, 0.9f);
        EXPECT_LE(s.lifeTotal, 1.6f);
    }
    // Follow the first spark: its height first decreases (rising), later increases (falling).
    float minY = 300.0f;
    bool fellAfterTop = false;
    // 80 steps of 0.01 s are 0.8 s, less than the shortest life of 0.9 s, so all 20 sparks should
    // last through the loop. The count is checked as well because index 0 need not name the same
    // spark once one has expired.
    for (int step = 0; step < 80 && sparks.count() == 20; ++step) {
        sparks.update(0.01f);
        float y = sparks.spark(0).y;
        // The smallest y is the highest point reached so far. Being more than 1 px below it counts
        // as falling, so rounding noise at the top does not.
        if (y < minY) minY = y;
        if (y > minY + 1.0f) fellAfterTop = true;
    }
    EXPECT_LT(minY, 300.0f - 50.0f);
    EXPECT_TRUE(fellAfterTop);
}

TEST(StreakSparks, TheirGeneratorGivesThePublishedSequenceAndIsTheirsAlone) {
    // The first values of the C library's generator after srand(1) on glibc, which the sparks
    // drew from before they had a generator of their own: the same paths as ever.
    const int expected[] = {1804289383, 846930886, 1681692777, 1714636915, 1957747793,
                            424238335,  719885386, 1649760492, 596516649,  1189641421};
    SparkRandom one(1);
    for (int v : expected) EXPECT_EQ(one.next(), v);
    SparkRandom zero(0);  // 0 seeds like 1
    EXPECT_EQ(zero.next(), expected[0]);

    // Equal seeds give equal sparks whatever else draws random numbers meanwhile.
    StreakSparks a(7), b(7), c(8);
    a.emit(ImVec2(0, 0), 5, rangedrill::ui::rgba(255, 0, 0));
    // These draws move the C library's generator on between the two bursts. If the sparks took
    // their numbers from it, b would start at another place in the sequence than a.
    for (int i = 0; i < 5; ++i) static_cast<void>(std::rand());
    b.emit(ImVec2(0, 0), 5, rangedrill::ui::rgba(255, 0, 0));
    c.emit(ImVec2(0, 0), 5, rangedrill::ui::rgba(255, 0, 0));
    bool otherSeedDiffers = false;
    for (int i = 0; i < 5; ++i) {
        // Exact comparison of floats is right here: the same seed and the same arithmetic must
        // give the same bits.
        EXPECT_EQ(a.spark(i).vx, b.spark(i).vx) << "spark " << i;
        EXPECT_EQ(a.spark(i).lifeTotal, b.spark(i).lifeTotal) << "spark " << i;
        // One differing spark is enough, so a chance match between the two seeds does not fail the
        // test.
        otherSeedDiffers |= a.spark(i).vx != c.spark(i).vx;
    }
    EXPECT_TRUE(otherSeedDiffers);
}

TEST(ThemeBlender, HotFromTwoHundredBlendsInAndOutOverFourTenths) {
    headless::Context ctx;
    StreakDisplay display;
    ThemeBlender blender;
    // Starts as true so that the first check proves paint's answer and not the initial value.
    bool hot = true;
    ctx.newFrame();
    ImDrawList* dl = ImGui::GetForegroundDrawList();
    hot = display.paint(dl, ImVec2(10, 10), 300, 50, 199, 199, 0.016f, false);
    EXPECT_FALSE(hot) << "a streak of 199 never turns the hot theme on";
    hot = display.paint(dl, ImVec2(10, 10), 300, 50, 200, 200, 0.016f, false);
    EXPECT_TRUE(hot);
    ctx.endFrame();

    // The factor moves in a straight line with time, a full change taking 0.4 s: 0.2 / 0.4 = 0.5.
    blender.update(0.2f, true);
    EXPECT_TRUE(blender.hotStreak());
    EXPECT_NEAR(blender.blendFactor(), 0.5f, 1e-6f);
    // 0.5 + 0.3 / 0.4 would be 1.25, so the step is cut at 1.
    blender.update(0.3f, true);  // does not pass the target
    EXPECT_FLOAT_EQ(blender.blendFactor(), 1.0f);
    const ThemePalette hotPalette = ThemePalette::hot();
    for (int k = 0; k < ThemePalette::entryCount; ++k) {
        EXPECT_FLOAT_EQ(blender.entry(k).x, hotPalette.entries[k].x) << "entry " << k;
        EXPECT_FLOAT_EQ(blender.entry(k).w, hotPalette.entries[k].w) << "entry " << k;
    }
    ImGuiStyle style;
    // Up to here only the blender's own entries have changed. The ImGui style gets the colours
    // when apply copies them in, several style colours being checked against their palette
    // entries.
    blender.apply(style);
    EXPECT_FLOAT_EQ(style.Colors[ImGuiCol_Text].x, 1.0f);                        // (255, 248, 220)
    EXPECT_FLOAT_EQ(style.Colors[ImGuiCol_Border].x, 212.0f / 255.0f);           // entry 2
    EXPECT_FLOAT_EQ(style.Colors[ImGuiCol_SeparatorActive].y, 215.0f / 255.0f);  // entry 16
    EXPECT_EQ(rangedrill::ui::channelA(blender.entryU32(ThemePalette::handFrame)),
              102);  // 0.4 alpha

    // The hot flag follows the argument at once, while the factor walks back from where it was: 1
    // - 0.1 / 0.4 = 0.75.
    blender.update(0.1f, false);
    EXPECT_FALSE(blender.hotStreak());
    EXPECT_NEAR(blender.blendFactor(), 0.75f, 1e-6f);
    // Smoothstep of 0.75 = 0.84375 of the way from base to hot.
    const ThemePalette basePalette = ThemePalette::base();
    // The palette does not follow the linear factor but its smoothstep t * t * (3 - 2t): 0.5625 *
    // 1.5 = 0.84375.
    const float expected =
        basePalette.entries[2].x + (hotPalette.entries[2].x - basePalette.entries[2].x) * 0.84375f;
    EXPECT_NEAR(blender.entry(2).x, expected, 1e-6f);
    // A full 0.4 s from 0.75 would end at -0.25, so the lower end is limited too, and the entries
    // are the base colours again.
    blender.update(0.4f, false);
    EXPECT_FLOAT_EQ(blender.blendFactor(), 0.0f);
    EXPECT_FLOAT_EQ(blender.entry(18).x, 70.0f / 255.0f);
}

// Paints one box into a fresh foreground list and returns the list.
const ImDrawList* paintOnce(headless::Context& ctx, StreakDisplay& display, int streak, int best) {
    ctx.newFrame();
    ImDrawList* dl = ImGui::GetForegroundDrawList();
    display.paint(dl, ImVec2(20, 20), 300, 50, streak, best, 0.016f, false);
    ctx.endFrame();
    // The frame number advances only in the next new frame, so asking again after the end of this
    // one gives the list just painted. Its vertices hold until the next call paints over them, so
    // a caller must read them before that.
    return ImGui::GetForegroundDrawList();
}

TEST(StreakBox, UnlitPipsMatchTheLitCount) {
    headless::Context ctx;
    const ImU32 unlit = rangedrill::ui::rgba(50, 45, 65);
    struct Case {
        int streak, unlitPips;
    };
    // Counted through the vertices of the unlit colour: one pip's worth per unlit slot.
    StreakDisplay reference;
    // A streak of 0 lights nothing, so all ten slots of the Iron row carry the unlit colour and
    // the vertex count divides by 10.
    paintOnce(ctx, reference, 0, 0);
    const int perPip10 = headless::verticesWithColour(ImGui::GetForegroundDrawList(), unlit) / 10;
    // With 0 vertices per pip the comparisons below would hold as 0 == 0 and prove nothing.
    ASSERT_GT(perPip10, 0);
    for (Case c : {Case{9, 1}, Case{10, 5}, Case{14, 1}, Case{19, 1}, Case{24, 1}}) {
        // A new display for each case, because a display remembers its last tier and its running
        // transition between paints.
        StreakDisplay d;
        const ImDrawList* dl = paintOnce(ctx, d, c.streak, 0);
        EXPECT_EQ(headless::verticesWithColour(dl, unlit), c.unlitPips * perPip10)
            << "streak " << c.streak;
    }
    StreakDisplay diamond;
    // Diamond opens with 25 unlit slots. Its pips are measured separately, as they need not have
    // the same number of vertices as those in a row of ten. A streak of 40 then lights 15 and
    // leaves 10.
    const int perPip25 = headless::verticesWithColour(paintOnce(ctx, diamond, 25, 0), unlit) / 25;
    ASSERT_GT(perPip25, 0);
    StreakDisplay d40;
    EXPECT_EQ(headless::verticesWithColour(paintOnce(ctx, d40, 40, 0), unlit), 10 * perPip25);
    StreakDisplay d51;
    EXPECT_EQ(headless::verticesWithColour(paintOnce(ctx, d51, 51, 0), unlit), 0);
}

TEST(StreakBox, BestBadgeOnlyWithABestStreakAndTierChangeFlashes) {
    headless::Context ctx;
    // Takes the vertices of the whole list, so whatever is drawn furthest right sets the result:
    // the main box alone, or the badge beside it.
    auto rightmost = [](const ImDrawList* dl) {
        float x = 0;
        for (const ImDrawVert& v : dl->VtxBuffer) x = std::max(x, v.pos.x);
        return x;
    };
    StreakDisplay none;
    // Main box: min(300 - 10, 10 * 9 + 9 * 2 + 16) = 124 wide from x = 20.
    EXPECT_LT(rightmost(paintOnce(ctx, none, 3, 0)), 20.0f + 124.0f + 2.0f);
    StreakDisplay withBest;
    EXPECT_GE(rightmost(paintOnce(ctx, withBest, 3, 7)), 20.0f + 124.0f + 12.0f + 50.0f - 1.0f);

    // The badge: a square of the box height 12 px right of the main box, bordered in the colour
    // of its own streak's tier (22: Gold) whatever the shown streak's tier.
    StreakDisplay gold;
    ImVec2 mn, mx;
    // The shown streak of 3 is Iron, so a Gold border can only come from the best streak of 22. It
    // spans x from 156 to 206.
    ASSERT_TRUE(headless::colourBounds(*paintOnce(ctx, gold, 3, 22),
                                       rangedrill::ui::rgba(200, 160, 60), mn, mx));
    EXPECT_NEAR(mn.x, 20.0f + 124.0f + 12.0f, 1.5f);
    EXPECT_NEAR(mx.x, 20.0f + 124.0f + 12.0f + 50.0f, 1.5f);
    EXPECT_NEAR(mn.y, 20.0f, 1.5f);
    EXPECT_NEAR(mx.y, 70.0f, 1.5f);

    // A tier change lays a white flash over the whole given box and a green outline on it.
    auto flashBounds = [](const ImDrawList* dl, ImU32 rgb, ImVec2& lo, ImVec2& hi) {
        bool found = false;
        for (const ImDrawVert& v : dl->VtxBuffer) {
            // Only the colour is compared, since the flash fades through its alpha, which ImGui
            // keeps in the top byte. Vertices with alpha 0 are passed over because they are
            // invisible and would widen the bounds.
            if ((v.col & 0x00FFFFFFu) != (rgb & 0x00FFFFFFu) || (v.col >> 24) == 0) continue;
            lo = found ? ImVec2(std::min(lo.x, v.pos.x), std::min(lo.y, v.pos.y)) : v.pos;
            hi = found ? ImVec2(std::max(hi.x, v.pos.x), std::max(hi.y, v.pos.y)) : v.pos;
            found = true;
        }
        return found;
    };
    StreakDisplay display;
    ImVec2 lo, hi;
    // This also shows that a box without a transition holds no white, so white found later belongs
    // to the flash.
    EXPECT_FALSE(flashBounds(paintOnce(ctx, display, 3, 0), IM_COL32_WHITE, lo, hi));
    EXPECT_FALSE(display.transitionActive()) << "Iron is the starting tier";
    const ImDrawList* changed = paintOnce(ctx, display, 10, 0);
    ASSERT_TRUE(flashBounds(changed, IM_COL32_WHITE, lo, hi)) << "no flash at the tier change";
    // The flash covers the full 300 px that paint was given, from 20 to 320, not just the 124 px
    // of the main box.
    EXPECT_NEAR(lo.x, 20.0f, 1.0f);
    EXPECT_NEAR(hi.x, 320.0f, 1.0f);
    EXPECT_NEAR(hi.y, 70.0f, 1.0f);
    EXPECT_TRUE(flashBounds(changed, IM_COL32(100, 255, 150, 255), lo, hi)) << "no outline";
    EXPECT_TRUE(display.transitionActive());
    EXPECT_EQ(display.lastTier(), StreakTier::Bronze);
    // The flash loses 5 per second and has already lost one frame's share in the frame that
    // started it: 1 - 5 * 0.016 = 0.92.
    EXPECT_NEAR(display.tierFlash(), 1.0f - 5.0f * 0.016f, 1e-5f);
    // Twenty more frames are 0.32 s. The flash needs 0.2 s in all, and the transition has to be
    // over by then as well.
    for (int i = 0; i < 20; ++i) paintOnce(ctx, display, 10, 0);
    EXPECT_FALSE(display.transitionActive());
    EXPECT_FLOAT_EQ(display.transitionProgress(), 1.0f);
    EXPECT_FLOAT_EQ(display.tierFlash(), 0.0f);
    EXPECT_FALSE(flashBounds(paintOnce(ctx, display, 10, 0), IM_COL32_WHITE, lo, hi));
}

TEST(StreakBox, MasterEmitsSparksThatNeverExceedTheCap) {
    headless::Context ctx;
    StreakDisplay display(3);
    int maxSeen = 0;
    for (int i = 0; i < 600; ++i) {  // 600 frames of 5 ms: emission windows every 80 ms
        ctx.newFrame();
        display.paint(ImGui::GetForegroundDrawList(), ImVec2(20, 20), 320, 60, 300, 300, 0.005f,
                      true);
        ctx.endFrame();
        // Sampled in each frame, because sparks expire while others are emitted and the last count
        // alone could miss the peak.
        maxSeen = std::max(maxSeen, display.sparks().count());
    }
    // Without this the cap below would also hold for a display that never emits.
    EXPECT_GT(maxSeen, 0);
    EXPECT_LE(maxSeen, 64);
}

}  // namespace
