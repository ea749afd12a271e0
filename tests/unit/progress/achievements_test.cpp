/*
 * Pins down when achievement rows unlock and what the work after an answered hand decides. The
 * rule tests feed hand-made figures to checkAchievements, then read both the flags in
 * ProgressRecord and its list of new ids. The bookkeeping tests go one level up: StatsRecord takes
 * an answer, and afterAnswerBookkeeping compares its session hand count with the one kept in
 * AfterAnswerState, runs the check when it differs, and returns the toast and save decision. An
 * answer must therefore be recorded before the bookkeeping runs, and the same state object must be
 * carried from frame to frame.
 */
#include "progress/achievements.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

namespace rangedrill {
namespace {

using Ids = std::vector<std::uint8_t>;

TEST(AchievementCatalogueTest, LookupAndRowsWithoutRule) {
    EXPECT_STREQ(achievement(0).name, "First Steps");
    EXPECT_STREQ(achievement(1).description, "Train 100 hands");
    EXPECT_STREQ(achievement(31).name, "Leak Plugger");
    // An id past the last row yields a placeholder row: its id is noAchievement and its texts are
    // empty strings, not null pointers, so a caller can print them without a check.
    EXPECT_EQ(achievement(32).id, noAchievement);
    EXPECT_STREQ(achievement(32).name, "");
    EXPECT_STREQ(achievement(255).description, "");

    std::set<std::size_t> withoutRule;
    for (std::size_t id = 0; id < achievementCount; ++id) {
        if (!hasUnlockRule(id)) withoutRule.insert(id);
    }
    // Row 19 is a gap inside the rating rows 17 to 22, which is why the rating cases further down
    // step from 18 straight to 20.
    const std::set<std::size_t> expected{19, 23, 24, 25, 26, 27, 28, 29, 30, 31};
    EXPECT_EQ(withoutRule, expected);
    EXPECT_FALSE(hasUnlockRule(32));
}

// The figures one check sees; everything not named is below every threshold.
struct Figures {
    std::uint32_t sessionHands = 0;
    std::int32_t answerRun = 0;
    std::int32_t handsToday = 0;
    std::int32_t dayStreak = 0;
    // 500 lies below 2000, the lowest rating at which a row unlocks, so a default Figures unlocks
    // nothing.
    std::array<float, ratingSlotCount> ratings{500.0f, 500.0f, 500.0f, 500.0f};
};

// Runs one check on a fresh record, so no flag from an earlier call can leak into the result. The
// ids are gathered by scanning the flags in ascending order and then compared with newlyUnlocked,
// which ties the two outputs of the check together for every caller.
Ids unlockedBy(const Figures& figures) {
    ProgressRecord record;
    record.handsToday = figures.handsToday;
    record.dayStreak = figures.dayStreak;
    record.ratings = figures.ratings;
    // The last three arguments are set high on purpose: the rows they would feed have no rule, so
    // they must not add an id to any expected list.
    checkAchievements(record, figures.sessionHands, figures.answerRun, 100.0f, 10.0f, true);
    Ids flagged;
    for (std::uint8_t id = 0; id < achievementCount; ++id) {
        if (isUnlocked(record, id)) flagged.push_back(id);
    }
    EXPECT_EQ(flagged, record.newlyUnlocked) << "every new flag is listed once, ascending";
    return flagged;
}

// A row unlocks when its figure equals the threshold, not just when it exceeds it. For example, 99
// hands give {0} and 100 hands give {0, 1}.
TEST(CheckAchievementsTest, EachThresholdIsInclusive) {
    struct Case {
        const char* label;
        Figures below;
        Figures at;
        Ids unlockedAt;  // what `at` unlocks; `below` unlocks the same minus the last id
    };
    auto hands = [](std::uint32_t n) {
        Figures f;
        f.sessionHands = n;
        return f;
    };
    auto run = [](std::int32_t n) {
        Figures f;
        f.answerRun = n;
        return f;
    };
    auto today = [](std::int32_t n) {
        Figures f;
        f.handsToday = n;
        return f;
    };
    auto days = [](std::int32_t n) {
        Figures f;
        f.dayStreak = n;
        return f;
    };
    auto rating = [](float r) {
        Figures f;
        // One slot is raised while the other three stay at 500. A rating of 5000 here therefore
        // reaches row 21 but not row 22, which needs all four slots.
        f.ratings[2] = r;
        return f;
    };
    const Case cases[] = {
        {"First Steps", hands(0), hands(1), {0}},
        {"Century", hands(99), hands(100), {0, 1}},
        {"Dedicated", hands(499), hands(500), {0, 1, 2}},
        {"Grinder", hands(999), hands(1000), {0, 1, 2, 3}},
        {"Committed", hands(2499), hands(2500), {0, 1, 2, 3, 4}},
        {"Elite Grinder", hands(4999), hands(5000), {0, 1, 2, 3, 4, 5}},
        {"True Grinder", hands(9999), hands(10000), {0, 1, 2, 3, 4, 5, 6}},
        {"Daily Grind", today(99), today(100), {7}},
        {"Intensive", today(249), today(250), {7, 8}},
        {"Marathon", today(499), today(500), {7, 8, 9}},
        {"Warming Up", run(4), run(5), {10}},
        {"Hot Streak", run(9), run(10), {10, 11}},
        {"On Fire", run(24), run(25), {10, 11, 12}},
        {"Unstoppable", run(49), run(50), {10, 11, 12, 13}},
        {"Legendary", run(99), run(100), {10, 11, 12, 13, 14}},
        {"Weekly Warrior", days(6), days(7), {15}},
        {"Monthly Master", days(29), days(30), {15, 16}},
        {"Silver Rank", rating(1999.9f), rating(2000.0f), {17}},
        {"Gold Rank", rating(2999.0f), rating(3000.0f), {17, 18}},
        {"Diamond Rank, never Platinum", rating(3999.0f), rating(4000.0f), {17, 18, 20}},
        {"Master Rank", rating(4999.0f), rating(5000.0f), {17, 18, 20, 21}},
    };
    for (const Case& c : cases) {
        const Ids at = unlockedBy(c.at);
        EXPECT_EQ(at, c.unlockedAt) << c.label;
        // The row under test has the highest id in its list, so dropping the last element gives
        // what the value just below the threshold unlocks. For the first row this leaves an empty
        // list, as 0 hands unlock nothing. A new case must keep its own id last.
        Ids below = c.unlockedAt;
        below.pop_back();
        EXPECT_EQ(unlockedBy(c.below), below) << c.label;
    }
}

// Row 22 depends on the lowest of the four ratings, while row 21 depends on the highest. Lowering
// one slot to 4999 removes 22, and the other three slots still hold 21.
TEST(CheckAchievementsTest, GrandmasterNeedsEveryRatingAtMaster) {
    Figures allMaster;
    allMaster.ratings = {5000.0f, 9999.0f, 5000.0f, 6000.0f};
    EXPECT_EQ(unlockedBy(allMaster), (Ids{17, 18, 20, 21, 22}));
    for (std::size_t slot = 0; slot < ratingSlotCount; ++slot) {
        Figures oneShort = allMaster;
        oneShort.ratings[slot] = 4999.0f;
        EXPECT_EQ(unlockedBy(oneShort), (Ids{17, 18, 20, 21})) << "slot " << slot << " at 4999";
    }
}

TEST(CheckAchievementsTest, TheBestTierComesFromAnyMode) {
    for (std::size_t slot = 0; slot < ratingSlotCount; ++slot) {
        Figures figures;
        figures.ratings[slot] = 2000.0f;
        EXPECT_EQ(unlockedBy(figures), Ids{17}) << "slot " << slot;
    }
}

TEST(CheckAchievementsTest, UnlockedRowsAreNeitherClearedNorListedAgain) {
    ProgressRecord record;
    record.achievements[1] = true;  // from the progress file
    // 150 hands and a run of 12 satisfy rows 0, 1, 10 and 11. Row 1 was already set, so it is left
    // out of the list of new ids.
    checkAchievements(record, 150, 12, 0.0f, 0.0f, false);
    EXPECT_EQ(takeNewlyUnlocked(record), (Ids{0, 10, 11}));
    EXPECT_TRUE(record.newlyUnlocked.empty());

    // All figures are now below their thresholds, yet the flags must survive: a check adds flags
    // and does not take them back.
    checkAchievements(record, 0, 0, 0.0f, 0.0f, false);  // figures fall after a reset
    EXPECT_TRUE(record.newlyUnlocked.empty());
    EXPECT_TRUE(isUnlocked(record, 0));
    EXPECT_TRUE(isUnlocked(record, 11));
    EXPECT_FALSE(isUnlocked(record, 32));
}

TEST(CheckAchievementsTest, RowsWithoutRuleIgnoreTheirFigures) {
    ProgressRecord record;
    checkAchievements(record, 0, 0, 100.0f, 1.0f, true);
    EXPECT_TRUE(record.newlyUnlocked.empty());
}

// The application's state that the bookkeeping runs over, with a fixed session clock.
struct BookkeepingFixture : ::testing::Test {
    // The session start is the clock's epoch instead of the current time, so no result depends on
    // when the test runs.
    StatsRecord stats{std::chrono::steady_clock::time_point{}};
    ProgressRecord progress;
    // Remembers the hand count seen by the previous bookkeeping call, so it has to live as long as
    // the fixture and not be rebuilt per answer.
    AfterAnswerState state;

    // One answered hand as the frame loop sees it, followed by the bookkeeping of that frame.
    AfterAnswerDecision answerAndRun(bool correct, int scenarioId = 7, int bank = 0) {
        // Recording comes first because the bookkeeping notices an answer by the changed hand
        // count. In the reverse order it would react one answer late.
        stats.record(bank, scenarioId, correct, Action::Call, 900.0f);
        return afterAnswerBookkeeping(state, progress, stats);
    }
};

using AfterAnswerTest = BookkeepingFixture;

TEST_F(AfterAnswerTest, TheFirstHandAnnouncesFirstSteps) {
    // A wrong answer is enough, since row 0 counts hands and not correct ones.
    const AfterAnswerDecision decision = answerAndRun(false);
    EXPECT_TRUE(decision.acted);
    EXPECT_EQ(decision.toastAchievement, 0);
    EXPECT_FLOAT_EQ(decision.toastSeconds, 4.0f);
    EXPECT_FALSE(decision.saveAndCheckpoint);
    EXPECT_TRUE(progress.newlyUnlocked.empty()) << "the list is taken";
}

TEST_F(AfterAnswerTest, NothingHappensUntilTheHandCountChanges) {
    answerAndRun(true);
    const AfterAnswerDecision idle = afterAnswerBookkeeping(state, progress, stats);
    EXPECT_FALSE(idle.acted);
    EXPECT_EQ(idle.toastAchievement, noAchievement);
    EXPECT_FALSE(idle.saveAndCheckpoint);

    progress.handsToday = 100;  // reached, but no new hand: not checked yet
    EXPECT_FALSE(afterAnswerBookkeeping(state, progress, stats).acted);
    EXPECT_FALSE(isUnlocked(progress, 7));
    // The daily figure was already at 100, but it takes a second hand to trigger the check that
    // finds it.
    EXPECT_EQ(answerAndRun(true).toastAchievement, 7);
}

TEST_F(AfterAnswerTest, TwoRowsOnTheSameAnswerAnnounceTheLowerId) {
    // Alternating answers keep the run at 1 or less, so row 10 stays locked. The last index, 94,
    // is even and thus wrong. Hands 96 to 99 then build a run of 4, and hand 100 brings both the
    // hundredth hand and a run of 5.
    for (int i = 0; i < 95; ++i) answerAndRun(i % 2 == 1);  // ends wrong: run 0
    EXPECT_TRUE(isUnlocked(progress, 0));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(answerAndRun(true).toastAchievement, noAchievement) << "hand " << 96 + i;
    }
    const AfterAnswerDecision hundredth = answerAndRun(true);
    EXPECT_TRUE(isUnlocked(progress, 1));
    EXPECT_TRUE(isUnlocked(progress, 10));
    EXPECT_EQ(hundredth.toastAchievement, 1) << "only Century is announced";
    EXPECT_TRUE(hundredth.saveAndCheckpoint);
    // The row that lost the toast keeps its flag, but its announcement is dropped: the list was
    // emptied together with the winner.
    EXPECT_EQ(answerAndRun(true).toastAchievement, noAchievement) << "Warming Up is not queued";
}

TEST_F(AfterAnswerTest, SavesOnEveryTenthHand) {
    std::vector<std::uint32_t> saves;
    for (int i = 1; i <= 35; ++i) {
        if (answerAndRun(true).saveAndCheckpoint) saves.push_back(stats.sessionHands());
    }
    EXPECT_EQ(saves, (std::vector<std::uint32_t>{10, 20, 30}));
}

// Checks that the save looks for a crossed multiple of ten and not for a count that is exactly
// one. Going from 9 to 11 skips 10, yet must still save.
TEST_F(AfterAnswerTest, TwoAnswersInOneFrameAreCheckedOnce) {
    for (int i = 0; i < 9; ++i) answerAndRun(true);
    stats.record(0, 7, true, Action::Call, 900.0f);  // both tables answered this frame
    // Bank 1 has a run of 1 after this and bank 0 has 10. The longer run is what the check sees,
    // hence row 11.
    stats.record(1, 26, true, Action::Call, 900.0f);
    const AfterAnswerDecision decision = afterAnswerBookkeeping(state, progress, stats);
    EXPECT_TRUE(decision.acted);
    EXPECT_EQ(decision.toastAchievement, 11) << "bank 0 reached a run of 10";
    EXPECT_TRUE(decision.saveAndCheckpoint)
        << "9 -> 11 in one frame passes the tenth hand: it saves";
    EXPECT_EQ(state.lastSeenSessionHands, 11u);
}

TEST_F(AfterAnswerTest, AfterAStatisticsResetNothingIsAnnouncedAgain) {
    // Twelve correct answers unlock rows 0, 10 and 11, which progress.reset() keeps.
    for (int i = 0; i < 12; ++i) answerAndRun(true);
    stats.reset(std::chrono::steady_clock::time_point{});
    progress.reset();
    const AfterAnswerDecision afterReset = afterAnswerBookkeeping(state, progress, stats);
    EXPECT_TRUE(afterReset.acted) << "the hand count changed (to 0)";
    EXPECT_EQ(afterReset.toastAchievement, noAchievement);
    const AfterAnswerDecision first = answerAndRun(true);
    EXPECT_EQ(first.toastAchievement, noAchievement) << "First Steps stays unlocked, unannounced";
    EXPECT_TRUE(isUnlocked(progress, 10));
    EXPECT_TRUE(isUnlocked(progress, 11));
}

// "Reset All Stats" puts the session's count back to 0 and removes the statistics files; the
// frame after it must not take that 0 for a tenth hand and write them back. Only answered hands
// save, the first time on the tenth hand after the reset.
TEST_F(AfterAnswerTest, AResetIsNoTenthHand) {
    // The three counts reach 0 in different ways: 12 has passed a multiple of ten, 20 is one, and
    // 5 has not reached the first.
    for (const int before : {12, 20, 5}) {
        stats.reset(std::chrono::steady_clock::time_point{});
        // Clears the count remembered from the previous round, so each round starts from zero
        // hands like a new session.
        state = AfterAnswerState{};
        for (int i = 0; i < before; ++i) answerAndRun(true);
        stats.reset(std::chrono::steady_clock::time_point{});
        progress.reset();
        EXPECT_FALSE(afterAnswerBookkeeping(state, progress, stats).saveAndCheckpoint)
            << "reset after " << before << " hands";
        // The remembered count has to follow the reset down to 0. The next save then falls on hand
        // 10, counted from the reset.
        EXPECT_EQ(state.lastSeenSessionHands, 0u);
        std::vector<std::uint32_t> saves;
        for (int i = 1; i <= 12; ++i) {
            if (answerAndRun(true).saveAndCheckpoint) saves.push_back(stats.sessionHands());
        }
        EXPECT_EQ(saves, (std::vector<std::uint32_t>{10})) << "reset after " << before << " hands";
    }
}

TEST(AllTypesPlayedTest, NeedsRaiseFirstInCallThreeBetAndCallSqueeze) {
    struct Case {
        const char* label;
        std::vector<std::pair<int, int>> bankAndScenario;
        bool expected;
    };
    // A type may be met by different scenario ids and from either bank, as the third case shows.
    // Ids 25 and 26 do not meet the first two types, and 68 is outside the valid range.
    const Case cases[] = {
        {"nothing played", {}, false},
        {"the three types in six-max", {{0, 0}, {0, 7}, {0, 21}}, true},
        {"the three types across banks and depths", {{1, 27}, {0, 66}, {1, 24}}, true},
        {"no squeeze spot", {{0, 0}, {0, 7}, {0, 15}}, false},
        {"heads-up types do not stand in", {{1, 25}, {1, 26}, {0, 21}}, false},
        {"out-of-range ids count for nothing", {{0, 0}, {0, 7}, {0, 68}}, false},
    };
    for (const Case& c : cases) {
        StatsRecord stats{std::chrono::steady_clock::time_point{}};
        // Each answer is a wrong fold, so a true result shows that having played a type counts,
        // not having played it well.
        for (auto [bank, id] : c.bankAndScenario) stats.record(bank, id, false, Action::Fold, 1.0f);
        EXPECT_EQ(allTypesPlayed(stats), c.expected) << c.label;
    }
}

}  // namespace
}  // namespace rangedrill
