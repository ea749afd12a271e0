/*
 * Pins down the rating arithmetic and the day streak kept in ProgressRecord. The free functions
 * are checked first: game settings choose a slot, a rating gives a tier, and the timer and table
 * count give a multiplier. applyAnswer then combines them, taking points from the tier of the
 * rating before the answer, scaling and rounding them, and storing the clamped sum in the chosen
 * slot. Answer streaks and day streaks are moved by separate calls, updateStreak and rollDay. A
 * reset returns these figures to their defaults but leaves the achievement flags alone.
 */
#include "progress/progress_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace rangedrill {
namespace {

TEST(RatingSlotTest, GameSettingsPickTheSlot) {
    struct Case {
        GameMode mode;
        StackDepth depth;
        RatingSlot expected;
    };
    // Heads-up uses one slot whatever the stack depth, while six-max has one per depth. A depth
    // outside the enum, here 7, falls back to the 100 slot instead of giving an invalid index.
    const Case cases[] = {
        {GameMode::HeadsUp, StackDepth::Deep100, RatingSlot::HeadsUp},
        {GameMode::HeadsUp, StackDepth::Short50, RatingSlot::HeadsUp},
        {GameMode::HeadsUp, StackDepth::Ante, RatingSlot::HeadsUp},
        {GameMode::SixMax, StackDepth::Deep100, RatingSlot::SixMax100},
        {GameMode::SixMax, StackDepth::Short50, RatingSlot::SixMax50},
        {GameMode::SixMax, StackDepth::Ante, RatingSlot::SixMaxAnte},
        {GameMode::SixMax, static_cast<StackDepth>(7), RatingSlot::SixMax100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(slotFor(c.mode, c.depth), c.expected)
            << "mode " << int(c.mode) << " depth " << int(c.depth);
    }
    // The first and last index are fixed because ratings and streaks are stored in arrays by these
    // numbers. Reordering the enum would attach values to the wrong mode.
    EXPECT_EQ(slotIndex(RatingSlot::HeadsUp), 0u);
    EXPECT_EQ(slotIndex(RatingSlot::SixMaxAnte), 3u);
}

TEST(TierTest, BoundsOfEveryBand) {
    struct Case {
        float rating;
        int tier;
        const char* name;
    };
    // Bands are 1000 wide and include their lower bound; the last one is open from 5000 upward.
    // The nextafter case is the largest float below 1000, so it would reveal any rounding before
    // the comparison. A negative rating falls into tier 0.
    const Case cases[] = {
        {0.0f, 0, "Iron"},
        {999.5f, 0, "Iron"},
        {std::nextafter(1000.0f, 0.0f), 0, "Iron"},
        {1000.0f, 1, "Bronze"},
        {1999.9f, 1, "Bronze"},
        {2000.0f, 2, "Silver"},
        {2999.0f, 2, "Silver"},
        {3000.0f, 3, "Gold"},
        {3999.99f, 3, "Gold"},
        {4000.0f, 4, "Diamond"},
        {4999.0f, 4, "Diamond"},
        {5000.0f, 5, "Master"},
        {9999.0f, 5, "Master"},
        {-5.0f, 0, "Iron"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tierOf(c.rating), c.tier) << "rating " << c.rating;
        EXPECT_STREQ(tierNameOf(tierOf(c.rating)), c.name) << "rating " << c.rating;
    }
    // Every ordered comparison with NaN is false and converting it to an integer is undefined, so
    // tier 0 has to be a deliberate result.
    EXPECT_EQ(tierOf(std::numeric_limits<float>::quiet_NaN()), 0);
    // A tier outside 0 to 5 gives an empty string, so the name can be printed without checking the
    // tier first.
    EXPECT_STREQ(tierNameOf(-1), "");
    EXPECT_STREQ(tierNameOf(6), "");
}

TEST(TierTest, TierNameReadsTheSlotsOwnRating) {
    ProgressRecord record;
    record.setRating(RatingSlot::HeadsUp, 4200.0f);
    record.setRating(RatingSlot::SixMax50, 1000.0f);
    EXPECT_STREQ(record.tierName(RatingSlot::HeadsUp), "Diamond");
    // This slot was not set and still has the default 500. Reading a neighbour's rating would give
    // Diamond or Bronze here.
    EXPECT_STREQ(record.tierName(RatingSlot::SixMax100), "Iron");
    EXPECT_STREQ(record.tierName(RatingSlot::SixMax50), "Bronze");
    EXPECT_STREQ(record.tierName(static_cast<RatingSlot>(4)), "");
}

TEST(TierTest, ProgressToTheNextTier) {
    struct Case {
        float rating;
        float progress;
    };
    // The result is the part of the 1000-point band already covered: 1750 is 750 points into
    // Bronze, so 0.75. The top tier has no successor, yet it still fills over 5000 to 6000 and
    // then stays at 1. Ratings below 0 give 0.
    const Case cases[] = {
        {500.0f, 0.5f},  {1000.0f, 0.0f}, {1750.0f, 0.75f}, {4999.0f, 0.999f},
        {5500.0f, 0.5f}, {6000.0f, 1.0f}, {9999.0f, 1.0f},  {-100.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(tierProgress(c.rating), c.progress, 1e-5f) << "rating " << c.rating;
    }
    EXPECT_EQ(tierProgress(std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

TEST(MultiplierTest, TimerBands) {
    struct Case {
        float seconds;
        float multiplier;
    };
    // A shorter timer earns more, and each band includes its upper bound: 10 s still gives 1.4 and
    // 10.5 s gives 1.3. Zero and negative values mean no timer and earn no bonus, so they must be
    // separated out before the "up to 10 s" test.
    const Case cases[] = {
        {0.0f, 1.0f},  {0.5f, 1.4f},  {10.0f, 1.4f}, {10.5f, 1.3f}, {15.0f, 1.3f}, {15.1f, 1.2f},
        {20.0f, 1.2f}, {20.5f, 1.1f}, {30.0f, 1.1f}, {31.0f, 1.0f}, {-5.0f, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(timerMultiplier(c.seconds), c.multiplier) << "T = " << c.seconds;
    }
}

TEST(MultiplierTest, TablesClampedToOneToSix) {
    struct Case {
        int tables;
        float multiplier;
    };
    // Each table beyond the first adds 0.1, after the count is clamped to 1 to 6. Three tables
    // give 1.2, and nine count as six and give 1.5.
    const Case cases[] = {{-3, 1.0f}, {0, 1.0f}, {1, 1.0f}, {2, 1.1f},
                          {3, 1.2f},  {6, 1.5f}, {9, 1.5f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(tablesMultiplier(c.tables), c.multiplier) << "n = " << c.tables;
    }
}

TEST(MultiplierTest, TotalIsTheProduct) {
    EXPECT_FLOAT_EQ(totalMultiplier(10.0f, 3), 1.68f);
    EXPECT_FLOAT_EQ(totalMultiplier(0.0f, 1), 1.0f);
    EXPECT_FLOAT_EQ(totalMultiplier(10.0f, 6), 2.1f);
    EXPECT_FLOAT_EQ(totalMultiplier(25.0f, 4), 1.43f);
}

// Rating slots 0..3 with the rating before the answer, and what one answer makes of it.
struct AnswerCase {
    const char* label;
    float before;
    bool correct;
    float timerSeconds;
    int tables;
    float returned;  // applyAnswer's result, before clamping
    float stored;    // the slot's rating afterwards
};

TEST(ApplyAnswerTest, PointsByTierTimesMultipliersWithClamping) {
    // Rounding applies to the points and not to the new rating. In the first case 6 * 1.68 = 10.08
    // becomes 10, and in the second -4 * 1.68 = -6.72 becomes -7, giving 493. A rating of 999.5
    // keeps its half point after +6.
    const AnswerCase cases[] = {
        {"Iron, 10 s timer, 3 tables, correct: round(6 * 1.68)", 500.0f, true, 10.0f, 3, 510.0f,
         510.0f},
        {"Iron, 10 s timer, 3 tables, wrong: round(-4 * 1.68)", 500.0f, false, 10.0f, 3, 493.0f,
         493.0f},
        {"Master without timer on one table, correct", 6000.0f, true, 0.0f, 1, 6001.0f, 6001.0f},
        {"Master without timer on one table, wrong", 6000.0f, false, 0.0f, 1, 5991.0f, 5991.0f},
        {"exactly 1000 is Bronze: +5", 1000.0f, true, 0.0f, 1, 1005.0f, 1005.0f},
        {"999.5 is Iron: +6", 999.5f, true, 0.0f, 1, 1005.5f, 1005.5f},
        {"Silver wrong -6", 2500.0f, false, 0.0f, 1, 2494.0f, 2494.0f},
        {"Gold correct +3 at 1.4", 3000.0f, true, 5.0f, 1, 3004.0f, 3004.0f},
        {"Diamond wrong -8 at 1.5: -12", 4000.0f, false, 0.0f, 6, 3988.0f, 3988.0f},
        {"3 minus 4 stays at 0, returns -1", 3.0f, false, 0.0f, 1, -1.0f, 0.0f},
        {"9998 plus round(2.1) is clamped to 9999", 9998.0f, true, 10.0f, 6, 10000.0f, 9999.0f},
        {"0 wrong with the largest multiplier", 0.0f, false, 10.0f, 6, -8.0f, 0.0f},
    };
    for (const AnswerCase& c : cases) {
        // The slot must not influence the points, so each case runs on all four. A new record per
        // slot keeps the hand count at 1.
        for (std::size_t i = 0; i < ratingSlotCount; ++i) {
            const auto slot = static_cast<RatingSlot>(i);
            ProgressRecord record;
            record.setRating(slot, c.before);
            // The return value is the sum before clamping to 0 to 9999, so it can lie outside the
            // range: 3 - 4 returns -1 while 0 is stored. Code that needs the real rating must read
            // the slot.
            EXPECT_FLOAT_EQ(record.applyAnswer(c.correct, slot, c.timerSeconds, c.tables),
                            c.returned)
                << c.label << ", slot " << i;
            EXPECT_FLOAT_EQ(record.ratings[i], c.stored) << c.label << ", slot " << i;
            EXPECT_EQ(record.handsToday, 1) << c.label;
        }
    }
}

TEST(ApplyAnswerTest, OnlyThePlayedSlotMovesAndSlotOneMirrorsMainRating) {
    ProgressRecord record;
    record.applyAnswer(true, RatingSlot::HeadsUp, 0.0f, 1);
    record.applyAnswer(true, RatingSlot::SixMax50, 0.0f, 1);
    record.applyAnswer(false, RatingSlot::SixMaxAnte, 0.0f, 1);
    EXPECT_FLOAT_EQ(record.ratings[0], 506.0f);
    EXPECT_FLOAT_EQ(record.ratings[1], 500.0f);
    EXPECT_FLOAT_EQ(record.ratings[2], 506.0f);
    EXPECT_FLOAT_EQ(record.ratings[3], 496.0f);
    // mainRating is a copy of slot 1 and has to be written along with it. Answers in the other
    // three slots leave it at 500.
    EXPECT_FLOAT_EQ(record.mainRating, 500.0f) << "heads-up play must not move the main rating";

    record.applyAnswer(false, RatingSlot::SixMax100, 0.0f, 1);
    EXPECT_FLOAT_EQ(record.ratings[1], 496.0f);
    EXPECT_FLOAT_EQ(record.mainRating, 496.0f);
    EXPECT_EQ(record.handsToday, 4);

    record.setRating(RatingSlot::SixMax100, 3);
    // 3 - 4 would be -1. The copy must be made after clamping, or the main rating would differ
    // from its slot.
    record.applyAnswer(false, RatingSlot::SixMax100, 0.0f, 1);
    EXPECT_FLOAT_EQ(record.mainRating, 0.0f) << "the mirror holds the clamped value";
}

// Points depend on the tier held before the answer, so the answer that crosses a bound is still
// scored by the old tier. The path is 996, 1002, 1007, 1002, 997, 993. Using the tier after the
// answer would make the first step +5.
TEST(ApplyAnswerTest, ATierChangeTakesEffectOnTheNextAnswer) {
    ProgressRecord record;
    record.setRating(RatingSlot::SixMax100, 996.0f);
    record.applyAnswer(true, RatingSlot::SixMax100, 0.0f, 1);  // Iron: +6
    EXPECT_FLOAT_EQ(record.ratings[1], 1002.0f);
    record.applyAnswer(true, RatingSlot::SixMax100, 0.0f, 1);  // now Bronze: +5
    EXPECT_FLOAT_EQ(record.ratings[1], 1007.0f);
    record.applyAnswer(false, RatingSlot::SixMax100, 0.0f, 1);  // Bronze: -5
    record.applyAnswer(false, RatingSlot::SixMax100, 0.0f, 1);  // Bronze: -5 to 997
    EXPECT_FLOAT_EQ(record.ratings[1], 997.0f);
    record.applyAnswer(false, RatingSlot::SixMax100, 0.0f, 1);  // Iron again: -4
    EXPECT_FLOAT_EQ(record.ratings[1], 993.0f);
}

// A slot number past the last one must be rejected before it indexes an array. The answer is then
// dropped entirely: it returns 0 and does not count towards the day's hands.
TEST(ApplyAnswerTest, InvalidSlotChangesNothing) {
    ProgressRecord record;
    EXPECT_EQ(record.applyAnswer(true, static_cast<RatingSlot>(4), 10.0f, 2), 0.0f);
    record.updateStreak(static_cast<RatingSlot>(9), true);
    record.setRating(static_cast<RatingSlot>(4), 1.0f);
    const ProgressRecord fresh;
    EXPECT_EQ(record.ratings, fresh.ratings);
    EXPECT_EQ(record.currentStreak, fresh.currentStreak);
    EXPECT_EQ(record.handsToday, 0);
}

TEST(StreakTest, RunsPerSlotAndBestKept) {
    ProgressRecord record;
    const bool answers[] = {true, true, true, false, true};
    for (bool correct : answers) record.updateStreak(RatingSlot::SixMax50, correct);
    // Three correct answers set the best to 3, the wrong one sets the current run to 0, and the
    // last one raises it to 1 without touching the best.
    EXPECT_EQ(record.currentStreak[2], 1);
    EXPECT_EQ(record.bestStreak[2], 3);
    // The run grows from 1 to 5 and passes the old best of 3 on the way, so the best follows it.
    for (int i = 0; i < 4; ++i) record.updateStreak(RatingSlot::SixMax50, true);
    EXPECT_EQ(record.currentStreak[2], 5);
    EXPECT_EQ(record.bestStreak[2], 5);
    for (std::size_t other : {0u, 1u, 3u}) {
        EXPECT_EQ(record.currentStreak[other], 0) << "slot " << other;
        EXPECT_EQ(record.bestStreak[other], 0) << "slot " << other;
    }
    record.bestStreak[0] = 40;  // as loaded from the file
    record.updateStreak(RatingSlot::HeadsUp, true);
    EXPECT_EQ(record.bestStreak[0], 40) << "a longer saved best streak is kept";
}

TEST(RollDayTest, FourPaths) {
    // A day number is whole days of 86400 seconds, so day * 86400 is the first second of that day
    // and adding 86399 gives its last.
    constexpr std::int64_t day = 20000;
    constexpr std::int32_t maxInt32 = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t maxInt64 = std::numeric_limits<std::int64_t>::max();
    struct Case {
        const char* label;
        std::int64_t lastActiveDay;
        std::int32_t dayStreak, bestDayStreak, freezes;
        std::int64_t nowSeconds;
        std::int32_t expectedStreak, expectedBest, expectedFreezes, expectedHandsToday;
    };
    // The gap between the last active day and today picks the path: 0 keeps everything, 1 extends
    // the streak, and more either spends a freeze or restarts at 1. One freeze bridges a gap of
    // any length here: with three freezes, day + 3 leaves two. The first run is just a long gap
    // with no freezes.
    const Case cases[] = {
        {"same day changes nothing", day, 4, 9, 1, day * 86400 + 3600, 4, 9, 1, 37},
        {"same day, last second", day, 4, 9, 1, day * 86400 + 86399, 4, 9, 1, 37},
        {"next day extends", day, 4, 9, 1, (day + 1) * 86400, 5, 9, 1, 0},
        {"next day raises the best", day, 9, 9, 0, (day + 1) * 86400 + 5, 10, 10, 0, 0},
        {"a gap with a freeze is bridged", day, 4, 9, 1, (day + 2) * 86400, 5, 9, 0, 0},
        {"a gap without freezes restarts", day, 4, 9, 0, (day + 5) * 86400, 1, 9, 0, 0},
        {"first run ever", 0, 0, 0, 0, day * 86400, 1, 1, 0, 0},
        // Values a file can bring in: the counters stop at their type's range.
        {"a streak at its maximum stays there", day, maxInt32, maxInt32, 0, (day + 1) * 86400,
         maxInt32, maxInt32, 0, 0},
        {"bridged at its maximum", day, maxInt32, maxInt32, 3, (day + 3) * 86400, maxInt32,
         maxInt32, 2, 0},
        {"a last day at its maximum", maxInt64, 4, 9, 0, day * 86400, 1, 9, 0, 0},
    };
    for (const Case& c : cases) {
        ProgressRecord record;
        record.lastActiveDay = c.lastActiveDay;
        record.dayStreak = c.dayStreak;
        record.bestDayStreak = c.bestDayStreak;
        record.freezes = c.freezes;
        // A nonzero count shows whether the day changed: it stays 37 on the same day and goes to 0
        // on the other paths.
        record.handsToday = 37;
        // With the streak at its maximum, a plain increment would be signed overflow, which is
        // undefined. The same holds for adding 1 to a last active day at its maximum, so a
        // comparison for "next day" must avoid that sum.
        record.rollDay(c.nowSeconds);
        EXPECT_EQ(record.dayStreak, c.expectedStreak) << c.label;
        EXPECT_EQ(record.bestDayStreak, c.expectedBest) << c.label;
        EXPECT_EQ(record.freezes, c.expectedFreezes) << c.label;
        // The last active day becomes today on each path, even when the stored one lay in the
        // future.
        EXPECT_EQ(record.lastActiveDay, dayNumber(c.nowSeconds)) << c.label;
        EXPECT_EQ(record.handsToday, c.expectedHandsToday) << c.label;
    }
}

TEST(RollDayTest, ConsecutiveStartsAndTwoStartsOnOneDay) {
    ProgressRecord record;
    // Starting at seven in the morning of day 19000 leaves room for another start an hour later on
    // that same day. Adding 86400 then lands on day 19001.
    const std::int64_t start = 19000 * std::int64_t(86400) + 7 * 3600;
    record.rollDay(start);
    record.rollDay(start + 3600);  // again that day
    EXPECT_EQ(record.dayStreak, 1);
    record.rollDay(start + 86400);
    EXPECT_EQ(record.dayStreak, 2);
    EXPECT_EQ(record.bestDayStreak, 2);
}

TEST(ResetTest, BackToIronKeepingAchievements) {
    ProgressRecord record;
    // The fields get values that differ from their defaults, so one that reset() forgets cannot
    // pass by chance.
    for (std::size_t i = 0; i < ratingSlotCount; ++i) {
        record.setRating(static_cast<RatingSlot>(i), 3000.0f + float(i));
        record.bestStreak[i] = 7;
        record.currentStreak[i] = 3;
    }
    record.dayStreak = 5;
    record.bestDayStreak = 8;
    record.freezes = 2;
    record.lastActiveDay = 20000;
    record.handsToday = 44;
    record.achievements[3] = true;
    record.achievements[17] = true;
    record.newlyUnlocked = {3, 17};

    record.reset();

    const ProgressRecord fresh;
    EXPECT_EQ(record.ratings, fresh.ratings);
    EXPECT_FLOAT_EQ(record.mainRating, 500.0f);
    EXPECT_EQ(record.bestStreak, fresh.bestStreak);
    EXPECT_EQ(record.currentStreak, fresh.currentStreak);
    EXPECT_EQ(record.dayStreak, 0);
    EXPECT_EQ(record.bestDayStreak, 0);
    EXPECT_EQ(record.freezes, 0);
    EXPECT_EQ(record.lastActiveDay, 0);
    EXPECT_EQ(record.handsToday, 0);
    // The pending list is emptied although its flags stay, so rows 3 and 17 remain unlocked
    // without being announced after the reset.
    EXPECT_TRUE(record.newlyUnlocked.empty());
    EXPECT_TRUE(record.achievements[3]);
    EXPECT_TRUE(record.achievements[17]);
    EXPECT_FALSE(record.achievements[4]);
}

// These defaults are also what the reset and invalid-slot tests compare against through a fresh
// record, so a changed default affects them too.
TEST(ProgressRecordTest, DefaultsOfANewRecord) {
    const ProgressRecord record;
    EXPECT_FLOAT_EQ(record.mainRating, 500.0f);
    for (float rating : record.ratings) EXPECT_FLOAT_EQ(rating, 500.0f);
    for (bool flag : record.achievements) EXPECT_FALSE(flag);
    EXPECT_EQ(record.dayStreak, 0);
    EXPECT_EQ(record.lastActiveDay, 0);
}

}  // namespace
}  // namespace rangedrill
