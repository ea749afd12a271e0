// Dealing, grading and the remembered hands of one training table, over small rank tables built
// here. Statistical checks use fixed seeds and state their tolerances.

#include <gtest/gtest.h>

#include <limits>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "training/training_table.h"
#include "training_fixture.h"

namespace rangedrill {
namespace {

using fixture::kThreeAces;
using fixture::makeRankTable;
using fixture::ManualClock;
using fixture::RankRow;
using fixture::uniformRows;

// A table over `rows` with a fixed seed and a hand-driven clock.
struct TableFixture {
    // clock.clock() hands the table a closure that shares the counter of `clock`, so a later
    // advanceMs or set on the fixture moves the time the table reads without any further call to
    // the table.
    explicit TableFixture(const std::vector<RankRow>& rows, std::uint32_t seed = 12345)
        : rankTable(makeRankTable(rows)), table(*rankTable, stats, clock.clock(), seed) {}

    // Deals as the slot does: targeting off first.
    DealtHand dealPlain() {
        // Probability 0 makes the class draws uniform, which the share and mean checks on dealt
        // hands count on. Setting it before each deal keeps a test from depending on whatever
        // value an earlier call left behind.
        table.setTargetingProbability(0.0f);
        return table.deal();
    }

    // The order of these four members matters. They initialise from top to bottom, and `table` is
    // built from the clock, the rank table and the statistics, so it has to stay last; moved up,
    // it would be handed members that do not exist yet. Destruction runs the other way, so the
    // table goes first.
    ManualClock clock;
    std::unique_ptr<HandRankTable> rankTable;
    StatsRecord stats;
    TrainingTable table;
};

// ---- Samplers -------------------------------------------------------------------------------

TEST(TrainingTableDraws, AtOrBelowNeverExceedsTheLimitAndReachesBothEnds) {
    TableFixture f(uniformRows(1000));  // percentiles 0.1, 0.2, ..., 100
    for (float p : {0.0f, 1.0f}) {
        // 30 and 100 are themselves classes, so they test that the limit is included. 55.55 lies
        // between the classes 55.5 and 55.6: the highest draw has to stop at 55.5, which is 0.05
        // under the limit and within the 0.15 allowed below.
        for (float limit : {30.0f, 55.55f, 100.0f}) {
            // Both start values lie outside the scale of 0 to 100, so the first draw replaces
            // them.
            float lowest = 101.0f;
            float highest = -1.0f;
            for (int i = 0; i < 3000; ++i) {
                const float x = f.table.drawAtOrBelow(limit, p).percentile;
                ASSERT_LE(x, limit) << "limit " << limit << " p " << p;
                lowest = std::min(lowest, x);
                highest = std::max(highest, x);
            }
            // Uniform draws cover the range; targeted ones pile up just under the limit.
            EXPECT_NEAR(highest, limit, 0.15f) << "limit " << limit << " p " << p;
            // Nine classes, 0.1 to 0.9, lie under 1. Even at limit 100 a uniform draw hits one of
            // them with chance 0.009, about 27 times in 3000 draws. A targeted run gives no such
            // promise, so its lower end is not checked.
            if (p == 0.0f) {
                EXPECT_LT(lowest, 1.0f) << "limit " << limit;
            }
        }
    }
}

TEST(TrainingTableDraws, AtOrBelowALimitUnderTheStrongestClassGivesTheStrongest) {
    // No class satisfies a limit of 1, since the strongest sits at 5. This is the one case where
    // the draw may return a percentile above its limit: it falls back to the first class, with
    // targeting on or off.
    TableFixture f({{"[KQ][JT][98]", 5.0f}, {"[AK][QJ][T9]", 10.0f}});
    EXPECT_FLOAT_EQ(f.table.drawAtOrBelow(1.0f, 0.0f).percentile, 5.0f);
    EXPECT_FLOAT_EQ(f.table.drawAtOrBelow(1.0f, 1.0f).percentile, 5.0f);
}

TEST(TrainingTableDraws, AboveAlwaysExceedsTheLimitAndEndsOnTheWeakestClass) {
    TableFixture f(uniformRows(1000));
    std::set<float> seen;
    for (int i = 0; i < 3000; ++i) {
        const float x = f.table.drawAbove(30.0f).percentile;
        // 30.0 is a class of this table, so the strict comparison also shows that the limit itself
        // is excluded.
        ASSERT_GT(x, 30.0f);
        seen.insert(x);
    }
    // The set is ordered, so its first and last elements are the lowest and highest draw. Of the
    // 700 classes above 30, nine lie under 31 and ten above 99; 3000 draws should meet both groups
    // many times.
    EXPECT_LT(*seen.begin(), 31.0f);
    EXPECT_GT(*seen.rbegin(), 99.0f);
    EXPECT_FLOAT_EQ(f.table.drawAbove(100.0f).percentile, 100.0f);  // nothing above: the last
}

TEST(TrainingTableDraws, AboveStartsNearLimitPlusATenthAndMaySkipCloserClasses) {
    // nearestRank(30.1) is the class at 30.08, so the class at 30.02 is never drawn.
    TableFixture f({{"[KQ][JT][98]", 10.0f},
                    {"[AK][QJ][T9]", 30.02f},
                    {"[AKQ]JT9", 30.08f},
                    {"[KQJ][T98]", 30.2f}});
    std::map<float, int> counts;
    for (int i = 0; i < 600; ++i) ++counts[f.table.drawAbove(30.0f).percentile];
    EXPECT_EQ(counts.count(30.02f), 0u);
    // Two classes remain, so an even split gives 300 each with a standard deviation of about 12.
    // The bound of 200 is far below that, yet it would catch a draw that strongly favours one of
    // the two.
    EXPECT_GT(counts[30.08f], 200);
    EXPECT_GT(counts[30.2f], 200);
}

TEST(TrainingTableDraws, NearFollowsTheTargetOnlyWhenTargeting) {
    TableFixture f(uniformRows(1000));
    // Mean of 2000 draws: standard error 5 / sqrt(2000) = 0.11 when targeted, about 0.65 when
    // uniform; tolerances are several standard errors.
    auto meanOf = [&](float target, float p) {
        double sum = 0.0;
        for (int i = 0; i < 2000; ++i) sum += f.table.drawNear(target, p).percentile;
        return sum / 2000.0;
    };
    EXPECT_NEAR(meanOf(40.0f, 1.0f), 40.0, 0.5);
    // Target 10 is only two spreads of 5 above the bottom of the scale, so whatever happens to
    // draws that would land below 0 must not shift the mean by more than 0.5.
    EXPECT_NEAR(meanOf(10.0f, 1.0f), 10.0, 0.5);
    // With targeting off the target 40 has no influence: the mean is that of all classes, 50.05
    // for 0.1 to 100. The tolerance of 3 is more than four standard errors of 0.65.
    EXPECT_NEAR(meanOf(40.0f, 0.0f), 50.0, 3.0);
    // Clamped to the scale: a target beyond 100 still yields classes.
    for (int i = 0; i < 200; ++i) ASSERT_GT(f.table.drawNear(120.0f, 1.0f).percentile, 90.0f);
}

TEST(TrainingTableDraws, EmptyRankTableYieldsTheEmptyClass) {
    // With no rows there is nothing to index, so each of the three draws has to return a default
    // class, recognisable by its empty notation.
    TableFixture f(std::vector<RankRow>{});
    EXPECT_TRUE(f.table.drawNear(10.0f, 0.5f).notation.empty());
    EXPECT_TRUE(f.table.drawAtOrBelow(10.0f, 0.5f).notation.empty());
    EXPECT_TRUE(f.table.drawAbove(10.0f).notation.empty());
}

TEST(TrainingTableDraws, UniformIntegersAreInRangeAndUnbiased) {
    // The number generators need no classes, so an empty rank table is enough here.
    TableFixture f(std::vector<RankRow>{});
    std::array<int, 7> counts{};
    for (int i = 0; i < 70000; ++i) {
        const std::uint32_t v = f.table.uniformBelow(7);
        // This has to stay an ASSERT placed before the increment: a value of 7 or more would
        // otherwise write past the end of `counts`.
        ASSERT_LT(v, 7u);
        ++counts[v];
    }
    // Expected 10000 each, standard deviation about 93.
    for (int c : counts) EXPECT_NEAR(c, 10000, 500);
    for (int i = 0; i < 1000; ++i) {
        const float u = f.table.uniformFraction();
        ASSERT_GE(u, 0.0f);
        // 1 itself is excluded. A fraction of exactly 1 scaled by a count n would give index n,
        // one past the last element.
        ASSERT_LT(u, 1.0f);
    }
}

// ---- Choosing the scenario -------------------------------------------------------------------

std::map<int, int> chooseMany(TrainingTable& table, int n = 4000) {
    // Choosing a scenario does not need a deal, so this loop leaves the table without a hand. Ids
    // that never came up have no key in the map, which lets callers read counts.size() as the
    // number of distinct scenarios chosen.
    std::map<int, int> counts;
    for (int i = 0; i < n; ++i) ++counts[table.chooseScenario()];
    return counts;
}

TEST(TrainingTableScenario, NormalRotationFollowsModeAndDepth) {
    struct Case {
        GameMode mode;
        StackDepth depth;
    };
    for (const Case c :
         {Case{GameMode::SixMax, StackDepth::Deep100}, Case{GameMode::SixMax, StackDepth::Short50},
          Case{GameMode::SixMax, StackDepth::Ante}, Case{GameMode::HeadsUp, StackDepth::Deep100}}) {
        TableFixture f(uniformRows(50));
        f.table.setGameMode(c.mode);
        f.table.setStackDepth(c.depth);
        const std::vector<int> rotation = scenariosForMode(c.mode, c.depth);
        const auto counts = chooseMany(f.table);
        std::set<int> chosen;
        for (const auto& [id, n] : counts) chosen.insert(id);
        // Comparing whole sets works in both directions: a stray id fails, and so does a rotation
        // id that was never chosen. With a rotation of 20 ids, 4000 choices give each about 200
        // hits, so a miss is no accident.
        EXPECT_EQ(chosen, std::set<int>(rotation.begin(), rotation.end()))
            << "mode " << int(c.mode) << " depth " << int(c.depth);
    }
}

TEST(TrainingTableScenario, HeadsUpSelectionIsIgnoredInSixMax) {
    TableFixture f(uniformRows(50));
    // selectOnly followed by toggleScenario leaves the set {25, 26}, both heads-up scenarios.
    // Nothing in it can be dealt in 6-Max, so the table has to fall back to the rotation instead
    // of running out of choices.
    f.table.selectOnly(25);
    f.table.toggleScenario(26);
    const std::vector<int> rotation = scenariosForMode(GameMode::SixMax, StackDepth::Deep100);
    for (const auto& [id, n] : chooseMany(f.table)) {
        EXPECT_TRUE(std::find(rotation.begin(), rotation.end(), id) != rotation.end()) << id;
    }
}

TEST(TrainingTableScenario, SelectionMayDealOtherDepthsAndSpotsOutOfRotation) {
    TableFixture f(uniformRows(50));
    // 5 is out of rotation, 47 belongs to the ante depth, 25 is heads-up (ignored in 6-Max).
    f.table.toggleScenario(5);
    f.table.toggleScenario(47);
    f.table.toggleScenario(25);
    const auto counts = chooseMany(f.table, 2000);
    // Two keys mean that 25 never came up, although it is in the set. The remaining two share 2000
    // choices evenly, 1000 each with a standard deviation of about 22, so the tolerance of 150 is
    // more than six of them.
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_NEAR(counts.at(5), 1000, 150);
    EXPECT_NEAR(counts.at(47), 1000, 150);

    // Dealt hands carry the selected scenario.
    for (int i = 0; i < 50; ++i) {
        const int id = f.dealPlain().scenarioId;
        EXPECT_TRUE(id == 5 || id == 47) << id;
    }
}

TEST(TrainingTableScenario, NoneSelectedWithAnEmptySetDealsTheRotation) {
    TableFixture f(uniformRows(50));
    // The none-selected flag governs what isSelected reports, but with an empty set it does not
    // stop the dealing: a scenario still has to be chosen, and it comes from the rotation.
    f.table.selectNone();
    const auto counts = chooseMany(f.table);
    EXPECT_EQ(counts.size(), scenariosForMode(GameMode::SixMax, StackDepth::Deep100).size());
}

TEST(TrainingTableScenario, AnUnknownModeFallsBackToAnyScenario) {
    TableFixture f(uniformRows(50));
    // The cast produces a value that is not a known mode. There are 68 scenarios, ids 0 to 67, so
    // 6800 choices give each about 100 hits and a missing id points to a real gap in the fallback.
    f.table.setGameMode(static_cast<GameMode>(7));
    const auto counts = chooseMany(f.table, 6800);
    EXPECT_EQ(counts.size(), scenarioCount);
}

// ---- Fresh deals --------------------------------------------------------------------------------

struct ShareCase {
    int scenarioId;
    // The mode has to suit the scenario. A selected heads-up id is ignored on a 6-Max table, so a
    // mismatched row would be dealt other scenarios and fail on the id check.
    GameMode mode;
    double inRangeShare;  // expected share of dealt classes at or below the play threshold
    Action outOfRange;    // what a class above the play threshold is recommended
};

TEST(TrainingTableDeal, ShareOfOutOfRangeHandsIsTheScaleAboveThePlayThreshold) {
    // Uniform table of 1000 classes. 10000 deals: the standard deviation of a share is at most
    // 0.005; tolerance 0.02. One row per scenario type.
    const ShareCase cases[] = {
        {0, GameMode::SixMax, 0.182, Action::Fold},   // 0 "UTG", three-aces branch, none here
        {4, GameMode::SixMax, 0.377, Action::Fold},   // 0 "SB", wide threshold 0
        {7, GameMode::SixMax, 0.30, Action::Fold},    // 1 "BB vs UTG", P 30: 70 % out of range
        {15, GameMode::SixMax, 0.24, Action::Fold},   // 1 mixed "BTN vs UTG", P 24
        {21, GameMode::SixMax, 0.148, Action::Fold},  // 2 "BTN vs UTG+CO", P 14.8
        {23, GameMode::SixMax, 0.387, Action::Fold},  // 2 "BB vs CO+BTN", P 38.7
        // 3 "BB Iso", P 43: the big blind facing a limp checks what it does not raise, for free.
        {6, GameMode::SixMax, 0.43, Action::Check},
        {25, GameMode::HeadsUp, 0.773, Action::Fold},  // 4 "HU SB", P 77.3
        {26, GameMode::HeadsUp, 0.637, Action::Fold},  // 5 "HU BB vs SB"
        {5, GameMode::SixMax, 0.55, Action::Fold},     // 6 "SB Limp", P 55, A 38.2
    };
    std::set<ScenarioType> types;
    for (const ShareCase& c : cases) {
        TableFixture f(uniformRows(1000), 777);
        // Changing the mode empties the selection, so this call has to come before selectOnly. The
        // other way round the table would deal the whole rotation.
        f.table.setGameMode(c.mode);
        f.table.selectOnly(c.scenarioId);
        const ScenarioDef& s = scenario(c.scenarioId);
        types.insert(s.type);
        int inRange = 0;
        // Summed to check the mean as well as the share. For scenario 7 about 3000 hands fall in
        // range with mean 15 and standard error 8.66 / sqrt(3000) = 0.16, so the tolerance of 1.5
        // is wide.
        double inRangeSum = 0.0;
        const int deals = 10000;
        for (int i = 0; i < deals; ++i) {
            // In-range hands are left unanswered on purpose; the next deal simply replaces them.
            const DealtHand hand = f.dealPlain();
            ASSERT_EQ(hand.scenarioId, c.scenarioId);
            // The action is worked out again from the dealt percentile and three-aces flag, so a
            // hand whose stored fields contradict each other fails here, before the comparison
            // with the table above.
            ASSERT_EQ(hand.recommended, recommendedAction(s, hand.percentile, hand.isAAA));
            if (hand.percentile <= s.playThreshold) {
                ++inRange;
                inRangeSum += hand.percentile;
                ASSERT_NE(hand.recommended, c.outOfRange) << "scenario " << c.scenarioId;
            } else {
                ASSERT_EQ(hand.recommended, c.outOfRange) << "scenario " << c.scenarioId;
                // Answered with the recommendation, an out-of-range hand is graded correct.
                f.table.answer(hand.recommended);
                // Index 0 is the newest remembered answer, the one given on the line before.
                ASSERT_TRUE(f.table.recentCorrect(0)) << "scenario " << c.scenarioId;
            }
        }
        const double share = double(inRange) / deals;
        EXPECT_NEAR(share, c.inRangeShare, 0.02) << "scenario " << c.scenarioId;
        // Within the range the class is uniform: its mean lies at half the threshold.
        EXPECT_NEAR(inRangeSum / inRange, s.playThreshold / 2.0, 1.5)
            << "scenario " << c.scenarioId;
    }
    EXPECT_EQ(types.size(), scenarioTypeCount) << "a scenario type without a row";
}

TEST(TrainingTableDeal, ThreeAcesClassWithinTheWideThresholdIsARaise) {
    // "UTG": P 18.2, W 57.7.
    {
        TableFixture f({{kThreeAces, 40.0f}});
        // A single-class table leaves the dealer no choice, so each deal carries percentile 40.
        // That is above the play threshold 18.2 but under the wide threshold 57.7, so the raise
        // can come only from the three-aces rule.
        f.table.selectOnly(0);
        for (int i = 0; i < 20; ++i) {
            const DealtHand hand = f.dealPlain();
            EXPECT_TRUE(hand.isAAA);
            EXPECT_EQ(hand.recommended, Action::Raise);
        }
    }
    {
        // Without three aces the same percentile is an out-of-range deal: a fold.
        TableFixture f({{"[KQ][JT][98]", 40.0f}});
        f.table.selectOnly(0);
        for (int i = 0; i < 20; ++i) {
            const DealtHand hand = f.dealPlain();
            EXPECT_FALSE(hand.isAAA);
            EXPECT_EQ(hand.recommended, Action::Fold);
        }
    }
    {
        // Three aces beyond the wide threshold fold too.
        TableFixture f({{kThreeAces, 60.0f}});
        f.table.selectOnly(0);
        // 60 lies above 57.7 as well as 18.2, so neither threshold lets the hand in. One deal
        // settles it because the table holds a single class.
        EXPECT_EQ(f.dealPlain().recommended, Action::Fold);
    }
}

TEST(TrainingTableDeal, ThreeAcesBranchDrawsOverTheWholeScale) {
    // Half the first draws hit the three-aces class (dealt); the other half are out of range and
    // redrawn above 18.2 among both classes: three-aces share 0.75. 4000 deals: standard
    // deviation 0.007; tolerance 0.03.
    TableFixture f({{kThreeAces, 40.0f}, {"[KQ][JT][98]", 40.0f}}, 99);
    f.table.selectOnly(0);
    int aaa = 0;
    for (int i = 0; i < 4000; ++i) {
        const DealtHand hand = f.dealPlain();
        // Both classes sit at percentile 40, so the three-aces flag alone decides between raise
        // and fold.
        EXPECT_EQ(hand.recommended, hand.isAAA ? Action::Raise : Action::Fold);
        aaa += hand.isAAA ? 1 : 0;
    }
    // The share is 0.5 from the first draw plus 0.5 x 0.5 from the redraw, 0.75 in total. Leaving
    // three-aces classes out of the redraw would give 0.5, far outside the tolerance.
    EXPECT_NEAR(aaa / 4000.0, 0.75, 0.03);
}

TEST(TrainingTableDeal, ClassAtExactlyThePlayThresholdIsInsideTheRange) {
    // "BB vs UTG": A 2.8, P 30.
    TableFixture f({{"[KQ][JT][98]", 10.0f}, {"[AK][QJ][T9]", 30.0f}, {"[AKQ]JT9", 50.0f}});
    f.table.selectOnly(7);
    int atThreshold = 0;
    for (int i = 0; i < 400; ++i) {
        const DealtHand hand = f.dealPlain();
        // Exact float comparison works here because 30 has an exact float representation and the
        // row was written with that very value.
        if (hand.percentile == 30.0f) {
            ++atThreshold;
            EXPECT_EQ(hand.recommended, Action::Call);
        }
        // These two draws pin the same boundary from both sides: a class at exactly the limit
        // belongs to drawAtOrBelow and never to drawAbove. Were it in both, out-of-range deals
        // could hand out a class that is in range.
        EXPECT_NE(f.table.drawAbove(30.0f).percentile, 30.0f);
        EXPECT_LE(f.table.drawAtOrBelow(30.0f, 0.0f).percentile, 30.0f);
        f.table.answer(Action::Fold);
    }
    // Where 60 comes from: 0.30 of the deals are in range and two classes, 10 and 30, share them,
    // so 0.15 x 400 = 60. The standard deviation is about 7, which puts 25 nearly five of them
    // lower.
    EXPECT_GT(atThreshold, 25);  // expected 60 of 400

    // Answered Call it is correct, graded against the threshold 30 at distance 0.
    for (int i = 0; i < 400; ++i) {
        // The break leaves the boundary hand on the table unanswered, ready for the Call below.
        // Answering first would use it up.
        if (f.dealPlain().percentile == 30.0f) break;
        f.table.answer(Action::Fold);
    }
    // Stops the test if 400 deals passed without the boundary class, since the grading checks
    // below would then describe some other hand.
    ASSERT_EQ(f.table.current().percentile, 30.0f);
    const GradeResult result = f.table.answer(Action::Call);
    EXPECT_TRUE(result.correct);
    EXPECT_FLOAT_EQ(result.threshold, 30.0f);
    EXPECT_FLOAT_EQ(result.distance, 0.0f);
}

TEST(TrainingTableDeal, CardsAreTheDealtClassSortedWhenAskedAndStampedNow) {
    TableFixture f(uniformRows(100));
    for (bool sort : {false, true}) {
        f.table.setSortCards(sort);
        for (int i = 0; i < 30; ++i) {
            const DealtHand hand = f.dealPlain();
            ASSERT_NE(hand.entry, nullptr);
            EXPECT_EQ(hand.sorted, sort);
            EXPECT_EQ(hand.scenario, &scenario(hand.scenarioId));
            // Multisets, because a class can hold a rank more than once: "[AK][AQ][JT]" has two
            // aces. Plain sets would not notice a dealt hand that lost one of them.
            std::multiset<Rank> dealtRanks, classRanks;
            for (const Card& card : hand.cards) dealtRanks.insert(card.rank);
            for (Rank r : *parseRanks(hand.entry->notation)) classRanks.insert(r);
            EXPECT_EQ(dealtRanks, classRanks) << hand.entry->notation;
            // Nothing is checked about the order when sorting is off, since an unsorted hand may
            // come out in sorted order by chance.
            if (sort) {
                EXPECT_EQ(hand.cards, sortHand(hand.cards));
            }
            EXPECT_TRUE(f.table.awaitingAnswer());
            EXPECT_FALSE(f.table.replaying());
            EXPECT_FLOAT_EQ(f.table.elapsedMs(), 0.0f);
            // Moving the clock after the checks makes the zero elapsed time meaningful on the next
            // pass: it holds only if the new deal took a fresh time stamp.
            f.clock.advanceMs(5);
        }
    }
}

// ---- Answering --------------------------------------------------------------------------------

TEST(TrainingTableAnswer, GradesRecordsOnceAndASecondAnswerIsEmpty) {
    TableFixture f(uniformRows(100));
    f.table.selectOnly(7);
    const DealtHand hand = f.dealPlain();
    // This is 1,234,567 whole microseconds, and the last 891 ns are dropped, giving 1234.567 ms.
    // Rounding up to 1234.568 would be about eight float steps away, more than the four
    // EXPECT_FLOAT_EQ accepts, so the check tells cutting from rounding.
    f.clock.advanceNs(1'234'567'891);
    const GradeResult first = f.table.answer(hand.recommended);
    EXPECT_TRUE(first.correct);
    EXPECT_EQ(first.action, hand.recommended);
    EXPECT_EQ(first.recommended, hand.recommended);
    EXPECT_EQ(first.scenarioId, 7);
    EXPECT_FLOAT_EQ(first.percentile, hand.percentile);
    EXPECT_FLOAT_EQ(first.threshold, 30.0f);
    EXPECT_FLOAT_EQ(first.distance, std::abs(hand.percentile - 30.0f));
    EXPECT_FLOAT_EQ(first.responseMs, 1234.567f);  // microsecond resolution
    EXPECT_EQ(first.notation, hand.entry->notation);
    EXPECT_FALSE(f.table.awaitingAnswer());
    EXPECT_EQ(f.stats.sessionHands(), 1u);
    EXPECT_EQ(f.stats.sessionCorrect(), 1u);
    EXPECT_EQ(f.stats.scenarioTotals(7).hands, 1u);
    EXPECT_EQ(f.table.recentCount(), 1u);

    // The first answer closed the hand, so this one has nothing to grade. The result keeps the
    // action passed in and leaves the other fields at their defaults; Fold below is such a default
    // and not advice for the hand.
    const GradeResult second = f.table.answer(Action::Call);
    EXPECT_FALSE(second.correct);
    EXPECT_EQ(second.action, Action::Call);
    EXPECT_EQ(second.recommended, Action::Fold);
    EXPECT_EQ(second.percentile, 0.0f);
    EXPECT_EQ(second.threshold, 0.0f);
    EXPECT_EQ(second.distance, 0.0f);
    EXPECT_EQ(second.responseMs, 0.0f);
    // 0 is also the id of a real scenario, so an empty result cannot be told from a graded one by
    // its id.
    EXPECT_EQ(second.scenarioId, 0);
    EXPECT_TRUE(second.notation.empty());
    EXPECT_FALSE(second.isAAA);
    EXPECT_EQ(f.stats.sessionHands(), 1u);
    EXPECT_EQ(f.table.recentCount(), 1u);
}

TEST(TrainingTableAnswer, AnswerBeforeAnyDealRecordsNothing) {
    TableFixture f(uniformRows(100));
    EXPECT_FALSE(f.table.answer(Action::Raise).correct);
    EXPECT_EQ(f.stats.sessionHands(), 0u);
    EXPECT_EQ(f.table.recentCount(), 0u);
}

TEST(TrainingTableAnswer, ElapsedTimeExcludesPausedTime) {
    TableFixture f(uniformRows(100));
    f.dealPlain();
    f.clock.advanceMs(2500);
    EXPECT_FLOAT_EQ(f.table.elapsedMs(), 2500.0f);
    // Pauses are given in milliseconds and add up: 2500 - 1000 = 1500, then 1500 - 0.25 = 1499.75.
    // The quarter shows that fractions of a millisecond survive, and the answer reports the same
    // net time.
    f.table.pauseClock(1000.0f);
    EXPECT_FLOAT_EQ(f.table.elapsedMs(), 1500.0f);
    f.table.pauseClock(0.25f);
    EXPECT_FLOAT_EQ(f.table.elapsedMs(), 1499.75f);
    EXPECT_FLOAT_EQ(f.table.answer(Action::Fold).responseMs, 1499.75f);
}

TEST(TrainingTableRecent, TheTwentyFirstAnswerPushesTheOldestOut) {
    TableFixture f(uniformRows(200));
    std::vector<DealtHand> dealt;
    std::vector<bool> correct;
    for (int i = 0; i < 21; ++i) {
        const DealtHand hand = f.dealPlain();
        // Alternate right and wrong answers so the result bits are checked too.
        const Action right = hand.recommended;
        // Picks an action that differs from the recommendation in either case: Squeeze when Fold
        // is right, Fold otherwise.
        const Action wrong = right == Action::Fold ? Action::Squeeze : Action::Fold;
        // Hands 0, 3, 6 and so on up to 18 get the wrong action, the others the recommended one.
        const Action given = i % 3 == 0 ? wrong : right;
        // The grader's own verdict is stored, so the later comparison tests the remembering and
        // not the grading.
        correct.push_back(f.table.answer(given).correct);
        dealt.push_back(hand);
    }
    ASSERT_EQ(f.table.recentCount(), 20u);
    // With 20 hands kept, the valid indexes are 0 to 19. One past the oldest yields a null pointer
    // and false rather than wrapping round to the newest.
    EXPECT_EQ(f.table.recentHand(20), nullptr);
    EXPECT_FALSE(f.table.recentCorrect(20));
    for (std::size_t n = 0; n < 20; ++n) {
        // Index 0 maps to dealt[20], the last hand, and index 19 to dealt[1].
        const DealtHand& expected = dealt[20 - n];  // newest first; dealt[0] fell out
        ASSERT_NE(f.table.recentHand(n), nullptr);
        EXPECT_EQ(f.table.recentHand(n)->cards, expected.cards) << n;
        EXPECT_EQ(f.table.recentHand(n)->scenarioId, expected.scenarioId) << n;
        EXPECT_EQ(f.table.recentCorrect(n), correct[20 - n]) << n;
    }
}

TEST(TrainingTableRecent, RestoreOnAnEmptyListChangesNothing) {
    TableFixture f(uniformRows(100));
    // A dealt hand joins the remembered ones when it is answered, so with this one still open the
    // list is empty and index 0 is already out of range.
    const DealtHand hand = f.dealPlain();
    f.clock.advanceMs(700);
    EXPECT_FALSE(f.table.restoreRecent(0));
    EXPECT_EQ(f.table.current().cards, hand.cards);
    EXPECT_EQ(f.table.current().scenarioId, hand.scenarioId);
    EXPECT_TRUE(f.table.awaitingAnswer());
    EXPECT_FALSE(f.table.replaying());
    EXPECT_FLOAT_EQ(f.table.elapsedMs(), 700.0f);  // the deal time was not stamped again
}

TEST(TrainingTableRecent, RestoredHandIsAReplayThatRecordsNothing) {
    TableFixture f(uniformRows(100));
    const DealtHand first = f.dealPlain();
    f.table.answer(Action::Fold);
    f.dealPlain();
    f.table.answer(Action::Fold);
    ASSERT_EQ(f.stats.sessionHands(), 2u);

    EXPECT_FALSE(f.table.restoreRecent(2));
    // Time has to pass between the last answer and the restore; otherwise the zero elapsed time
    // checked below would hold even if the restored hand kept an old time stamp.
    f.clock.advanceMs(300);
    // Index 1 is the second newest, which is the first of the two hands. The earlier attempt with
    // index 2 was one past the end and is refused.
    ASSERT_TRUE(f.table.restoreRecent(1));
    EXPECT_EQ(f.table.current().cards, first.cards);
    EXPECT_EQ(f.table.current().entry, first.entry);
    EXPECT_TRUE(f.table.awaitingAnswer());
    EXPECT_TRUE(f.table.replaying());
    EXPECT_FLOAT_EQ(f.table.elapsedMs(), 0.0f);
    // The hand was answered Fold the first time. It is graded anew here, yet the session total and
    // the list of recent hands both stay at two.
    const GradeResult result = f.table.answer(first.recommended);
    EXPECT_TRUE(result.correct);
    EXPECT_EQ(result.notation, first.entry->notation);
    EXPECT_EQ(f.stats.sessionHands(), 2u);
    EXPECT_EQ(f.table.recentCount(), 2u);
}

// ---- Selection ----------------------------------------------------------------------------------

TEST(TrainingTableSelection, OperationsAndIsSelected) {
    TableFixture f(uniformRows(10));
    TrainingTable& t = f.table;
    EXPECT_TRUE(t.isSelected(3));  // empty set: everything
    EXPECT_TRUE(t.inNormalRotation());

    t.selectNone();
    EXPECT_FALSE(t.isSelected(3));
    EXPECT_FALSE(t.inNormalRotation());
    // The set and the none-selected flag are separate state. selectOnly stores {3} but leaves the
    // flag on, and while it is on isSelected says no even for 3.
    t.selectOnly(3);  // keeps none-selected on
    EXPECT_TRUE(t.noneSelected());
    EXPECT_FALSE(t.isSelected(3));
    t.toggleScenario(4);  // none-selected off; {3, 4}
    EXPECT_FALSE(t.noneSelected());
    EXPECT_TRUE(t.isSelected(3));
    EXPECT_TRUE(t.isSelected(4));
    EXPECT_FALSE(t.isSelected(5));
    // A second toggle removes an id that is present, leaving {4}.
    t.toggleScenario(3);
    EXPECT_EQ(t.selectedScenarios(), (std::set<int>{4}));
    EXPECT_FALSE(t.inNormalRotation());

    TableFixture g(uniformRows(10));
    // The second argument is the none-selected flag, copied along with the set, so the receiving
    // table can hold {4} and still count as having none selected.
    g.table.copySelection(t.selectedScenarios(), true);
    EXPECT_EQ(g.table.selectedScenarios(), (std::set<int>{4}));
    EXPECT_TRUE(g.table.noneSelected());
    t.copySelection(t.selectedScenarios(), false);  // its own set: kept
    EXPECT_EQ(t.selectedScenarios(), (std::set<int>{4}));

    // Changing the mode or the depth drops the old selection. Table `g` shows that the
    // none-selected flag goes as well: it was on, and after the depth change the table is back in
    // normal rotation.
    t.setGameMode(GameMode::HeadsUp);
    EXPECT_TRUE(t.selectedScenarios().empty());
    EXPECT_TRUE(t.inNormalRotation());
    g.table.setStackDepth(StackDepth::Ante);
    EXPECT_TRUE(g.table.inNormalRotation());
    EXPECT_EQ(g.table.stackDepth(), StackDepth::Ante);

    t.selectOnly(9);
    t.selectAll();
    EXPECT_TRUE(t.inNormalRotation());
}

// ---- Replay queue -------------------------------------------------------------------------------

std::vector<ReplayHandEntry> threeReplayEntries() {
    return {
        {7, "AsKhQdJcTs9h", Action::Call, 12.5f},
        {0, "AhAdAcKsQhJd", Action::Raise, 40.0f},  // three aces
        {15, "9c8c7d6d5h4h", Action::Fold, 70.0f},
    };
}

TEST(TrainingTableReplay, QueueCyclesAndLeavesStatisticsAndRecentHandsAlone) {
    TableFixture f(uniformRows(100));
    f.table.setSortCards(false);
    const auto entries = threeReplayEntries();
    f.table.setReplayQueue(entries);
    // After the third entry the queue starts again from the first.
    for (std::size_t expected : {0u, 1u, 2u, 0u, 1u}) {
        const DealtHand hand = f.dealPlain();
        const ReplayHandEntry& entry = entries[expected];
        // A queued hand comes from its text and not from a rank table class, so there is no class
        // to point to. That is also why its graded notation is empty, unlike a hand brought back
        // by restoreRecent.
        EXPECT_EQ(hand.entry, nullptr);
        EXPECT_EQ(hand.scenarioId, entry.scenarioId);
        EXPECT_EQ(hand.scenario, &scenario(entry.scenarioId));
        EXPECT_EQ(handToText(hand.cards), entry.hand);
        EXPECT_EQ(hand.recommended, entry.correctAction);
        EXPECT_FLOAT_EQ(hand.percentile, entry.percentile);
        // The queue entry has no three-aces field, so the flag has to come from the cards; the
        // middle entry holds Ah, Ad and Ac.
        EXPECT_EQ(hand.isAAA, expected == 1);
        EXPECT_TRUE(f.table.replaying());
        const GradeResult result = f.table.answer(entry.correctAction);
        EXPECT_TRUE(result.notation.empty());
    }
    EXPECT_EQ(f.stats.sessionHands(), 0u);
    EXPECT_EQ(f.table.recentCount(), 0u);

    // Sorting applies to replayed cards too.
    f.table.setSortCards(true);
    // Setting the queue again also rewinds it. Five deals had left the third entry next, yet the
    // following deal is the first one.
    f.table.setReplayQueue(entries);
    EXPECT_EQ(f.dealPlain().cards, sortHand(*handFromText(entries[0].hand)));

    // Clearing keeps the hand on the table; the next deal is fresh.
    const Hand onTable = f.table.current().cards;
    f.table.clearReplayQueue();
    EXPECT_EQ(f.table.current().cards, onTable);
    EXPECT_EQ(f.table.replayCursor(), 0u);
    EXPECT_NE(f.dealPlain().entry, nullptr);
    EXPECT_FALSE(f.table.replaying());
}

TEST(TrainingTableReplay, DamagedEntriesAreSkipped) {
    // What a damaged history.dat can hand over: none of these may reach the dealer.
    const ReplayHandEntry damaged[] = {
        {7, "AsKhQdJcTs1h", Action::Call, 10.0f},  // '1' is no rank
        {7, "asKhQdJcTs9h", Action::Call, 10.0f},  // lower-case rank
        {7, "AsKhQdJcTs", Action::Call, 10.0f},    // five cards (history accepts 10 characters)
        {7, "", Action::Call, 10.0f},
        {7, std::string("AsKh\0dJcTs9h", 12), Action::Call, 10.0f},
        {68, "AsKhQdJcTs9h", Action::Call, 10.0f},  // scenario outside the catalogue
        {-1, "AsKhQdJcTs9h", Action::Call, 10.0f},
        {7, "AsAsAsAsAsAs", Action::Call, 10.0f},  // six aces of spades
        {7, "AsKhQdJcTs9x", Action::Call, 10.0f},  // 'x' is no suit
        {7, "AsKhQdJcTs9h", Action::Call, std::numeric_limits<float>::quiet_NaN()},
        {7, "AsKhQdJcTs9h", Action::Call, 140.0f},  // a percentile beyond 100
        {7, "AsKhQdJcTs9h", static_cast<Action>(9), 10.0f},
    };
    // The entry with a zero byte is built with an explicit length of 12. From a plain literal the
    // string would end after four characters and merely repeat the short-hand case.
    for (const ReplayHandEntry& bad : damaged) {
        EXPECT_FALSE(isDealableReplayEntry(bad)) << bad.scenarioId << " '" << bad.hand << "'";
        TableFixture f(uniformRows(100));
        f.table.setReplayQueue({bad, bad});
        EXPECT_TRUE(f.table.replayQueue().empty());
        const DealtHand hand = f.dealPlain();  // a queue of only bad entries deals fresh hands
        EXPECT_NE(hand.entry, nullptr);
        EXPECT_FALSE(f.table.replaying());
    }

    TableFixture f(uniformRows(100));
    f.table.setSortCards(false);
    const auto good = threeReplayEntries();
    // Bad entries are dropped when the queue is set, so they take no turn in the cycle. The two
    // good ones keep their order, and the third deal is already the first of them again.
    f.table.setReplayQueue({damaged[0], good[0], damaged[5], good[2], damaged[3]});
    ASSERT_EQ(f.table.replayQueue().size(), 2u);
    for (const auto* expected : {&good[0], &good[2], &good[0]}) {
        EXPECT_EQ(handToText(f.dealPlain().cards), expected->hand);
    }
}

}  // namespace
}  // namespace rangedrill
