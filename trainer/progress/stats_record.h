#pragma once
// Answer statistics: session counts per bank (six-max, heads-up) and per scenario, the all-time
// answer frequencies per scenario that the frequency file keeps, and the activity session with
// the summary that the checkpoint and the session log store. Plain public data.

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "poker/grading.h"
#include "poker/scenarios.h"

namespace rangedrill {

inline constexpr std::size_t bankCount = 2;         // 0 six-max tables, 1 heads-up tables
inline constexpr std::size_t maxBankResults = 200;  // a 201st result drops the oldest 100
inline constexpr std::size_t bankResultsDropped = 100;
inline constexpr std::int64_t sessionLapseSeconds = 600;  // a pause this long ends a session

using SteadyTime = std::chrono::steady_clock::time_point;

// The bank an answer of a table in this game mode is counted in (SixMax 0, HeadsUp 1).
constexpr int bankFor(GameMode mode) {
    return mode == GameMode::HeadsUp ? 1 : 0;
}

struct ScenarioCounters {
    std::uint32_t correct = 0;
    std::uint32_t hands = 0;
};

// Session totals of one bank.
struct BankSummary {
    std::uint32_t hands = 0;
    std::uint32_t correct = 0;
    double totalResponseMs = 0.0;  // sum of the answers' response times
    std::int32_t currentRun = 0;   // correct answers in a row in this bank
    std::vector<bool> results;     // one per answer, oldest first, at most 200
};

struct StatsRecord {
    std::array<std::array<ScenarioCounters, scenarioCount>, bankCount> scenarioCounters{};
    std::array<BankSummary, bankCount> bankTotals{};
    SteadyTime sessionClock{};
    // All-time frequencies per scenario id, kept in the frequency file.
    std::array<std::uint32_t, scenarioCount> freqThreeBets{};  // ThreeBet or Squeeze
    std::array<std::uint32_t, scenarioCount> freqCalls{};      // Call, limps included
    std::array<std::uint32_t, scenarioCount> freqFolds{};
    std::array<std::uint32_t, scenarioCount> freqHands{};  // every answer
    std::array<std::uint32_t, scenarioCount> freqCorrect{};

    // A zeroed record whose session clock starts at `created` (the default reads the clock).
    explicit StatsRecord(SteadyTime created);
    StatsRecord();

    // Counts one graded answer in bank 0 or 1. Scenario ids outside 0..67 count only in the bank
    // totals; a bank outside 0..1 is ignored entirely.
    void record(int bank, int scenarioId, bool correct, Action action, float responseMs);
    void record(GameMode mode, int scenarioId, bool correct, Action action, float responseMs) {
        record(bankFor(mode), scenarioId, correct, action, responseMs);
    }

    // Per-bank session figures; 0 for a bank outside 0..1. Accuracy is in percent, 0 without hands.
    std::uint32_t bankHands(int bank) const;
    std::uint32_t bankCorrect(int bank) const;
    float bankAccuracy(int bank) const;

    // Both banks together since creation or the last reset. Accuracy in percent, 0 without hands.
    std::uint32_t sessionHands() const;
    std::uint32_t sessionCorrect() const;
    float sessionAccuracy() const;

    // Mean response time over both banks in milliseconds; 0 without hands.
    float averageResponseMs() const;

    // The longer of the two banks' current runs of correct answers.
    std::int32_t answerRun() const;

    // Accuracy in percent over the newest min(n, m) results of the sequence "bank 0 results, then
    // bank 1 results" (m entries); 0 when m or n is 0.
    float rollingAccuracy(std::size_t n) const;

    // Seconds from the session clock to `now` (the monotonic clock); the overload reads the clock.
    float sessionSeconds(SteadyTime now) const;
    float sessionSeconds() const;

    // Both banks' counters of a scenario added up; all zero for an id outside 0..67.
    ScenarioCounters scenarioTotals(int scenarioId) const;

    // The user's all-time share of 3-bets and squeezes in a scenario, in percent; empty when the
    // scenario has no answers yet (shown as a dash) or the id is outside 0..67.
    std::optional<float> threeBetShare(int scenarioId) const;

    // Zeroes every session counter and the five frequency arrays; the session clock restarts at
    // `now` (the overload reads the clock).
    void reset(SteadyTime now);
    void reset();
};

// How far the user's 3-bet share lies from a scenario's target, for its colour: Close (green)
// below 3 points, Near (yellow) below 10, Far (red) otherwise.
enum class ShareBand : std::uint8_t { Close = 0, Near = 1, Far = 2 };
ShareBand shareBand(float share, float targetThreeBetPct);

// The counters of one bank and scenario; an all-zero block for a bank outside 0..1 or an id
// outside 0..67. (A free function because the record's field carries the same name.)
ScenarioCounters scenarioCounters(const StatsRecord& stats, int bank, int scenarioId);

// The activity session: started by the first answer, ended by a pause of 600 seconds or more
// between two answers. Replayed hands keep it going too. Times are wall-clock seconds since
// 1970-01-01 UTC.
struct ActivitySession {
    bool sessionActive = false;
    std::int64_t sessionStartTime = 0;
    float sessionStartRating = 1200.0f;
    std::int64_t lastAnswerTime = 0;  // 0 = no answer yet

    // One answered hand at wall-clock time `now`: a session that lapsed (600 s or more since the
    // previous answer) ends, and a new one starts at `now` with `mainRating` as its start rating.
    void onAnswerSession(std::int64_t now, float mainRating);
};

// One session as the checkpoint and the session log store it.
struct SessionSummary {
    std::int64_t timestamp = 0;  // session start, seconds since 1970-01-01 UTC
    float duration = 0.0f;       // seconds counted by the statistics
    std::uint32_t hands = 0;
    std::uint32_t correct = 0;
    float accuracy = 0.0f;  // percent, 0 without hands
    float eloStart = 0.0f;  // main rating when the activity session started
    float eloEnd = 0.0f;    // main rating at the time of the summary
    float avgMs = 0.0f;     // mean response time in milliseconds
};

// The summary at monotonic time `now`: hands, correct, accuracy, duration and average cover the
// statistics since start or reset; start time and start rating are the latest activity session's;
// the end rating is `mainRating`. Used for the checkpoint (start time taken as it is).
SessionSummary sessionSummary(const StatsRecord& stats, const ActivitySession& activity,
                              float mainRating, SteadyTime now);

// The summary appended to the session log at shutdown: as sessionSummary, except that a start time
// of 0 or less is replaced by the wall-clock time `wallNow`.
SessionSummary shutdownSessionSummary(const StatsRecord& stats, const ActivitySession& activity,
                                      float mainRating, SteadyTime now, std::int64_t wallNow);

}  // namespace rangedrill
