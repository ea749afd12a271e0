/*
 * Queues what the views ask for during a frame and carries it out in one pass afterwards. Most
 * requests are just a kind with up to two integers; a replay also carries a list of hands, kept in
 * a second vector that the request points into by slot. applyViewRequests walks the queue in
 * order, so a later request works on the state left by the earlier ones, and it passes the results
 * of grid changes to actOn, which updates the notice flag and the window flags.
 */
#include "ui/view_requests.h"

#include <algorithm>
#include <utility>

#include "persistence/user_data.h"
#include "training/settings_rules.h"
#include "ui/hand_lookup_window.h"

namespace rangedrill {
namespace {

// What the grid said it did, acted on in the views' windows.
void actOn(const GridChange& change, RequestTargets& targets) {
    // The flag is only raised here, never lowered, so a later change in the same queue cannot
    // cancel the notice.
    if (change.multiTableNotice && targets.multiTableNotice != nullptr) {
        *targets.multiTableNotice = true;
    }
    if (change.replayStarted) targets.windows.setOpen(WindowId::MistakeReview, false);
}

// Room for the requests of a busy frame; more still fit, at the cost of an allocation.
constexpr std::size_t reservedRequests = 16;

WindowId windowOf(const ViewRequest& request) {
    return static_cast<WindowId>(request.value);
}

// Has to hold before windowOf's result is used as an index: with eight windows 0 to 7 pass, while
// 8, the value of Count, is refused.
bool validWindow(const ViewRequest& request) {
    return request.value >= 0 && static_cast<std::size_t>(request.value) < windowCount;
}

}  // namespace

ViewRequests::ViewRequests() {
    items_.reserve(reservedRequests);
}

void ViewRequests::replay(std::vector<ReplayHandEntry> entries, TrainingMode trainingMode) {
    // The slot is the size before the hands are added: the first replay of a frame gets 0, the
    // second 1.
    push(RequestKind::Replay, static_cast<int>(replays_.size()));
    replays_.push_back({std::move(entries), trainingMode});
}

// Compares kind, value and index; for a replay, value is its slot, so the hands themselves are not
// compared.
bool ViewRequests::contains(ViewRequest request) const {
    return std::find(items_.begin(), items_.end(), request) != items_.end();
}

// Both vectors go together, since a replay request left behind would name a slot that is gone.
// Clearing keeps their capacity for the next frame.
void ViewRequests::clear() {
    items_.clear();
    replays_.clear();
}

// The result tells only whether the kind was a window request: an id out of range changes nothing
// and still gives true.
bool applyWindowRequest(const ViewRequest& request, WindowOpenFlags& windows) {
    const bool valid = validWindow(request);
    switch (request.kind) {
        case RequestKind::OpenWindow:
            if (valid) windows.setOpen(windowOf(request), true);
            return true;
        case RequestKind::CloseWindow:
            if (valid) windows.setOpen(windowOf(request), false);
            return true;
        case RequestKind::ToggleWindow:
            if (valid) windows.toggle(windowOf(request));
            return true;
        default:
            return false;
    }
}

void applyViewRequests(ViewRequests& requests, RequestTargets& targets) {
    TableGridContext& grid = targets.grid;
    // Nothing called from this loop may queue into the same object, because a growing vector would
    // invalidate the iteration.
    for (const ViewRequest& request : requests.pending()) {
        switch (request.kind) {
            case RequestKind::SaveAll: {
                SaveReport report = saveAllUserData(targets.store, grid.progress, grid.settings,
                                                    grid.stats, targets.history);
                // Calling an empty std::function throws, so the callback is tested first.
                if (targets.saved) targets.saved(report);
                break;
            }
            case RequestKind::Replay: {
                const ViewRequests::Replay& replay = requests.replayAt(request.value);
                actOn(replayOnAllTables(grid, replay.entries, replay.trainingMode), targets);
                break;
            }
            case RequestKind::SetGameMode:
                switchGameMode(static_cast<GameMode>(request.value), grid.gameMode, grid.stackDepth,
                               grid.tables);
                break;
            case RequestKind::SetStackDepth:
                switchStackDepth(static_cast<StackDepth>(request.value), grid.stackDepth,
                                 grid.tables);
                break;
            case RequestKind::ClearReplayQueues:
                clearReplayQueues(grid.tables);
                break;
            case RequestKind::ResetStatistics: {
                // resetAllStats is always given a view, so a default one, dropped at the end of
                // this block, is passed when the targets have none.
                AnalyticsView none;
                resetAllStats(grid.stats, grid.progress, targets.store,
                              targets.analytics != nullptr ? *targets.analytics : none);
                break;
            }
            case RequestKind::OpenWindow:
            case RequestKind::CloseWindow:
            case RequestKind::ToggleWindow:
                applyWindowRequest(request, targets.windows);
                break;
            case RequestKind::AddTableFromControl:
                actOn(addTableFromControl(grid), targets);
                break;
            case RequestKind::AddTableFromCell:
                actOn(addTableFromCell(grid), targets);
                break;
            case RequestKind::RemoveTable:
                actOn(removeTable(grid), targets);
                break;
            case RequestKind::RestoreRecentHand:
                // The indices were queued while drawing, and requests ahead of this one may have
                // changed the tables since, so they are checked now. Negative numbers are refused
                // before the cast, which would turn -1 into a huge index.
                if (request.value >= 0 &&
                    static_cast<std::size_t>(request.value) < grid.tables.size() &&
                    request.index >= 0) {
                    TableSlot* slot = grid.tables[static_cast<std::size_t>(request.value)].get();
                    if (slot != nullptr)
                        slot->restoreRecent(static_cast<std::size_t>(request.index));
                }
                break;
            case RequestKind::PushSettings:
                // Value 0 pushes the hotkeys alone, 1 the play settings first and then the
                // hotkeys.
                if (request.value != 0) pushPlaySettings(grid.settings, grid.tables);
                pushActionHotkeys(grid.settings, grid.tables);
                break;
            case RequestKind::LookUpHand:
                // The window opens only when a hand was really handed over; without a lookup or a
                // table the request is dropped whole.
                if (targets.lookup != nullptr && request.value >= 0 &&
                    static_cast<std::size_t>(request.value) < grid.tables.size() &&
                    grid.tables[static_cast<std::size_t>(request.value)] != nullptr) {
                    const TableSlot& slot = *grid.tables[static_cast<std::size_t>(request.value)];
                    targets.lookup->lookUpCards(slot.table().current().cards);
                    targets.windows.setOpen(WindowId::HandLookup, true);
                }
                break;
        }
    }
    // Comes after the loop because replay requests refer to hands stored in the queue; without it
    // the next call would repeat everything.
    requests.clear();
}

}  // namespace rangedrill
