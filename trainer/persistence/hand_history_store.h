#pragma once
// The long-term hand history (up to 50000 answered hands, kept in history.dat), the filtered view
// of its mistakes for the review dashboard with the review's training choices, and the callbacks
// that start a replay on the training tables or empty their replay queues. What the dashboard
// selects and shows is the review's own (ui/review).
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/history_file.h"
#include "persistence/review_schedule.h"
#include "persistence/training_mode.h"
#include "poker/cards.h"
#include "poker/grading.h"
#include "poker/scenarios.h"

namespace rangedrill {

class UserDataStore;

// The correct actions a filter can ask for; a value outside these passes every record.
enum class ActionGroup : std::int32_t { Raise = 0, ThreeBet = 1, FoldOrCall = 2 };

// True when `correct` is in `group`, or `group` is none or a value no group has.
bool inActionGroup(std::optional<ActionGroup> group, Action correct);

// Criteria of a filtered view; none (or a negative id) means no restriction. A view only ever
// holds mistakes, and records with a scenario id outside 0..67 never pass.
struct HistoryFilter {
    int32_t minSeverity = 0;                        // 0 or less: no lower bound
    int32_t maxSeverity = 99;                       // 99 or more: no upper bound
    std::optional<Position> position;               // hero of the record's scenario
    std::optional<ScenarioType> scenarioType;       // of the record's scenario
    std::optional<ActionGroup> correctActionGroup;  // of the record's correct action
    int32_t scenarioId = -1;
    std::optional<TrainingMode> trainingMode;  // none: every mode

    bool operator==(const HistoryFilter&) const = default;
};

// True for a record the review can show and the tables can deal: six different cards, a
// scenario id of the catalogue, actions and a severity of their ranges, a finite percentile
// from 0 to 100. Every other record (damaged on disk) is kept in the file but left out of every
// count, row, badge, graph point and training list alike, and is never replayed.
bool isShowableRecord(const HandRecord& record);

// One hand handed to the training tables for replay; an empty hand means any hand of the spot.
struct ReplayHandEntry {
    int32_t scenarioId = 0;
    std::string hand;
    Action correctAction = Action::Fold;
    float percentile = 0.0f;
};

using ReplayCallback = std::function<void(const std::vector<ReplayHandEntry>&, TrainingMode)>;
using ModeChangedCallback = std::function<void(TrainingMode)>;

class HandHistoryStore {
  public:
    // The store whose folder holds history.dat (and whose session log the graph reads); its
    // folder is read at every load and save, so it may be set after this store is built.
    explicit HandHistoryStore(const UserDataStore& store);

    std::deque<HandRecord> records;  // oldest first, at most 50000
    HistoryFilter filter;
    std::vector<size_t> filtered;  // indices into records passing `filter`, newest first
    bool viewsStale = true;        // `filtered` must be rebuilt before its next use
    std::uint64_t rowsReset = 0;   // changes whenever the rows of `filtered` start afresh
    std::uint64_t revision = 0;    // changes with every change of `records`
    std::uint64_t handsAdded = 0;  // hands recorded in this run (what a failed save holds)
    TrainingMode trainingMode = TrainingMode::SixMax100;
    bool drillMistakesOnly = false;     // "Train Mistakes Only" (true) or "Train Entire Spot"
    ReplayCallback onReplay;            // start a replay on every table (installed at start-up)
    ModeChangedCallback onModeChanged;  // empty every table's replay queue
    const UserDataStore& store;
    // The spaced review of missed hands (review_schedule.dat), fed by every graded answer.
    ReviewSchedule schedule;
    // "Review Due (N)" in the training options: the third kind, beside drillMistakesOnly.
    bool reviewDueChosen = false;

    // Records one graded answer (replays included), stamped with the current wall-clock second
    // (addHandAt: with `now`), and returns its severity (None for a correct answer). A hand text
    // shorter than 10 or longer than 12 characters is not recorded and gives None. The 50001st
    // record drops the oldest.
    Severity addHand(int32_t scenarioId, std::string_view handText, Action actionTaken,
                     Action correctAction, bool wasCorrect, float percentile);
    Severity addHandAt(int64_t now, int32_t scenarioId, std::string_view handText,
                       Action actionTaken, Action correctAction, bool wasCorrect, float percentile);

    // Removes every record, the filtered view and the review schedule; the rows start afresh.
    void clearHistory();

    // Replaces the records with history.dat of the store's folder (adopting the newest conflicted
    // copy when the file is missing, or unusable and moved away by `unusable`) and marks the
    // views stale. False leaves the history empty.
    bool loadHistory(const UnusableHistoryHandler& unusable = {});
    // Writes history.dat durably; never over a file the store holds back. A failure (saying why)
    // leaves the old file intact.
    Status saveHistory() const;

    // Indices of the mistake records passing `criteria`, newest first.
    std::vector<size_t> filterRecords(const HistoryFilter& criteria) const;
    // Rebuilds `filtered` from `filter` when the views are stale.
    void refreshViews();
    // `filtered` := filterRecords(filter), its rows afresh (every filter control ends so).
    void refilter();

    // The mode buttons: sets the mode, resets the filter to that mode with the full severity
    // range, refilters, then tells the tables through onModeChanged.
    void selectTrainingMode(TrainingMode mode);
    // What "TRAIN" replays: every filtered mistake (newest first) when drilling mistakes only,
    // otherwise one entry that deals the newest filtered mistake's whole spot. Empty without
    // filtered records.
    std::vector<ReplayHandEntry> replayEntries() const;
    // Hands replayEntries() to onReplay with the current mode; false when there is nothing to
    // replay or no callback is installed.
    bool startReplay() const;
    // The hands of the current mode due for review at `now`, most overdue first, as the replay
    // path deals them (each with its own cards).
    std::vector<ReplayHandEntry> dueReplayEntries(int64_t now) const;
    // Hands dueReplayEntries(now) to onReplay; false when none is due or no callback is set.
    bool startDueReview(int64_t now) const;
};

}  // namespace rangedrill
