/*
 * Counts answers in separate banks and derives accuracy, speed and run figures from them. record
 * updates the bank's scenario counters, the all-time frequency counts shared by both banks, and
 * the bank's totals; the query methods combine these on demand, so no derived figure can go stale.
 * ActivitySession separately tracks when a stretch of answers began and at what rating, and the
 * summary functions join the two. Durations come from the steady clock, while session start times
 * are plain seconds supplied by the caller.
 */
#include "progress/stats_record.h"

#include <algorithm>
#include <cmath>

#include "progress/saturating.h"

namespace rangedrill {

namespace {

// Checked while the number is still signed, since a negative bank cast to std::size_t would become
// a huge index.
bool validBank(int bank) {
    return bank >= 0 && bank < int(bankCount);
}

// Divides in double because a float holds whole numbers exactly only up to 16777216; no hands at
// all gives 0 instead of NaN.
float percent(std::uint32_t part, std::uint32_t whole) {
    if (whole == 0) return 0.0f;
    return float(double(part) / double(whole) * 100.0);
}

}  // namespace

StatsRecord::StatsRecord(SteadyTime created) : sessionClock(created) {}

StatsRecord::StatsRecord() : StatsRecord(std::chrono::steady_clock::now()) {}

void StatsRecord::record(int bank, int scenarioId, bool correct, Action action, float responseMs) {
    if (!validBank(bank)) return;
    // An unknown scenario skips only the per-scenario and frequency counts. The answer still
    // enters the bank totals, so session hands can exceed the sum over scenarios.
    if (isValidScenarioId(scenarioId)) {
        const auto id = std::size_t(scenarioId);
        ScenarioCounters& counters = scenarioCounters[std::size_t(bank)][id];
        ++counters.hands;
        if (correct) ++counters.correct;
        switch (action) {
            case Action::ThreeBet:
            // A squeeze counts as a three-bet, and so enters threeBetShare.
            case Action::Squeeze:
                saturatingIncrement(freqThreeBets[id]);
                break;
            case Action::Call:
                saturatingIncrement(freqCalls[id]);
                break;
            case Action::Fold:
                saturatingIncrement(freqFolds[id]);
                break;
            // These add to freqHands alone, so three-bets, calls and folds together may come to
            // less than the hands.
            case Action::Raise:
            case Action::Check:
                break;
        }
        // The all-time counts come from the frequency file and may already be at their limit.
        saturatingIncrement(freqHands[id]);
        if (correct) saturatingIncrement(freqCorrect[id]);
    }

    BankSummary& totals = bankTotals[std::size_t(bank)];
    ++totals.hands;
    totals.totalResponseMs += double(responseMs);
    if (correct) {
        ++totals.correct;
        ++totals.currentRun;
    } else {
        totals.currentRun = 0;
    }
    totals.results.push_back(correct);
    // Old results go in a block, because erasing at the front of a vector shifts the rest and
    // would be costly on every answer. The block must not exceed maxBankResults + 1 entries, or
    // the erase would run past the end. Hands, correct and currentRun keep their full values.
    if (totals.results.size() > maxBankResults) {
        totals.results.erase(totals.results.begin(),
                             totals.results.begin() + std::ptrdiff_t(bankResultsDropped));
    }
}

std::uint32_t StatsRecord::bankHands(int bank) const {
    return validBank(bank) ? bankTotals[std::size_t(bank)].hands : 0;
}

std::uint32_t StatsRecord::bankCorrect(int bank) const {
    return validBank(bank) ? bankTotals[std::size_t(bank)].correct : 0;
}

float StatsRecord::bankAccuracy(int bank) const {
    return percent(bankCorrect(bank), bankHands(bank));
}

std::uint32_t StatsRecord::sessionHands() const {
    // Banks 0 and 1 are named directly here and in the other combined figures, whereas
    // scenarioTotals loops over bankCount; a further bank would have to be added by hand.
    return bankTotals[0].hands + bankTotals[1].hands;
}

std::uint32_t StatsRecord::sessionCorrect() const {
    return bankTotals[0].correct + bankTotals[1].correct;
}

float StatsRecord::sessionAccuracy() const {
    return percent(sessionCorrect(), sessionHands());
}

float StatsRecord::averageResponseMs() const {
    const std::uint32_t hands = sessionHands();
    if (hands == 0) return 0.0f;
    // Weights by hands: one answer of 1000 ms in one bank and three totalling 9000 ms in the other
    // give 10000 / 4 = 2500, not the 2000 of averaging the two means.
    return float((bankTotals[0].totalResponseMs + bankTotals[1].totalResponseMs) / double(hands));
}

std::int32_t StatsRecord::answerRun() const {
    // A wrong answer ends only its own bank's run, so runs of 0 and 7 still give 7; they are never
    // added together.
    return std::max(bankTotals[0].currentRun, bankTotals[1].currentRun);
}

float StatsRecord::rollingAccuracy(std::size_t n) const {
    const std::vector<bool>& first = bankTotals[0].results;
    const std::vector<bool>& second = bankTotals[1].results;
    // Capping k at the stored total keeps both tails in range. With n = 20, 30 results in first
    // and 5 in second, k is 20: all 5 from second and the last 15 from first.
    const std::size_t k = std::min(n, first.size() + second.size());
    if (k == 0) return 0.0f;
    // The newest k entries of "first, then second": the tail of second, then the tail of first.
    const std::size_t fromSecond = std::min(k, second.size());
    const std::size_t fromFirst = k - fromSecond;
    const auto hits = std::count(second.end() - std::ptrdiff_t(fromSecond), second.end(), true) +
                      std::count(first.end() - std::ptrdiff_t(fromFirst), first.end(), true);
    return float(double(hits) / double(k) * 100.0);
}

float StatsRecord::sessionSeconds(SteadyTime now) const {
    const auto elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(now - sessionClock);
    return float(double(elapsed.count()) / 1e9);
}

float StatsRecord::sessionSeconds() const {
    return sessionSeconds(std::chrono::steady_clock::now());
}

ScenarioCounters StatsRecord::scenarioTotals(int scenarioId) const {
    ScenarioCounters sum;
    for (int bank = 0; bank < int(bankCount); ++bank) {
        // The qualifier is needed because the member array of the same name hides the free
        // function here. That function returns zeros for an unknown id, so the sum is zero too.
        const ScenarioCounters part = rangedrill::scenarioCounters(*this, bank, scenarioId);
        sum.hands += part.hands;
        sum.correct += part.correct;
    }
    return sum;
}

std::optional<float> StatsRecord::threeBetShare(int scenarioId) const {
    if (!isValidScenarioId(scenarioId)) return std::nullopt;
    const auto id = std::size_t(scenarioId);
    // An empty result keeps "no hands yet" apart from a real share of 0 percent.
    if (freqHands[id] == 0) return std::nullopt;
    return percent(freqThreeBets[id], freqHands[id]);
}

// Replaces the whole object, so the all-time frequency counts are cleared along with the session
// figures and the session clock restarts at now.
void StatsRecord::reset(SteadyTime now) {
    *this = StatsRecord(now);
}

void StatsRecord::reset() {
    reset(std::chrono::steady_clock::now());
}

ScenarioCounters scenarioCounters(const StatsRecord& stats, int bank, int scenarioId) {
    if (!validBank(bank) || !isValidScenarioId(scenarioId)) return {};
    return stats.scenarioCounters[std::size_t(bank)][std::size_t(scenarioId)];
}

ShareBand shareBand(float share, float targetThreeBetPct) {
    const float distance = std::fabs(share - targetThreeBetPct);
    // Both limits are exclusive: against a target of 8, a share of 5.5 is Close, 11 is exactly 3
    // away and so Near, and 18 is Far.
    if (distance < 3.0f) return ShareBand::Close;
    if (distance < 10.0f) return ShareBand::Near;
    return ShareBand::Far;
}

void ActivitySession::onAnswerSession(std::int64_t now, float mainRating) {
    // The gap runs from the last answer, not from the session start, so steady play never lapses.
    // A lapse is noticed only when the next answer arrives, and that answer opens the new session.
    if (sessionActive && lastAnswerTime > 0 && now - lastAnswerTime >= sessionLapseSeconds) {
        sessionActive = false;
    }
    if (!sessionActive) {
        sessionStartTime = now;
        // Whether the first answer's own points count towards the session depends on the caller
        // passing the rating from before or after it was applied.
        sessionStartRating = mainRating;
    }
    sessionActive = true;
    lastAnswerTime = now;
}

// Start time and starting rating come from activity; hands, accuracy, duration and average cover
// stats since its creation or last reset.
SessionSummary sessionSummary(const StatsRecord& stats, const ActivitySession& activity,
                              float mainRating, SteadyTime now) {
    SessionSummary summary;
    summary.timestamp = activity.sessionStartTime;
    summary.duration = stats.sessionSeconds(now);
    summary.hands = stats.sessionHands();
    summary.correct = stats.sessionCorrect();
    summary.accuracy = stats.sessionAccuracy();
    summary.eloStart = activity.sessionStartRating;
    summary.eloEnd = mainRating;
    summary.avgMs = stats.averageResponseMs();
    return summary;
}

SessionSummary shutdownSessionSummary(const StatsRecord& stats, const ActivitySession& activity,
                                      float mainRating, SteadyTime now, std::int64_t wallNow) {
    SessionSummary summary = sessionSummary(stats, activity, mainRating, now);
    // A start time of zero or less is treated as none recorded, so the shutdown time stands in.
    if (summary.timestamp <= 0) summary.timestamp = wallNow;
    return summary;
}

}  // namespace rangedrill
