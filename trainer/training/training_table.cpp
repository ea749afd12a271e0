/*
 * Deals the hands of one table, grades one answer per deal, and keeps the recent hands, the
 * scenario selection and the replay queue. A deal takes the next replay entry if there is one;
 * otherwise it chooses a scenario, picks a target percentile and lets the samplers find a class in
 * the rank table, which they treat as sorted by ascending percentile. Either way the result lands
 * in current_, with replaying_ telling answer() whether the hand counts for the statistics and the
 * recent list. Changing mode, depth, selection or queue affects the next deal and leaves the hand
 * on the table alone.
 */
#include "training/training_table.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

namespace rangedrill {

namespace {

// What the samplers answer over an empty rank table (a failed load never reaches dealing, but
// the samplers must not fail either).
const HandClassEntry emptyHandClass{};

bool isHeadsUpMode(GameMode mode) {
    return mode == GameMode::HeadsUp;
}

}  // namespace

// A steady clock does not jump when the system time is set, so the difference of two readings
// cannot turn negative.
std::int64_t steadyNowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

NanoClock steadyNanoClock() {
    return [] { return steadyNowNs(); };
}

bool isDealableReplayEntry(const ReplayHandEntry& entry) {
    // Six different cards of a spot of the catalogue, graded by a finite percentile.
    if (!isValidScenarioId(entry.scenarioId)) return false;
    // An action read from disk may hold a number that is no action; anything above Check is
    // refused here.
    return isSixCardText(entry.hand) && std::isfinite(entry.percentile) &&
           entry.percentile >= 0.0f && entry.percentile <= 100.0f &&
           static_cast<uint8_t>(entry.correctAction) <= static_cast<uint8_t>(Action::Check);
}

// An empty clock is replaced by the steady one, because the constructor body and each deal call
// it.
TrainingTable::TrainingTable(const HandRankTable& rankTable, StatsRecord& stats, NanoClock clock)
    : rankTable_(rankTable), stats_(stats), clock_(clock ? std::move(clock) : steadyNanoClock()) {
    // Takes the low 32 bits of the clock. Two tables built at the same reading would deal alike;
    // the constructor with a seed avoids that.
    generator_.seed(static_cast<std::uint32_t>(static_cast<std::uint64_t>(clock_())));
}

TrainingTable::TrainingTable(const HandRankTable& rankTable, StatsRecord& stats, NanoClock clock,
                             std::uint32_t seed)
    : rankTable_(rankTable),
      stats_(stats),
      clock_(clock ? std::move(clock) : steadyNanoClock()),
      generator_(seed) {}

// ---- Uniform draws ------------------------------------------------------------------------

float TrainingTable::uniformFraction() {
    // Keeps the upper 24 of 32 bits and divides by 2^24. A float holds 24 bits exactly, so the
    // largest result is just below 1; converting all 32 bits could round up to 1.0.
    return static_cast<float>(generator_() >> 8) * (1.0f / 16777216.0f);
}

float TrainingTable::uniformPercent() {
    return uniformFraction() * 100.0f;
}

// Takes the high word of a 32 x 32 bit product and redraws the few low words that would favour
// some results. For n = 3, 2^32 mod 3 is 1, so one generator value, 0, is rejected and the
// remaining 4294967295 split evenly into three. An n of 0 also returns 0, so callers must rule out
// empty ranges before using the result as an index.
std::uint32_t TrainingTable::uniformBelow(std::uint32_t n) {
    if (n <= 1) return 0;
    const std::uint32_t rejectBelow = static_cast<std::uint32_t>(-n) % n;  // (2^32 - n) mod n
    for (;;) {
        const std::uint64_t m = static_cast<std::uint64_t>(generator_()) * n;
        if (static_cast<std::uint32_t>(m) >= rejectBelow)
            return static_cast<std::uint32_t>(m >> 32);
    }
}

// The result is unbounded and can leave the 0..100 scale; the callers limit it.
float TrainingTable::normalAround(float mean) {
    std::normal_distribution<float> normal(mean, kTargetSpread);
    return normal(generator_);
}

// ---- Samplers -----------------------------------------------------------------------------

float TrainingTable::percentileAt(std::size_t position) const {
    return rankTable_.entryAtRank(position).percentile;
}

// Aims around the target with probability p, otherwise takes any class with equal chance. With p =
// 0.7 about 70 of 100 draws are aimed. The class can lie above the target in both cases, so
// callers with an upper bound must check it.
const HandClassEntry& TrainingTable::drawNear(float target, float p) {
    const std::size_t count = rankTable_.count();
    if (count == 0) return emptyHandClass;
    if (uniformFraction() > p) {
        return rankTable_.entryAtRank(uniformBelow(static_cast<std::uint32_t>(count)));
    }
    const float v = std::clamp(normalAround(target), 0.0f, 100.0f);
    return rankTable_.entryAtRank(rankTable_.nearestRank(v));
}

// n becomes the last rank within the limit. With percentiles 10, 20, 30 and limit 26 the nearest
// rank is 2, but 30 is too high, so n steps down to 1 and the uniform draw covers ranks 0 and 1.
// When even rank 0 lies above the limit, that class is returned anyway.
const HandClassEntry& TrainingTable::drawAtOrBelow(float limit, float p) {
    if (rankTable_.count() == 0) return emptyHandClass;
    std::size_t n = rankTable_.nearestRank(limit);
    while (n > 0 && percentileAt(n) > limit) --n;
    if (n == 0 && percentileAt(0) > limit) return rankTable_.entryAtRank(0);
    if (uniformFraction() > p) {
        return rankTable_.entryAtRank(uniformBelow(static_cast<std::uint32_t>(n + 1)));
    }
    float v = normalAround(limit);
    if (v > limit) v = limit;
    if (v < 0.0f) v = 0.0f;
    // A value within the limit can still be nearest to a class above it: 26 in the example maps to
    // rank 2, and the min brings it back to 1.
    return rankTable_.entryAtRank(std::min(rankTable_.nearestRank(v), n));
}

// Draws evenly from the classes above the limit. With percentiles 10, 20, 30 and limit 20 the
// search starts at rank 1, skips it because 20 is not above 20, and leaves rank 2. When no class
// lies above the limit, the last one is returned.
const HandClassEntry& TrainingTable::drawAbove(float limit) {
    const std::size_t count = rankTable_.count();
    if (count == 0) return emptyHandClass;
    // Starting at the position nearest limit + 0.1 may skip classes just above the limit.
    std::size_t i = rankTable_.nearestRank(limit + 0.1f);
    while (i < count && percentileAt(i) <= limit) ++i;
    if (i >= count) return rankTable_.entryAtRank(count - 1);
    return rankTable_.entryAtRank(i + uniformBelow(static_cast<std::uint32_t>(count - i)));
}

// Selected ids that do not fit the current mode are passed over. If none fits, the draw falls back
// to the full rotation of mode and depth.
int TrainingTable::chooseScenario() {
    if (!selected_.empty()) {
        std::vector<int> matching;
        for (int id : selected_) {
            if (isHeadsUp(id) == isHeadsUpMode(gameMode_)) matching.push_back(id);
        }
        if (!matching.empty()) {
            return matching[uniformBelow(static_cast<std::uint32_t>(matching.size()))];
        }
    }
    const std::vector<int> rotation = scenariosForMode(gameMode_, stackDepth_);
    if (!rotation.empty()) {
        return rotation[uniformBelow(static_cast<std::uint32_t>(rotation.size()))];
    }
    // Reached when mode and depth have no rotation. Indexing the empty vector would be undefined,
    // so any scenario of the catalogue is taken.
    return static_cast<int>(uniformBelow(static_cast<std::uint32_t>(scenarioCount)));
}

// ---- Dealing ------------------------------------------------------------------------------

DealtHand TrainingTable::deal() {
    if (replayQueue_.empty()) {
        dealFresh();
    } else {
        dealReplay();
    }
    return current_;
}

// Called last by each way of putting a hand on the table, so the time spent preparing the hand
// does not count as response time.
void TrainingTable::stampDeal() {
    awaitingAnswer_ = true;
    dealtAtNs_ = clock_();
}

void TrainingTable::dealEntry(const ScenarioDef& scenario, const HandClassEntry& entry) {
    const bool aaa = isThreeAces(entry.notation);
    DealtHand hand;
    // Points into the rank table, and copies of the hand live on in the recent list, so the table
    // must stay in place as long as they do.
    hand.entry = &entry;
    hand.scenarioId = static_cast<int>(scenario.id);
    hand.scenario = &scenario;
    hand.recommended = recommendedAction(scenario, entry.percentile, aaa);
    hand.cards = makeConcreteHand(entry.suitGroups, generator_);
    if (sortCards_) hand.cards = sortHand(hand.cards);
    // Records the setting as it was at the deal; a later change of the sorting does not alter this
    // hand.
    hand.sorted = sortCards_;
    hand.percentile = entry.percentile;
    hand.isAAA = aaa;
    current_ = hand;
    replaying_ = false;
    stampDeal();
}

void TrainingTable::dealOutOfRange(const ScenarioDef& scenario) {
    dealEntry(scenario, drawAbove(scenario.playThreshold));
}

void TrainingTable::dealFresh() {
    const ScenarioDef& s = scenario(chooseScenario());
    const float play = s.playThreshold;
    const float aggressive = s.aggressiveThreshold;
    const float p = targetingProbability_;
    const bool raiseFirstIn =
        s.type == ScenarioType::RaiseFirstIn || s.type == ScenarioType::HeadsUpRaiseFirstIn;

    if (raiseFirstIn && s.wideThreshold > 0.0f) {
        // Three-aces hands are played up to the wide threshold, so draw over the whole scale and
        // keep what lies within the bound that applies to the class drawn.
        const HandClassEntry& e = drawNear(s.wideThreshold, p);
        // The bound depends on the class, so it is known after the draw. With play 20 and wide 30,
        // a class at 25 is dealt if it holds three aces; any other class at 25 is replaced by a
        // draw from above 20.
        const float bound = isThreeAces(e.notation) ? s.wideThreshold : play;
        if (e.percentile > bound) {
            dealOutOfRange(s);
        } else {
            dealEntry(s, e);
        }
        return;
    }

    // The share of hands from outside the playing range equals the share of the scale above P.
    if (play < uniformPercent()) {
        // With a play threshold of 30 about 70 of 100 deals end here; with 100 none do, since the
        // random percentage stays below 100.
        dealOutOfRange(s);
        return;
    }

    float target = play;
    switch (s.type) {
        case ScenarioType::RaiseLimp:
            // Aims at the middle of the part up to the aggressive threshold in 40 of 100 deals,
            // else halfway between the two thresholds. With aggressive 20 and play 50 the targets
            // are 10 and 35.
            target = uniformPercent() < 40.0f ? aggressive * 0.5f : (play + aggressive) * 0.5f;
            break;
        case ScenarioType::CallThreeBet:
        case ScenarioType::CallSqueeze:
        case ScenarioType::HeadsUpCallThreeBet: {
            const float u = uniformPercent();
            // Mixed scenarios bring their own target for 35 of 100 deals. The others aim at the
            // aggressive threshold itself in 40 of 100; with 20 and 50 the targets are 20 and 35.
            if (isMixed(s)) {
                target = u < 35.0f ? s.targetThreeBetPct : (play + aggressive) * 0.5f;
            } else {
                target = u < 40.0f ? aggressive : (play + aggressive) * 0.5f;
            }
            break;
        }
        default:
            break;
    }
    const HandClassEntry* e = &drawNear(target, p);
    // The first draw can land above the play threshold through its spread or its untargeted share.
    // Out-of-range hands were already decided above, so a new draw within the threshold keeps
    // their share as intended.
    if (e->percentile > play) e = &drawAtOrBelow(play, p);
    dealEntry(s, *e);
}

void TrainingTable::dealReplay() {
    const ReplayHandEntry& entry = replayQueue_[replayCursor_];
    // Wraps to the first entry after the last: three entries give 0, 1, 2, 0. The modulo needs a
    // non-empty queue, which deal() checks.
    replayCursor_ = (replayCursor_ + 1) % replayQueue_.size();
    // setReplayQueue keeps dealable entries only, so the text parses and the id is in range.
    DealtHand hand;
    // A replayed hand has no rank-table class, so answer() must test the pointer and reports an
    // empty notation.
    hand.entry = nullptr;
    hand.scenarioId = entry.scenarioId;
    hand.scenario = &scenario(entry.scenarioId);
    // Uses the recommendation stored with the hand instead of computing it; whether an answer is
    // correct is still worked out in answer().
    hand.recommended = entry.correctAction;
    hand.cards = *handFromText(entry.hand);
    if (sortCards_) hand.cards = sortHand(hand.cards);
    hand.sorted = sortCards_;
    hand.percentile = entry.percentile;
    hand.isAAA = isThreeAces(entry.hand);
    current_ = hand;
    replaying_ = true;
    stampDeal();
}

// ---- Answering ----------------------------------------------------------------------------

GradeResult TrainingTable::answer(Action action) {
    GradeResult result;
    result.action = action;
    // With no open question the result carries just the action, and neither the statistics nor the
    // recent hands change.
    if (!awaitingAnswer_) return result;

    const ScenarioDef& s = *current_.scenario;
    result.correct = isCorrect(s, current_.percentile, action, current_.isAAA);
    result.recommended = current_.recommended;
    result.percentile = current_.percentile;
    result.threshold = playThresholdFor(s, current_.isAAA);
    result.distance = std::abs(current_.percentile - result.threshold);
    result.responseMs = elapsedMs();
    result.scenarioId = current_.scenarioId;
    result.notation = current_.entry ? std::string(current_.entry->notation) : std::string();
    result.isAAA = current_.isAAA;

    // Hands from the replay queue and restored recent hands skip this block, so answering them
    // again cannot count twice. The two recent lists grow and shrink together, so index n means
    // the same hand in both. recentKept_ is not lowered when an old hand drops out, since the
    // serials are derived from it.
    if (!replaying_) {
        stats_.record(gameMode_, current_.scenarioId, result.correct, action, result.responseMs);
        recent_.push_front(current_);
        recentResults_.push_front(result.correct);
        ++recentKept_;
        if (recent_.size() > kRecentHandsLimit) {
            recent_.pop_back();
            recentResults_.pop_back();
        }
    }
    awaitingAnswer_ = false;
    return result;
}

float TrainingTable::elapsedMs() const {
    // Divides as integers first, which drops parts of a microsecond: 1234567 ns become 1234 us and
    // then 1.234 ms.
    const std::int64_t micros = (clock_() - dealtAtNs_) / 1000;
    return static_cast<float>(micros) / 1000.0f;
}

// Moves the deal time forward instead of storing pauses. A hand dealt 5000 ms ago with 2000 ms of
// pause then reports 3000 ms.
void TrainingTable::pauseClock(float ms) {
    dealtAtNs_ += static_cast<std::int64_t>(ms * 1000.0f) * 1000;
}

// ---- Recent hands -------------------------------------------------------------------------

const DealtHand* TrainingTable::recentHand(std::size_t n) const {
    return n < recent_.size() ? &recent_[n] : nullptr;
}

bool TrainingTable::recentCorrect(std::size_t n) const {
    return n < recentResults_.size() && recentResults_[n];
}

// Gives a hand a number that stays the same while newer hands push it back. With 25 hands kept so
// far, index 0 is serial 25 and index 3 is serial 22. Serials start at 1, so 0 can mean no hand.
std::uint64_t TrainingTable::recentSerial(std::size_t n) const {
    return n < recent_.size() ? recentKept_ - n : 0;
}

std::optional<std::size_t> TrainingTable::recentIndexOf(std::uint64_t serial) const {
    // Rejecting serials above the count keeps the unsigned subtraction from wrapping. Serial 22
    // with 27 hands kept is index 5, or nothing if that hand has already dropped out.
    if (serial == 0 || serial > recentKept_) return std::nullopt;
    const std::uint64_t n = recentKept_ - serial;
    if (n >= recent_.size()) return std::nullopt;
    return static_cast<std::size_t>(n);
}

bool TrainingTable::restoreRecent(std::size_t n) {
    if (n >= recent_.size()) return false;
    current_ = recent_[n];
    // Marks the hand as a replay, so its answer is neither recorded nor put into the recent list a
    // second time. The replay queue and its cursor are not touched.
    replaying_ = true;
    stampDeal();
    return true;
}

// ---- Selection ----------------------------------------------------------------------------

void TrainingTable::selectAll() {
    selected_.clear();
    noneSelected_ = false;
}

// An empty set alone stands for all scenarios; the flag is what tells none from all in
// isSelected().
void TrainingTable::selectNone() {
    selected_.clear();
    noneSelected_ = true;
}

void TrainingTable::selectOnly(int id) {
    selected_ = {id};
}

// Starting from all selected, the set is empty, so toggling 3 leaves 3 alone selected. Toggling 3
// again empties the set, which means all.
void TrainingTable::toggleScenario(int id) {
    noneSelected_ = false;
    if (!selected_.erase(id)) selected_.insert(id);
}

bool TrainingTable::isSelected(int id) const {
    if (noneSelected_) return false;
    return selected_.empty() || selected_.contains(id);
}

void TrainingTable::copySelection(const std::set<int>& selected, bool noneSelected) {
    if (&selected != &selected_) selected_ = selected;
    noneSelected_ = noneSelected;
}

// The old selection may hold ids of the other mode, so it is dropped. Code that sets both must set
// the mode first and the selection afterwards.
void TrainingTable::setGameMode(GameMode mode) {
    gameMode_ = mode;
    selectAll();
}

void TrainingTable::setStackDepth(StackDepth depth) {
    stackDepth_ = depth;
    selectAll();
}

// ---- Replay queue -------------------------------------------------------------------------

void TrainingTable::setReplayQueue(const std::vector<ReplayHandEntry>& entries) {
    // The entries come from history.dat on disk: a damaged record must not stop the program,
    // so it is left out here and never dealt.
    std::vector<ReplayHandEntry> dealable;
    dealable.reserve(entries.size());
    for (const ReplayHandEntry& entry : entries) {
        if (isDealableReplayEntry(entry)) dealable.push_back(entry);
    }
    replayQueue_ = std::move(dealable);
    // dealReplay() indexes without a check, so the cursor must go back to 0 whenever the queue is
    // replaced by a possibly shorter one. If no entry was dealable, the queue is empty and deal()
    // draws fresh hands.
    replayCursor_ = 0;
}

void TrainingTable::clearReplayQueue() {
    replayQueue_.clear();
    replayCursor_ = 0;
}

}  // namespace rangedrill
