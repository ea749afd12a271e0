/*
 * Keeps the answered hands in memory and derives from them the list of mistakes that can be
 * reviewed and replayed. Adding, loading or clearing hands changes `records` and marks the view
 * stale; `refreshViews` or `refilter` then rebuilds `filtered`, which holds positions in `records`
 * rather than copies. The replay methods turn those positions, or the due entries of `schedule`,
 * into hands for the `onReplay` callback. They are const and use `filtered` as it stands, so a
 * stale view has to be refreshed before they are called.
 */
#include "persistence/hand_history_store.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

#include "persistence/user_data_store.h"
#include "poker/scenarios.h"

namespace rangedrill {
namespace {

// The showable check has to come before the scenario lookup and the cast to `Action`, because a
// record read from disk can hold any id or action byte.
bool passes(const HandRecord& record, const HistoryFilter& f) {
    if (record.wasCorrect != 0) return false;
    if (!isShowableRecord(record)) return false;
    const ScenarioDef& def = scenario(record.scenarioId);
    // The bounds are inclusive and switch themselves off at 0 and 99: with a minimum of 2 and a
    // maximum of 99, severity 1 is dropped while 2 and 3 pass.
    if (f.minSeverity > 0 && record.severity < f.minSeverity) return false;
    if (f.maxSeverity < 99 && record.severity > f.maxSeverity) return false;
    if (f.position && def.hero != *f.position) return false;
    if (f.scenarioType && def.type != *f.scenarioType) return false;
    if (!inActionGroup(f.correctActionGroup, static_cast<Action>(record.correctAction))) {
        return false;
    }
    if (f.scenarioId >= 0 && record.scenarioId != f.scenarioId) return false;
    if (f.trainingMode && !scenarioInTrainingMode(record.scenarioId, *f.trainingMode)) {
        return false;
    }
    return true;
}

}  // namespace

bool inActionGroup(std::optional<ActionGroup> group, Action correct) {
    if (!group) return true;
    switch (*group) {
        case ActionGroup::Raise:
            return correct == Action::Raise;
        case ActionGroup::ThreeBet:
            return correct == Action::ThreeBet;
        case ActionGroup::FoldOrCall:
            return correct == Action::Fold || correct == Action::Call;
    }
    return true;  // a value no group has passes every record
}

bool isShowableRecord(const HandRecord& record) {
    // These two enumerators serve as the upper bounds of the stored bytes, so a value added after
    // either one would make its records unshowable until the constant here follows.
    constexpr uint8_t lastAction = static_cast<uint8_t>(Action::Check);
    constexpr uint8_t lastSeverity = static_cast<uint8_t>(Severity::Blunder);
    return isValidScenarioId(record.scenarioId) && isSixCardText(record.hand()) &&
           record.actionTaken <= lastAction && record.correctAction <= lastAction &&
           record.wasCorrect <= 1 && record.severity <= lastSeverity &&
           std::isfinite(record.percentile) && record.percentile >= 0.0f &&
           record.percentile <= 100.0f;
}

// Heads-up scenarios match on that property alone, whatever their stack depth; the three six-max
// modes require both a non-heads-up scenario and their own depth.
bool scenarioInTrainingMode(int scenarioId, TrainingMode mode) {
    if (!isValidScenarioId(scenarioId)) return false;
    bool headsUp = isHeadsUp(scenarioId);
    StackDepth depth = stackDepthOf(scenarioId);
    switch (mode) {
        case TrainingMode::SixMax100:
            return !headsUp && depth == StackDepth::Deep100;
        case TrainingMode::SixMax50:
            return !headsUp && depth == StackDepth::Short50;
        case TrainingMode::HeadsUp:
            return headsUp;
        case TrainingMode::SixMaxAnte:
            return !headsUp && depth == StackDepth::Ante;
        default:
            return false;
    }
}

HandHistoryStore::HandHistoryStore(const UserDataStore& userStore) : store(userStore) {}

Severity HandHistoryStore::addHand(int32_t scenarioId, std::string_view handText,
                                   Action actionTaken, Action correctAction, bool wasCorrect,
                                   float percentile) {
    int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
    return addHandAt(now, scenarioId, handText, actionTaken, correctAction, wasCorrect, percentile);
}

Severity HandHistoryStore::addHandAt(int64_t now, int32_t scenarioId, std::string_view handText,
                                     Action actionTaken, Action correctAction, bool wasCorrect,
                                     float percentile) {
    // The upper limit keeps the copy below inside the 12-byte `handText`; a shorter text leaves
    // the zero fill that `hand()` uses to find its end.
    if (handText.size() < 10 || handText.size() > 12) return Severity::None;
    HandRecord record;
    record.time = now;
    record.scenarioId = scenarioId;
    std::memcpy(record.handText, handText.data(), handText.size());
    record.actionTaken = static_cast<uint8_t>(actionTaken);
    record.correctAction = static_cast<uint8_t>(correctAction);
    record.wasCorrect = wasCorrect ? 1 : 0;
    Severity grade = Severity::None;
    // An id outside the catalogue cannot be graded; such a record never shows in a view anyway.
    if (!wasCorrect && isValidScenarioId(scenarioId)) {
        grade = severity(scenario(scenarioId), correctAction, percentile, false);
    }
    record.severity = static_cast<uint8_t>(grade);
    record.percentile = percentile;
    records.push_back(record);
    // Dropping the oldest record moves every later one down a place, so an index of 5 in
    // `filtered` now means the record that was at 6. The view must therefore be rebuilt even when
    // the new hand is no mistake.
    if (records.size() > maxHistoryRecords) records.pop_front();
    viewsStale = true;
    ++revision;
    ++handsAdded;
    return grade;
}

void HandHistoryStore::clearHistory() {
    records.clear();
    filtered.clear();
    // `filtered` is emptied together with `records`, so no index outlives the record it pointed
    // to, even before the next refresh.
    ++rowsReset;
    viewsStale = true;
    ++revision;
    schedule.clear();
}

bool HandHistoryStore::loadHistory(const UnusableHistoryHandler& unusable) {
    bool ok = loadHistoryFile(store.dataFolder(), records, store.fileOps(), unusable);
    // Set on failure too, since a failed load has already emptied `records`.
    viewsStale = true;
    ++revision;
    return ok;
}

Status HandHistoryStore::saveHistory() const {
    // Checked before anything is written, so a held file stays untouched and the caller gets the
    // reason.
    if (store.isHeld(historyFileName)) return failure(heldFileReason);
    return saveHistoryFile(store.dataFolder(), records, store.fileOps());
}

std::vector<size_t> HandHistoryStore::filterRecords(const HistoryFilter& criteria) const {
    std::vector<size_t> indices;
    for (size_t i = 0; i < records.size(); ++i) {
        if (passes(records[i], criteria)) indices.push_back(i);
    }
    // The scan runs from oldest to newest, so matches at 2, 5 and 9 come out as 9, 5, 2.
    std::reverse(indices.begin(), indices.end());
    return indices;
}

// Unlike `refilter`, this leaves `rowsReset` alone: the criteria are the same and only the records
// beneath them have changed.
void HandHistoryStore::refreshViews() {
    if (!viewsStale) return;
    filtered = filterRecords(filter);
    viewsStale = false;
}

void HandHistoryStore::refilter() {
    filtered = filterRecords(filter);
    ++rowsReset;
}

// Mode, filter and view are all updated before the callback runs, so a handler that reads this
// store sees the new mode's state. `refilter` does not clear `viewsStale`, hence the explicit
// reset.
void HandHistoryStore::selectTrainingMode(TrainingMode mode) {
    trainingMode = mode;
    filter = HistoryFilter{};
    filter.trainingMode = mode;
    refilter();
    viewsStale = false;
    if (onModeChanged) onModeChanged(mode);
}

std::vector<ReplayHandEntry> HandHistoryStore::replayEntries() const {
    std::vector<ReplayHandEntry> entries;
    if (filtered.empty()) return entries;
    if (!drillMistakesOnly) {
        if (filtered.front() >= records.size()) return entries;
        const HandRecord& newest = records[filtered.front()];
        // The empty hand asks for any hand of the spot; the action and percentile are only
        // placeholders here.
        entries.push_back({newest.scenarioId, std::string(), Action::Fold, 0.0f});
        return entries;
    }
    entries.reserve(filtered.size());
    for (size_t index : filtered) {
        if (index >= records.size()) continue;  // a view older than the last added hand
        const HandRecord& record = records[index];
        entries.push_back({record.scenarioId, std::string(record.hand()),
                           static_cast<Action>(record.correctAction), record.percentile});
    }
    return entries;
}

bool HandHistoryStore::startReplay() const {
    // Calling an empty `std::function` throws, so a missing callback is ruled out before any
    // entries are built.
    if (!onReplay) return false;
    std::vector<ReplayHandEntry> entries = replayEntries();
    if (entries.empty()) return false;
    onReplay(entries, trainingMode);
    return true;
}

std::vector<ReplayHandEntry> HandHistoryStore::dueReplayEntries(int64_t now) const {
    std::vector<ReplayHandEntry> out;
    // The schedule picks and orders the entries for the current mode; their fields are copied out,
    // so `filter` and `drillMistakesOnly` have no influence on this list.
    for (const ReviewEntry* e : schedule.dueEntries(now, trainingMode)) {
        out.push_back(ReplayHandEntry{e->scenarioId, e->handText, e->correctAction, e->percentile});
    }
    return out;
}

bool HandHistoryStore::startDueReview(int64_t now) const {
    if (!onReplay) return false;
    std::vector<ReplayHandEntry> entries = dueReplayEntries(now);
    if (entries.empty()) return false;
    onReplay(entries, trainingMode);
    return true;
}

}  // namespace rangedrill
