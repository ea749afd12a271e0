#pragma once
// What the views ask of the application while they draw. A view never changes the tables, the
// user files or the window list itself: it queues a request, and the frame loop applies the whole
// queue once, after the popups, in the order the requests were made. So no window sees the
// structure change under it in the middle of a frame.
//
//   if (ImGui::Button("Save Settings")) {
//       requests.saveAll();
//       requests.closeWindow(WindowId::Settings);
//   }
//
// The history's own callbacks (onReplay and onModeChanged) are installed by the application to
// queue the same requests.

#include <cstdint>
#include <functional>
#include <vector>

#include "persistence/hand_history_store.h"
#include "persistence/settings_record.h"
#include "persistence/user_data.h"
#include "persistence/user_data_store.h"
#include "poker/scenarios.h"
#include "progress/progress_record.h"
#include "progress/stats_record.h"
#include "training/table_grid.h"
#include "ui/review/analytics_rules.h"
#include "ui/trainer_windows.h"

namespace rangedrill {

struct HandLookupView;

enum class RequestKind : std::uint8_t {
    SaveAll,              // write every user file
    Replay,               // replay a list of hands on every table (value: its replay slot)
    SetGameMode,          // value: GameMode; every table switches and deals (no-op if current)
    SetStackDepth,        // value: StackDepth; likewise
    ClearReplayQueues,    // the review's training mode changed: every table drops its queue
    ResetStatistics,      // "Reset All Stats": statistics, progress, their files, the history
    OpenWindow,           // value: WindowId
    CloseWindow,          // value: WindowId
    ToggleWindow,         // value: WindowId
    AddTableFromControl,  // the table-count control's plus
    AddTableFromCell,     // an add cell of the grid
    RemoveTable,          // the table-count control's minus
    RestoreRecentHand,    // value: table index, index: its recent hand (0 = newest)
    PushSettings,         // the settings' action keys to every table; value 1: also the timer,
                          // sort cards and manual advance
    LookUpHand,           // value: table index; its hand into the hand lookup, which opens
};

struct ViewRequest {
    RequestKind kind;
    int value = 0;
    int index = 0;

    bool operator==(const ViewRequest&) const = default;
};

class ViewRequests {
  public:
    // Room for a frame's requests is reserved up front: queuing allocates nothing per frame.
    ViewRequests();

    void saveAll() { push(RequestKind::SaveAll); }
    // entries and trainingMode as the history's onReplay passes them.
    void replay(std::vector<ReplayHandEntry> entries, TrainingMode trainingMode);
    void setGameMode(GameMode mode) { push(RequestKind::SetGameMode, static_cast<int>(mode)); }
    void setStackDepth(StackDepth depth) {
        push(RequestKind::SetStackDepth, static_cast<int>(depth));
    }
    void clearReplayQueues() { push(RequestKind::ClearReplayQueues); }
    void resetStatistics() { push(RequestKind::ResetStatistics); }
    void openWindow(WindowId id) { push(RequestKind::OpenWindow, static_cast<int>(id)); }
    void closeWindow(WindowId id) { push(RequestKind::CloseWindow, static_cast<int>(id)); }
    void toggleWindow(WindowId id) { push(RequestKind::ToggleWindow, static_cast<int>(id)); }
    void addTableFromControl() { push(RequestKind::AddTableFromControl); }
    void addTableFromCell() { push(RequestKind::AddTableFromCell); }
    void removeTable() { push(RequestKind::RemoveTable); }
    // The history window's row: that hand back on its table, awaiting its answer.
    void restoreRecentHand(int table, int recent) {
        push(RequestKind::RestoreRecentHand, table, recent);
    }
    // The settings window's values to every table (the keys always, the rest when changed).
    void pushSettings(bool playSettingsChanged) {
        push(RequestKind::PushSettings, playSettingsChanged ? 1 : 0);
    }
    // A table's hand (the one on it or just answered) looked up in the hand lookup.
    void lookUpHand(int table) { push(RequestKind::LookUpHand, table); }

    // The queue in request order.
    const std::vector<ViewRequest>& pending() const { return items_; }
    bool empty() const { return items_.empty(); }
    bool contains(ViewRequest request) const;
    void clear();

    // A replay request's hands and training mode.
    struct Replay {
        std::vector<ReplayHandEntry> entries;
        TrainingMode trainingMode = TrainingMode::SixMax100;
    };
    const Replay& replayAt(int slot) const { return replays_[static_cast<std::size_t>(slot)]; }

  private:
    void push(RequestKind kind, int value = 0, int index = 0) {
        items_.push_back({kind, value, index});
    }

    std::vector<ViewRequest> items_;
    std::vector<Replay> replays_;
};

// What the requests act on: the application's own members.
struct RequestTargets {
    TableGridContext& grid;    // tables, table count, settings, mode, depth, statistics, progress
    WindowOpenFlags& windows;  // a replay that starts closes the mistake review
    const UserDataStore& store;
    HandHistoryStore& history;
    // The analytics view: a reset clears its confirmation and runs its onDataReset (installed to
    // empty the history). Without one the history stays as it is.
    AnalyticsView* analytics = nullptr;
    // The hand lookup's state: LookUpHand puts a table's hand into it. Without one it is ignored.
    HandLookupView* lookup = nullptr;
    // Told what every save of the requests achieved (the application keeps the user informed).
    std::function<void(const SaveReport&)> saved = {};
    // The multi-table notice's flag, raised when a new table asks for the notice; none: ignored.
    bool* multiTableNotice = nullptr;
};

// What a window request (open, close, toggle) does to the open flags; false, and nothing done,
// for a request of another kind.
bool applyWindowRequest(const ViewRequest& request, WindowOpenFlags& windows);

// Carries out every queued request in order, then empties the queue. Call once per frame, after
// every window and popup has been drawn.
void applyViewRequests(ViewRequests& requests, RequestTargets& targets);

}  // namespace rangedrill
