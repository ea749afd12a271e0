/*
 * Moves one table between two states: waiting for an answer and showing the result. Keys and an
 * expired decision timer both end in submitAnswer, which grades the hand, updates streak and
 * rating, starts the countdown and then tells the answer callback. Next, a finished countdown or a
 * change of mode, depth or scenario leads back through dealNext, while restoring a recent hand
 * returns to waiting without a new deal. The decision timer and the countdown take effect only
 * when update is called.
 */
#include "training/table_slot.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace rangedrill {

namespace {

// Seeds of tables built in the same instant must still differ.
std::uint32_t slotSeed(const NanoClock& clock, int index) {
    const auto now = static_cast<std::uint32_t>(static_cast<std::uint64_t>(clock()));
    // An odd multiplier maps different indices to different 32-bit values, so equal clock readings
    // still give different seeds; index 0 keeps the reading as it is.
    return now ^ (static_cast<std::uint32_t>(index) * 0x9E3779B9u);
}

NanoClock orSteady(NanoClock clock) {
    return clock ? std::move(clock) : steadyNanoClock();
}

bool contains(std::span<const int> keys, int key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

std::optional<Action> actionForKeys(ScenarioType type, bool raise, bool fold, bool call,
                                    bool check) {
    // Tested before the other keys, so Fold wins when pressed together with Raise. A check-raise
    // spot does not take it, and there the key is passed over.
    if (fold && type != ScenarioType::CheckRaise) return Action::Fold;
    switch (type) {
        case ScenarioType::CallThreeBet:
        case ScenarioType::HeadsUpCallThreeBet:
            if (call) return Action::Call;
            if (raise) return Action::ThreeBet;
            break;
        case ScenarioType::CallSqueeze:
            if (call) return Action::Call;
            if (raise) return Action::Squeeze;
            break;
        case ScenarioType::CheckRaise:
            if (raise) return Action::Raise;
            if (check) return Action::Check;
            break;
        case ScenarioType::RaiseLimp:
            if (raise) return Action::Raise;
            if (call) return Action::Call;  // the limp
            break;
        case ScenarioType::RaiseFirstIn:
        case ScenarioType::HeadsUpRaiseFirstIn:
            if (raise) return Action::Raise;
            break;
    }
    return std::nullopt;
}

TableSlot::TableSlot(int index, const HandRankTable& rankTable, StatsRecord& stats,
                     ProgressRecord& progress, NanoClock clock)
    : TableSlot(index, rankTable, stats, progress, orSteady(clock),
                slotSeed(orSteady(clock), index)) {}

TableSlot::TableSlot(int index, const HandRankTable& rankTable, StatsRecord& stats,
                     ProgressRecord& progress, NanoClock clock, std::uint32_t seed)
    : index_(index),
      table_(rankTable, stats, std::move(clock), seed),
      progress_(progress),
      name_("Table " + std::to_string(index + 1)) {
    dealNext();
}

void TableSlot::dealNext() {
    table_.setTargetingProbability(0.0f);
    table_.deal();
    state_ = SlotState::Awaiting;
}

bool TableSlot::submitAnswer(Action action) {
    // A second answer in the same frame (another key, the timer) must not grade the hand again
    // or reach the history as a phantom answer.
    if (state_ != SlotState::Awaiting || !table_.awaitingAnswer()) return false;

    const bool replay = table_.replaying();
    lastResult_ = table_.answer(action);
    const RatingSlot slot = slotFor(table_.gameMode(), table_.stackDepth());
    // Replayed hands leave streak and rating alone but still reach the answer callback.
    if (!replay) {
        progress_.updateStreak(slot, lastResult_.correct);
        // Drilling a filtered set of spots must not inflate the rating.
        if (table_.inNormalRotation()) {
            progress_.applyAnswer(lastResult_.correct, slot, decisionTimer_, tableCount_);
        }
    }
    state_ = SlotState::Feedback;
    advanceCountdown_ = kAdvanceSeconds;
    replayPreviousCursor_ = 0;

    // Called last, so that a handler finds the slot already in its feedback state.
    if (onAnswer_) {
        const DealtHand& hand = table_.current();
        onAnswer_(hand.scenarioId, handToText(hand.cards), action, lastResult_.recommended,
                  lastResult_.correct, lastResult_.percentile);
    }
    return true;
}

void TableSlot::handleKeys(bool raise, bool fold, bool call, bool check, bool next) {
    if (state_ == SlotState::Awaiting && table_.awaitingAnswer()) {
        const std::optional<Action> action =
            actionForKeys(table_.current().scenario->type, raise, fold, call, check);
        if (action) submitAnswer(*action);
    }
    // Evaluated after the answer keys, so an answer and Next in the same frame also deal.
    if (state_ == SlotState::Feedback && next) dealNext();
}

void TableSlot::handleKeys(std::span<const int> pressedKeys) {
    handleKeys(contains(pressedKeys, hotkeys_.raise), contains(pressedKeys, hotkeys_.fold),
               contains(pressedKeys, hotkeys_.call), contains(pressedKeys, hotkeys_.check),
               contains(pressedKeys, hotkeys_.next));
}

// With three recent hands, repeated calls restore 0, 1, 2 and then 0 again. A failed restore
// leaves cursor and state untouched.
bool TableSlot::replayPrevious() {
    if (!table_.restoreRecent(replayPreviousCursor_)) return false;
    ++replayPreviousCursor_;
    state_ = SlotState::Awaiting;
    if (replayPreviousCursor_ >= table_.recentCount()) replayPreviousCursor_ = 0;
    return true;
}

bool TableSlot::restoreRecent(std::size_t n) {
    if (!table_.restoreRecent(n)) return false;
    state_ = SlotState::Awaiting;
    return true;
}

void TableSlot::update(float dtSeconds) {
    if (hoverPause || sessionPause) {
        // Feeding the frame time back in milliseconds holds the decision time still, and the early
        // return holds the countdown.
        table_.pauseClock(dtSeconds * 1000.0f);
        return;
    }
    if (state_ == SlotState::Awaiting && decisionTimer_ > 0.0f &&
        table_.elapsedMs() > decisionTimer_ * 1000.0f) {
        submitAnswer(Action::Fold);
    }
    if (state_ == SlotState::Feedback) {
        // Counts down under manual advance too, so turning that off after the countdown has run
        // out deals on the next unpaused update.
        advanceCountdown_ -= dtSeconds;
        if (!manualAdvance_ && advanceCountdown_ <= 0.0f) dealNext();
    }
}

void TableSlot::setDecisionTimer(float seconds) {
    // An unchanged value must not restart the hand's clock: pushPlaySettings sends all its values
    // together, whichever of them changed.
    if (seconds == decisionTimer_) return;
    decisionTimer_ = seconds;
    // Hands the time used so far back to the clock, so the current hand gets the full new limit:
    // 12 s into a hand, a change from 30 s to 10 s would otherwise fold at the next update.
    if (state_ == SlotState::Awaiting && table_.awaitingAnswer())
        table_.pauseClock(table_.elapsedMs());
}

float TableSlot::timerRemainingShare() const {
    if (decisionTimer_ <= 0.0f || state_ != SlotState::Awaiting || !table_.awaitingAnswer()) {
        return 1.0f;
    }
    const float total = decisionTimer_ * 1000.0f;
    // With 12 s of 30 s used, this gives 18000 / 30000 = 0.6; an overrun stays at 0. The early
    // return above keeps the divisor positive.
    return std::max(0.0f, total - table_.elapsedMs()) / total;
}

void TableSlot::setGameMode(GameMode mode) {
    table_.setGameMode(mode);
    dealNext();
}

void TableSlot::setStackDepth(StackDepth depth) {
    table_.setStackDepth(depth);
    dealNext();
}

// Sends no selection notice: replayOnAllTables calls this on each table in turn, and every notice
// would make the other tables deal again.
void TableSlot::selectScenario(int id) {
    if (id < 0) {
        table_.selectAll();
    } else {
        table_.selectOnly(id);
    }
    dealNext();
}

void TableSlot::notifySelectionChanged() {
    if (onSelectionChanged_) onSelectionChanged_();
}

}  // namespace rangedrill
