/*
 * Keeps the application's table list, its table count and the settings in step while tables are
 * built, added, removed or switched, and works out where their cells lie in the window. New slots
 * pass through wireTable, which installs the answer handler and a callback into syncSelection, so
 * a selection changed on one table spreads to the others. Slot setters for mode, depth and
 * scenario deal a hand, while the setters of the TrainingTable inside do not, and many orders of
 * calls below depend on that difference. The geometry functions use nothing but their arguments.
 */
#include "training/table_grid.h"

#include <algorithm>
#include <cmath>

namespace rangedrill {

namespace {

// The callback holds the list's address and the slot's index, not a pointer to the slot. The index
// remains the slot's position because tables are created with the next free index and removed from
// the back.
void wireTable(TableGridContext& context, TableSlot& slot) {
    slot.setAnswerCallback(context.answerHandler);
    TableList* tables = &context.tables;
    const int k = slot.index();
    slot.setSelectionChangedCallback([tables, k] { syncSelection(*tables, k); });
}

void setTableCountEverywhere(TableList& tables, int count) {
    for (auto& table : tables) table->setTableCount(count);
}

// A table joining a running grid plays what the first table plays.
void copyFromFirst(const TableSlot& first, TableSlot& slot) {
    // Goes through the inner TrainingTable for mode and depth, because the slot's own setters
    // would deal a hand each time; the one deal at the end is enough.
    TrainingTable& table = slot.table();
    table.setGameMode(first.table().gameMode());
    table.setStackDepth(first.table().stackDepth());
    // Must follow the mode and depth setters: both reset the selection to all scenarios and would
    // wipe a selection copied earlier.
    table.copySelection(first.table().selectedScenarios(), first.table().noneSelected());
    slot.setDecisionTimer(first.decisionTimer());
    slot.setSortCards(first.sortCards());
    slot.setManualAdvance(first.manualAdvance());
    // Replaces the hand the slot dealt in its constructor, which was drawn before any of the first
    // table's values were in place.
    slot.dealNext();
}

TableSlot& appendTable(TableGridContext& context) {
    const int index = static_cast<int>(context.tables.size());
    context.tables.push_back(std::make_unique<TableSlot>(index, context.rankTable, context.stats,
                                                         context.progress, context.clock));
    TableSlot& slot = *context.tables.back();
    // The user's keys, not the defaults a new slot starts with: the legend under the answer
    // buttons names them.
    slot.setHotkeys(tableHotkeysFrom(context.settings));
    // In a list that was empty the new slot is itself the front one, so there is nothing to copy
    // from.
    if (context.tables.size() >= 2) copyFromFirst(*context.tables.front(), slot);
    wireTable(context, slot);
    return slot;
}

}  // namespace

TableHotkeys tableHotkeysFrom(const SettingsRecord& settings) {
    TableHotkeys keys;
    keys.fold = settings.hotkey(HotkeyRow::Fold);
    keys.call = settings.hotkey(HotkeyRow::Call);
    keys.raise = settings.hotkey(HotkeyRow::RaiseThreeBet);
    keys.check = settings.hotkey(HotkeyRow::Check);
    keys.next = settings.hotkey(HotkeyRow::Next);
    return keys;
}

void buildTables(TableGridContext& context) {
    if (!context.tables.empty()) return;
    // Writes the clamped value back through the reference, so the application's own count changes
    // too: a count of 9 becomes 6 before any slot is made.
    context.tableCount = std::clamp(context.tableCount, kMinTables, kMaxTables);
    for (int i = 0; i < context.tableCount; ++i) {
        context.tables.push_back(std::make_unique<TableSlot>(i, context.rankTable, context.stats,
                                                             context.progress, context.clock));
        wireTable(context, *context.tables.back());
    }
    const TableHotkeys keys = tableHotkeysFrom(context.settings);
    for (auto& table : context.tables) {
        table->setTableCount(context.tableCount);
        table->setHotkeys(keys);
        table->setDecisionTimer(context.settings.decisionTimer);
        table->setSortCards(context.settings.sortCards);
        table->setManualAdvance(context.settings.manualAdvance);
    }
}

GridChange addTableFromControl(TableGridContext& context) {
    if (context.tableCount >= kMaxTables) return {};
    GridChange change{.done = true};
    const int old = context.tableCount;
    context.tableCount = old + 1;
    if (old == 1) {
        // Several tables cannot wait for "Next" each; a timer keeps them moving. Saved with the
        // next saving of all user data.
        context.settings.manualAdvance = false;
        context.settings.decisionTimer = kMultiTableTimerSeconds;
        // The running tables are changed before appendTable is called, because a new table takes
        // its timer and manual advance from the first table and not from the settings.
        for (auto& table : context.tables) {
            table->setManualAdvance(false);
            table->setDecisionTimer(kMultiTableTimerSeconds);
        }
        change.multiTableNotice = context.settings.showMultiTableNotice;
    } else if (context.tableCount >= 3) {
        // Manual advance may have been turned on again while two tables ran. The timer is left
        // alone here: going from 2 to 3 tables with a 15 s timer keeps 15 s.
        context.settings.manualAdvance = false;
        for (auto& table : context.tables) table->setManualAdvance(false);
    }
    while (static_cast<int>(context.tables.size()) < context.tableCount) appendTable(context);
    // Runs after the appending so that the new slot, which starts with a table count of 1, learns
    // the real one as well.
    setTableCountEverywhere(context.tables, context.tableCount);
    return change;
}

GridChange addTableFromCell(TableGridContext& context) {
    if (context.tableCount >= kMaxTables) return {};
    appendTable(context);
    context.tableCount += 1;
    setTableCountEverywhere(context.tables, context.tableCount);
    return {.done = true};
}

GridChange removeTable(TableGridContext& context) {
    if (context.tableCount <= kMinTables) return {};
    context.tableCount -= 1;
    // Before the tables are built the list can be shorter than the count; then the count alone
    // goes down and pop_back is not called on an empty vector.
    if (static_cast<int>(context.tables.size()) > context.tableCount) context.tables.pop_back();
    for (auto& table : context.tables) {
        table->setTableCount(context.tableCount);
        table->dealNext();
    }
    return {.done = true};
}

void syncSelection(TableList& tables, int k) {
    if (k < 0 || k >= static_cast<int>(tables.size())) return;
    const TrainingTable& source = tables[static_cast<std::size_t>(k)]->table();
    for (int i = 0; i < static_cast<int>(tables.size()); ++i) {
        if (i == k) continue;
        TableSlot& slot = *tables[static_cast<std::size_t>(i)];
        // copySelection stores the values without sending the selection-changed notification, so
        // the other tables do not call back into this function.
        slot.table().copySelection(source.selectedScenarios(), source.noneSelected());
        slot.dealNext();
    }
}

GridChange replayOnAllTables(TableGridContext& context, const std::vector<ReplayHandEntry>& entries,
                             TrainingMode /*trainingMode*/) {
    if (context.tables.empty() || entries.empty()) return {};
    // One entry that does carry a hand text is not a drill: it becomes a queue of one, and the
    // same hand returns at every deal.
    const bool single = entries.size() == 1 && entries.front().hand.empty();

    // The list may come from a damaged history: the scenario that sets mode and depth is that of
    // the first entry that can be dealt.
    int scenarioId = -1;
    if (single) {
        if (isValidScenarioId(entries.front().scenarioId)) scenarioId = entries.front().scenarioId;
    } else {
        const auto first = std::find_if(entries.begin(), entries.end(), isDealableReplayEntry);
        if (first != entries.end()) scenarioId = first->scenarioId;
    }
    // Nothing has been written up to here, so a refusal leaves mode, depth and the running queues
    // as they were.
    if (scenarioId < 0) return {};

    const ScenarioDef& s = scenario(scenarioId);
    const bool headsUp = isHeadsUpType(s.type);
    if (headsUp) {
        context.gameMode = GameMode::HeadsUp;
        context.stackDepth = StackDepth::Deep100;
    } else {
        context.gameMode = GameMode::SixMax;
        context.stackDepth = s.stackDepth;
    }
    for (auto& table : context.tables) {
        // Has to come before the setters below: they deal, and a deal takes its hand from the
        // replay queue as long as that is not empty.
        table->table().clearReplayQueue();
        if (headsUp) {
            // The heads-up spots belong to the 100bb depth; a table left at another depth would
            // find no heads-up rotation once the replay ends.
            table->table().setStackDepth(StackDepth::Deep100);
            table->setGameMode(GameMode::HeadsUp);
        } else {
            table->setGameMode(GameMode::SixMax);
            table->setStackDepth(s.stackDepth);
        }
        if (single) {
            // Follows the mode and depth changes because those select all scenarios again.
            table->selectScenario(scenarioId);
        } else {
            // Each table stores its own filtered copy with its own cursor. The deal after it
            // replaces the fresh hand that the setters above put on the table.
            table->table().setReplayQueue(entries);
            table->dealNext();
        }
    }
    return {.done = true, .replayStarted = true};
}

void clearReplayQueues(TableList& tables) {
    for (auto& table : tables) table->table().clearReplayQueue();
}

void switchGameMode(GameMode mode, GameMode& current, StackDepth& depth, TableList& tables) {
    if (mode == current) return;
    current = mode;
    if (mode == GameMode::HeadsUp) depth = StackDepth::Deep100;
    for (auto& slot : tables) {
        if (!slot) continue;
        slot->table().clearReplayQueue();
        // Heads-up always starts at 100bb; the table's own setter does not deal, the mode's does.
        if (mode == GameMode::HeadsUp) slot->table().setStackDepth(StackDepth::Deep100);
        slot->setGameMode(mode);
    }
}

void switchStackDepth(StackDepth depth, StackDepth& current, TableList& tables) {
    if (depth == current) return;
    current = depth;
    for (auto& slot : tables) {
        if (!slot) continue;
        slot->table().clearReplayQueue();
        slot->setStackDepth(depth);
    }
}

// ---- Geometry -------------------------------------------------------------------------------

GridShape gridShape(int tableCount) {
    // The braces hold columns, rows and cells. Three tables use the 2 x 2 shape and leave one add
    // cell; five use 3 x 2 and also leave one.
    switch (std::clamp(tableCount, kMinTables, kMaxTables)) {
        case 1:
            return {1, 1, 1};
        case 2:
            return {2, 1, 2};
        case 3:
        case 4:
            return {2, 2, 4};
        default:
            return {3, 2, 6};
    }
}

// Example for 1280 x 720 and 4 tables: the free area is 1272 x 670, a cell is (1272 - 4) / 2 = 634
// wide and (670 - 4) / 2 = 333 high, and the grid starts at x = 4, y = 46.
GridGeometry gridGeometry(float windowWidth, float windowHeight, int tableCount) {
    GridGeometry grid;
    grid.shape = gridShape(tableCount);
    const auto columns = static_cast<float>(grid.shape.columns);
    const auto rows = static_cast<float>(grid.shape.rows);
    const float availW = windowWidth - 2.0f * kGridMargin;
    const float availH = windowHeight - kGridTop - kGridMargin;
    grid.cellWidth = (availW - kGridGap * (columns - 1.0f)) / columns;
    grid.cellHeight = (availH - kGridGap * (rows - 1.0f)) / rows;
    grid.gridWidth = kGridGap * (columns - 1.0f) + columns * grid.cellWidth;
    grid.gridHeight = kGridGap * (rows - 1.0f) + rows * grid.cellHeight;
    // The cells fill the free area, so the difference is zero apart from float rounding. A tiny
    // negative remainder would be floored to -1 and shift the grid by a pixel; the max prevents
    // that.
    grid.x = std::max(0.0f, std::floor((availW - grid.gridWidth) / 2.0f)) + kGridMargin;
    grid.y = std::max(0.0f, std::floor((availH - grid.gridHeight) / 2.0f)) + kGridTop;
    return grid;
}

// In the 2 x 2 grid of 634 x 333 cells, cell 3 is column 3 % 2 = 1 and row 3 / 2 = 1, so it starts
// at x = 638, y = 337.
CellRect cellRect(const GridGeometry& grid, int cell) {
    const int columns = std::max(1, grid.shape.columns);
    CellRect rect;
    rect.x = (grid.cellWidth + kGridGap) * static_cast<float>(cell % columns);
    rect.y = (grid.cellHeight + kGridGap) * static_cast<float>(cell / columns);
    rect.width = grid.cellWidth;
    rect.height = grid.cellHeight;
    return rect;
}

}  // namespace rangedrill
