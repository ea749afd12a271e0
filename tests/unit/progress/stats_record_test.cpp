/*
 * Pins down how answers are counted and summarised. StatsRecord::record feeds several counters at
 * once: totals per bank, counts per bank and scenario, all-time frequencies per scenario, and a
 * list of recent results for each bank. Percentages, averages and runs are read from these and
 * must cope with no data. ActivitySession separately splits answers into sessions by the pauses
 * between them, and the session summary joins the two sources. Time is passed in by the caller, so
 * the expected durations are exact.
 */
#include "progress/stats_record.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <vector>

namespace rangedrill {
namespace {

using namespace std::chrono_literals;

constexpr int sixMax = 0;
constexpr int headsUp = 1;

// A record created at a fixed monotonic time, so durations are exact.
struct StatsFixture : ::testing::Test {
    // Far from the clock's zero, so code that measured from a default time point instead of the
    // given start would be off by 1000 hours.
    SteadyTime start = SteadyTime{} + 1000h;
    // Members are initialised in declaration order, so start must stay above stats, which reads
    // it.
    StatsRecord stats{start};

    void answer(int bank, bool correct, float responseMs = 1000.0f, int scenarioId = 7) {
        stats.record(bank, scenarioId, correct, Action::Call, responseMs);
    }
};

using StatsRecordTest = StatsFixture;

TEST_F(StatsRecordTest, ActionsGoToTheirFrequencyCounters) {
    struct Case {
        Action action;
        bool correct;
        std::uint32_t threeBets, calls, folds, correctCount;
    };
    // ThreeBet and Squeeze share one counter. Raise and Check have none of their own and show up
    // only in the hand and correct counts, so the three action counters need not add up to the
    // hands.
    const Case cases[] = {
        {Action::ThreeBet, true, 1, 0, 0, 1}, {Action::Squeeze, false, 1, 0, 0, 0},
        {Action::Call, true, 0, 1, 0, 1},     {Action::Fold, false, 0, 0, 1, 0},
        {Action::Raise, true, 0, 0, 0, 1},    {Action::Check, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        StatsRecord fresh{start};
        fresh.record(sixMax, 3, c.correct, c.action, 500.0f);
        const int a = int(c.action);
        EXPECT_EQ(fresh.freqThreeBets[3], c.threeBets) << "action " << a;
        EXPECT_EQ(fresh.freqCalls[3], c.calls) << "action " << a;
        EXPECT_EQ(fresh.freqFolds[3], c.folds) << "action " << a;
        EXPECT_EQ(fresh.freqHands[3], 1u) << "action " << a;
        EXPECT_EQ(fresh.freqCorrect[3], c.correctCount) << "action " << a;
        EXPECT_EQ(fresh.scenarioCounters[0][3].hands, 1u) << "action " << a;
        EXPECT_EQ(fresh.scenarioCounters[0][3].correct, c.correctCount) << "action " << a;
        EXPECT_EQ(fresh.freqHands[4], 0u) << "other scenarios stay untouched";
    }
}

TEST_F(StatsRecordTest, AllTimeCountersAtTheirMaximumStayThere) {
    // The frequency file can bring in any 32-bit count; one more answer must not wrap it to 0.
    constexpr std::uint32_t max = std::numeric_limits<std::uint32_t>::max();
    // One action per counter, so each of the three is pushed past its maximum once, while the hand
    // and correct counts are pushed on every round. Unsigned arithmetic would otherwise turn the
    // maximum plus one into 0 without an error.
    for (Action action : {Action::ThreeBet, Action::Call, Action::Fold}) {
        StatsRecord full{start};
        full.freqThreeBets[3] = full.freqCalls[3] = full.freqFolds[3] = max;
        full.freqHands[3] = full.freqCorrect[3] = max;
        full.record(sixMax, 3, true, action, 500.0f);
        EXPECT_EQ(full.freqThreeBets[3], max) << int(action);
        EXPECT_EQ(full.freqCalls[3], max) << int(action);
        EXPECT_EQ(full.freqFolds[3], max) << int(action);
        EXPECT_EQ(full.freqHands[3], max) << int(action);
        EXPECT_EQ(full.freqCorrect[3], max) << int(action);
    }
}

TEST_F(StatsRecordTest, BanksAndScenariosAreCountedApart) {
    stats.record(sixMax, 10, true, Action::Fold, 800.0f);
    stats.record(sixMax, 10, false, Action::Call, 1200.0f);
    // The same scenario in the other bank: the per-bank counters must keep it apart, while
    // scenarioTotals adds both, giving 2 + 1 = 3 hands.
    stats.record(headsUp, 10, true, Action::ThreeBet, 400.0f);
    stats.record(headsUp, 26, true, Action::ThreeBet, 600.0f);

    EXPECT_EQ(scenarioCounters(stats, sixMax, 10).hands, 2u);
    EXPECT_EQ(scenarioCounters(stats, sixMax, 10).correct, 1u);
    EXPECT_EQ(scenarioCounters(stats, headsUp, 10).hands, 1u);
    EXPECT_EQ(scenarioCounters(stats, headsUp, 26).correct, 1u);
    EXPECT_EQ(stats.scenarioTotals(10).hands, 3u);
    EXPECT_EQ(stats.scenarioTotals(10).correct, 2u);

    EXPECT_EQ(stats.bankHands(sixMax), 2u);
    EXPECT_EQ(stats.bankCorrect(sixMax), 1u);
    EXPECT_FLOAT_EQ(stats.bankAccuracy(sixMax), 50.0f);
    EXPECT_EQ(stats.bankHands(headsUp), 2u);
    EXPECT_FLOAT_EQ(stats.bankAccuracy(headsUp), 100.0f);
    EXPECT_EQ(stats.sessionHands(), 4u);
    EXPECT_EQ(stats.sessionCorrect(), 3u);
    EXPECT_FLOAT_EQ(stats.sessionAccuracy(), 75.0f);
    // The average spans both banks: (800 + 1200 + 400 + 600) / 4 = 750.
    EXPECT_FLOAT_EQ(stats.averageResponseMs(), 750.0f);
}

// An answer with an unknown scenario still happened, so it counts for the bank and the response
// time: (100 + 300) / 2 = 200. It must not touch a per-scenario array, where the id would index
// out of bounds.
TEST_F(StatsRecordTest, OutOfRangeIdsCountOnlyInTheBankTotals) {
    stats.record(sixMax, 68, true, Action::Fold, 100.0f);
    stats.record(sixMax, -1, false, Action::ThreeBet, 300.0f);
    EXPECT_EQ(stats.bankHands(sixMax), 2u);
    EXPECT_EQ(stats.bankCorrect(sixMax), 1u);
    EXPECT_FLOAT_EQ(stats.averageResponseMs(), 200.0f);
    std::uint32_t anyFrequency = 0;
    // Adds up the counters of all valid scenarios, so a stray write to a neighbouring or clamped
    // index would make the sum nonzero.
    for (std::size_t id = 0; id < scenarioCount; ++id) {
        anyFrequency += stats.freqHands[id] + stats.freqFolds[id] + stats.freqThreeBets[id];
        anyFrequency += stats.scenarioTotals(int(id)).hands;
    }
    EXPECT_EQ(anyFrequency, 0u);
    EXPECT_EQ(stats.scenarioTotals(68).hands, 0u);
    EXPECT_EQ(scenarioCounters(stats, sixMax, -1).hands, 0u);
    EXPECT_EQ(scenarioCounters(stats, 2, 7).hands, 0u);
    EXPECT_FALSE(stats.threeBetShare(68).has_value());
}

// Unlike an unknown scenario, an unknown bank discards the whole answer. Even the all-time count
// of the valid scenario 7 stays at 0, and reading such a bank gives zero.
TEST_F(StatsRecordTest, AnInvalidBankIsIgnored) {
    stats.record(2, 7, true, Action::Call, 100.0f);
    stats.record(-1, 7, true, Action::Call, 100.0f);
    EXPECT_EQ(stats.sessionHands(), 0u);
    EXPECT_EQ(stats.freqHands[7], 0u);
    EXPECT_EQ(stats.bankHands(2), 0u);
    EXPECT_FLOAT_EQ(stats.bankAccuracy(-1), 0.0f);
}

// With no answers these figures would divide by zero, so they return 0. The 3-bet share returns an
// empty optional instead, which keeps "no hands yet" apart from a real share of 0 %.
TEST_F(StatsRecordTest, EmptyRecordAnswersZero) {
    EXPECT_FLOAT_EQ(stats.bankAccuracy(sixMax), 0.0f);
    EXPECT_FLOAT_EQ(stats.sessionAccuracy(), 0.0f);
    EXPECT_FLOAT_EQ(stats.averageResponseMs(), 0.0f);
    EXPECT_FLOAT_EQ(stats.rollingAccuracy(20), 0.0f);
    EXPECT_EQ(stats.answerRun(), 0);
    EXPECT_FALSE(stats.threeBetShare(7).has_value());
}

TEST_F(StatsRecordTest, AWrongAnswerEndsOnlyItsOwnBanksRun) {
    for (int i = 0; i < 6; ++i) answer(sixMax, true);
    for (int i = 0; i < 3; ++i) answer(headsUp, true);
    // The overall run is the longer of the two bank runs and not their sum: 6 against 3 gives 6.
    // Once the first bank falls to 0, the other bank's 3 takes over.
    EXPECT_EQ(stats.answerRun(), 6);
    answer(sixMax, false);
    EXPECT_EQ(stats.bankTotals[0].currentRun, 0);
    EXPECT_EQ(stats.bankTotals[1].currentRun, 3);
    EXPECT_EQ(stats.answerRun(), 3);
}

TEST_F(StatsRecordTest, The201stResultDropsTheOldest100) {
    // A pattern without period 100, so a drop from the wrong end would show.
    std::vector<bool> pattern;
    for (int i = 0; i < 201; ++i) pattern.push_back(i % 3 == 0 || i < 10);
    // Filling to exactly 200 shows that the list may reach this size without being cut.
    for (int i = 0; i < 200; ++i) answer(sixMax, pattern[std::size_t(i)]);
    EXPECT_EQ(stats.bankTotals[0].results.size(), 200u);
    EXPECT_EQ(stats.bankTotals[0].results, std::vector<bool>(pattern.begin(), pattern.end() - 1));

    answer(sixMax, pattern[200]);
    // The 201st result triggers the drop of the oldest 100, leaving the 101 results from index 100
    // to 200. Cutting in blocks means the list length varies between 101 and 200 once it has been
    // full.
    EXPECT_EQ(stats.bankTotals[0].results, std::vector<bool>(pattern.begin() + 100, pattern.end()));
    EXPECT_EQ(stats.bankHands(sixMax), 201u) << "the counts keep every answer";
    EXPECT_TRUE(stats.bankTotals[1].results.empty());

    // rollingAccuracy still looks at the newest 20 answers.
    int newest = 0;
    // Indices 181 to 200 are the newest 20 answers, so each correct one is worth 5 percentage
    // points.
    for (std::size_t i = 181; i < 201; ++i) newest += pattern[i] ? 1 : 0;
    EXPECT_NEAR(stats.rollingAccuracy(20), float(newest) * 5.0f, 1e-4f);
}

struct RollingCase {
    const char* label;
    std::vector<bool> sixMaxResults;
    std::vector<bool> headsUpResults;
    std::size_t n;
    float expected;
};

std::vector<bool> repeat(bool value, std::size_t count) {
    // The parentheses select the count-and-value constructor. Braces would treat both arguments as
    // elements of the vector.
    return std::vector<bool>(count, value);
}

std::vector<bool> concat(std::vector<bool> a, const std::vector<bool>& b) {
    // The first vector was taken by value, so extending it leaves the caller's own untouched.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The window lies over the six-max results followed by the heads-up ones, and is filled from the
// end. Recent heads-up answers thus push out six-max answers, whatever order they were played in.
// With 15 correct six-max and 5 wrong heads-up results in a window of 20, the result is 15 / 20 =
// 75 %.
TEST_F(StatsRecordTest, RollingAccuracyOverBothBanks) {
    const RollingCase cases[] = {
        {"7 results, 5 correct",
         {true, false, true, true, false, true, true},
         {},
         20,
         100.0f * 5.0f / 7.0f},
        {"150 six-max wrong, 30 heads-up correct: heads-up only", repeat(false, 150),
         repeat(true, 30), 20, 100.0f},
        {"150 six-max correct, 30 heads-up wrong: heads-up only", repeat(true, 150),
         repeat(false, 30), 20, 0.0f},
        {"15 from the six-max tail, 5 heads-up", concat(repeat(false, 20), repeat(true, 15)),
         repeat(false, 5), 20, 75.0f},
        {"window of 1 takes the last heads-up result", repeat(false, 3), {false, true}, 1, 100.0f},
        {"window of 0", repeat(true, 3), {}, 0, 0.0f},
        {"window larger than everything", {true, false}, {true, true}, 50, 75.0f},
    };
    for (const RollingCase& c : cases) {
        StatsRecord fresh{start};
        for (bool r : c.sixMaxResults) fresh.record(sixMax, 0, r, Action::Raise, 1.0f);
        for (bool r : c.headsUpResults) fresh.record(headsUp, 25, r, Action::Raise, 1.0f);
        // A window larger than the number of results divides by what is there: 3 correct out of 4
        // gives 75 % for a window of 50, not 6 %.
        EXPECT_NEAR(fresh.rollingAccuracy(c.n), c.expected, 1e-3f) << c.label;
    }
}

TEST_F(StatsRecordTest, ThreeBetShareUsesAllTimeFrequencies) {
    stats.freqHands[15] = 40;  // as loaded from the frequency file
    stats.freqThreeBets[15] = 2;
    // 2 of 40 is 5 %. The optional can be dereferenced because the scenario has hands.
    EXPECT_NEAR(*stats.threeBetShare(15), 5.0f, 1e-5f);
    stats.record(sixMax, 15, false, Action::Squeeze, 1.0f);
    stats.record(sixMax, 15, true, Action::Call, 1.0f);
    ASSERT_TRUE(stats.threeBetShare(15).has_value());
    // A squeeze counts as a 3-bet and the call only as a hand, so the loaded 2 of 40 becomes 3 of
    // 42.
    EXPECT_NEAR(*stats.threeBetShare(15), 100.0f * 3.0f / 42.0f, 1e-4f);
}

TEST(ShareBandTest, DistanceFromTheTargetInPoints) {
    struct Case {
        float share;
        float target;
        ShareBand band;
    };
    // The distance counts in both directions: below 3 points is Close, below 10 is Near, and from
    // 10 on is Far. So 8 and 2 against 5 are both exactly 3 away and already Near, and 30.5
    // against 20.5 is exactly 10 away and Far.
    const Case cases[] = {
        {5.0f, 5.0f, ShareBand::Close}, {7.9f, 5.0f, ShareBand::Close},
        {8.0f, 5.0f, ShareBand::Near},  {2.0f, 5.0f, ShareBand::Near},
        {2.1f, 5.0f, ShareBand::Close}, {14.9f, 5.0f, ShareBand::Near},
        {15.0f, 5.0f, ShareBand::Far},  {0.0f, 22.6f, ShareBand::Far},
        {30.5f, 20.5f, ShareBand::Far}, {32.5f, 22.6f, ShareBand::Near},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shareBand(c.share, c.target), c.band) << c.share << " against " << c.target;
    }
}

TEST_F(StatsRecordTest, SessionSecondsFromTheInjectedClock) {
    EXPECT_FLOAT_EQ(stats.sessionSeconds(start), 0.0f);
    EXPECT_FLOAT_EQ(stats.sessionSeconds(start + 90s), 90.0f);
    // The sub-millisecond part must survive, so the duration may not be truncated to whole
    // milliseconds before it becomes a float.
    EXPECT_NEAR(stats.sessionSeconds(start + 1500ms + 250us), 1.50025f, 1e-6f);
}

TEST_F(StatsRecordTest, ResetClearsSessionAndAllTimeCounts) {
    // Counts set directly stand for earlier sessions. The reset has to clear these along with what
    // was recorded since.
    stats.freqHands[3] = 12;
    stats.freqCorrect[3] = 9;
    for (int i = 0; i < 5; ++i) answer(headsUp, true, 700.0f, 26);
    answer(sixMax, false);

    stats.reset(start + 300s);

    EXPECT_EQ(stats.sessionHands(), 0u);
    EXPECT_EQ(stats.answerRun(), 0);
    EXPECT_FLOAT_EQ(stats.averageResponseMs(), 0.0f);
    EXPECT_TRUE(stats.bankTotals[0].results.empty());
    EXPECT_TRUE(stats.bankTotals[1].results.empty());
    EXPECT_EQ(stats.scenarioTotals(26).hands, 0u);
    EXPECT_EQ(stats.freqHands[3], 0u);
    EXPECT_EQ(stats.freqCorrect[3], 0u);
    EXPECT_EQ(stats.freqHands[26], 0u);
    EXPECT_FALSE(stats.threeBetShare(26).has_value());
    // The reset also moves the session start to 300 s, so 310 s reads as 10 and not as 310.
    EXPECT_FLOAT_EQ(stats.sessionSeconds(start + 310s), 10.0f);
}

TEST(ActivitySessionTest, APauseOf600SecondsStartsANewSession) {
    struct Case {
        const char* label;
        std::int64_t gap;
        bool newSession;
    };
    // The bound belongs to the new session: a pause of exactly 600 s already splits, and 599 s
    // does not.
    const Case cases[] = {
        {"599 s continues", 599, false},
        {"600 s starts anew", 600, true},
        {"601 s starts anew", 601, true},
        {"same second continues", 0, false},
    };
    constexpr std::int64_t first = 1'750'000'000;
    for (const Case& c : cases) {
        ActivitySession session;
        session.onAnswerSession(first, 800.0f);
        // A different rating on the second answer reveals whether the start rating was replaced or
        // kept.
        session.onAnswerSession(first + c.gap, 845.0f);
        EXPECT_TRUE(session.sessionActive) << c.label;
        EXPECT_EQ(session.lastAnswerTime, first + c.gap) << c.label;
        EXPECT_EQ(session.sessionStartTime, c.newSession ? first + c.gap : first) << c.label;
        EXPECT_FLOAT_EQ(session.sessionStartRating, c.newSession ? 845.0f : 800.0f) << c.label;
    }
}

TEST(ActivitySessionTest, TheFirstAnswerStartsTheSession) {
    ActivitySession session;
    EXPECT_FALSE(session.sessionActive);
    // 1200 is a placeholder until the first answer supplies the real rating, and it differs from
    // the 500 a new ProgressRecord starts with.
    EXPECT_FLOAT_EQ(session.sessionStartRating, 1200.0f);
    session.onAnswerSession(1'700'000'123, 512.0f);
    EXPECT_TRUE(session.sessionActive);
    EXPECT_EQ(session.sessionStartTime, 1'700'000'123);
    EXPECT_FLOAT_EQ(session.sessionStartRating, 512.0f);
    // A long chain of short pauses stays one session however long it lasts.
    for (int i = 1; i <= 10; ++i) session.onAnswerSession(1'700'000'123 + i * 500, 600.0f);
    // Ten pauses of 500 s add up to 5000 s, well over 600. The pause is measured from the last
    // answer, so lastAnswerTime has to advance with each one.
    EXPECT_EQ(session.sessionStartTime, 1'700'000'123);
}

TEST_F(StatsRecordTest, SessionSummaryCoversTheRunAndTheLatestActivitySession) {
    answer(sixMax, true, 900.0f);
    answer(sixMax, false, 1100.0f);
    answer(headsUp, true, 1600.0f);
    answer(headsUp, true, 400.0f);
    ActivitySession activity;
    activity.onAnswerSession(1'760'000'000, 480.0f);
    // The gap of 700 s starts a new activity session, which replaces both the start time and the
    // start rating.
    activity.onAnswerSession(1'760'000'700, 490.0f);  // lapsed: the later session counts

    // The two sources cover different spans. Hands, accuracy, average time and the 125 s come from
    // StatsRecord and cover the whole run, while the timestamp and start rating belong to the
    // latest activity session. The end rating is passed in by the caller.
    const SessionSummary summary = sessionSummary(stats, activity, 505.0f, start + 125s);
    EXPECT_EQ(summary.timestamp, 1'760'000'700);
    EXPECT_FLOAT_EQ(summary.duration, 125.0f);
    EXPECT_EQ(summary.hands, 4u);
    EXPECT_EQ(summary.correct, 3u);
    EXPECT_FLOAT_EQ(summary.accuracy, 75.0f);
    EXPECT_FLOAT_EQ(summary.eloStart, 490.0f);
    EXPECT_FLOAT_EQ(summary.eloEnd, 505.0f);
    EXPECT_FLOAT_EQ(summary.avgMs, 1000.0f);

    const SessionSummary atShutdown =
        shutdownSessionSummary(stats, activity, 505.0f, start + 125s, 1'760'009'999);
    EXPECT_EQ(atShutdown.timestamp, 1'760'000'700) << "a known start time is kept";
}

TEST_F(StatsRecordTest, ShutdownSummaryReplacesAMissingStartTime) {
    answer(sixMax, true);
    const ActivitySession neverStarted;
    EXPECT_EQ(sessionSummary(stats, neverStarted, 500.0f, start).timestamp, 0)
        << "the checkpoint keeps the start time as it is";
    // With no activity session the start time is 0, and at shutdown the given time takes its
    // place. The start rating is not repaired in the same way and keeps the default 1200.
    const SessionSummary summary =
        shutdownSessionSummary(stats, neverStarted, 500.0f, start + 1s, 1'760'000'042);
    EXPECT_EQ(summary.timestamp, 1'760'000'042);
    EXPECT_FLOAT_EQ(summary.eloStart, 1200.0f);
    EXPECT_EQ(summary.hands, 1u);
}

}  // namespace
}  // namespace rangedrill
