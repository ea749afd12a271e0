#pragma once
// One to six tables at once: the operations over the application's table list (building,
// adding, removing, keeping selections in step, replaying on all tables) and the grid geometry
// as a pure function of the window size and the table count. The drawing lives in the views.

#include <memory>
#include <vector>

#include "persistence/hand_history_store.h"
#include "persistence/settings_record.h"
#include "progress/progress_record.h"
#include "progress/stats_record.h"
#include "training/table_slot.h"

namespace rangedrill {

// The application's table list, in slot-index order.
using TableList = std::vector<std::unique_ptr<TableSlot>>;

inline constexpr int kMinTables = 1;
inline constexpr int kMaxTables = 6;
inline constexpr float kMultiTableTimerSeconds = 30.0f;

// The application's members the grid operations act on; TrainerApp passes its own members, tests
// their fixtures. Every referenced object must outlive the tables (callbacks keep pointers to
// `tables`).
struct TableGridContext {
    TableList& tables;
    int& tableCount;  // 1..6
    SettingsRecord& settings;
    GameMode& gameMode;  // the session's mode and depth, switched by a replay
    StackDepth& stackDepth;
    const HandRankTable& rankTable;
    StatsRecord& stats;
    ProgressRecord& progress;
    AnswerCallback answerHandler;  // installed on every table
    NanoClock clock = steadyNanoClock();
};

// What a grid operation did, for the caller to act on: the windows belong to the views, which
// show the multi-table notice or close the mistake review when the grid says so. True when the
// operation took place (false: refused, nothing changed).
struct GridChange {
    bool done = false;
    bool multiTableNotice = false;  // the step to two tables asks for the multi-table notice
    bool replayStarted = false;     // a replay began on the tables: the mistake review closes

    explicit operator bool() const { return done; }
};

// The five action hotkeys of the settings record.
TableHotkeys tableHotkeysFrom(const SettingsRecord& settings);

// On the first loaded frame: tableCount tables, each dealing its first hand, wired, with the
// table count, the hotkeys, timer, sort cards and manual advance of the settings. (The caller
// joins the loader thread first.) Does nothing when tables exist already.
void buildTables(TableGridContext& context);

// The control's plus button, refused at 6 tables. Going to two tables turns manual advance off
// and the timer to 30 s in the settings and on every table, and asks for the notice unless the
// user turned it off; going to three or more turns manual advance off. New tables copy the first
// table's mode, depth, selection, timer, sort cards and manual advance and deal.
GridChange addTableFromControl(TableGridContext& context);

// The add cell of an incomplete grid: one more table copying the first one; no setting changes.
// Refused at 6 tables.
GridChange addTableFromCell(TableGridContext& context);

// The control's minus button, refused at 1 table: the last table goes (its hand is dropped
// unanswered) and every remaining table deals a new hand.
GridChange removeTable(TableGridContext& context);

// After table k's selection changed: every other table takes it and deals. Table k keeps its
// hand. An invalid k does nothing.
void syncSelection(TableList& tables, int k);

// A replay request from the history (the training mode argument is not used). A single entry
// without a hand text drills that scenario alone; otherwise every table replays the list from
// its first hand, cycling independently. Mode and depth follow the first dealable entry's
// scenario; entries that cannot be dealt (a damaged history) are skipped, and a list without
// any dealable entry changes nothing. A replay that starts says so (the mistake review closes).
GridChange replayOnAllTables(TableGridContext& context, const std::vector<ReplayHandEntry>& entries,
                             TrainingMode trainingMode);

// Empties every table's replay queue; the hands on the tables stay.
void clearReplayQueues(TableList& tables);

// Switches every table to the mode (a no-op when it is the current one): 6-Max keeps the depth;
// Heads-Up resets it to 100bb. Each table drops its replay queue and deals.
void switchGameMode(GameMode mode, GameMode& current, StackDepth& depth, TableList& tables);
// Switches every table to the depth (a no-op when it is the current one); each deals.
void switchStackDepth(StackDepth depth, StackDepth& current, TableList& tables);

// ---- Geometry -------------------------------------------------------------------------------

inline constexpr float kGridTop = 46.0f;    // the header bar above the grid
inline constexpr float kGridMargin = 4.0f;  // left, right and bottom margin
inline constexpr float kGridGap = 4.0f;     // between cells

struct GridShape {
    int columns = 1;
    int rows = 1;
    int cells = 1;  // cells beyond the table count are add cells
};

// 1: 1 x 1; 2: 2 x 1; 3-4: 2 x 2; 5-6: 3 x 2. A count outside 1..6 is clamped.
GridShape gridShape(int tableCount);

struct GridGeometry {
    GridShape shape;
    float cellWidth = 0.0f;
    float cellHeight = 0.0f;
    float gridWidth = 0.0f;
    float gridHeight = 0.0f;
    float x = 0.0f;  // grid window position in the main window
    float y = 0.0f;
};

// The grid for a main window of the given size: 4-pixel margins and gaps, starting 46 pixels
// below the top, centred in the free area.
GridGeometry gridGeometry(float windowWidth, float windowHeight, int tableCount);

struct CellRect {
    float x = 0.0f;  // relative to the grid window
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// Cell i (0-based, row by row) of the grid.
CellRect cellRect(const GridGeometry& grid, int cell);

}  // namespace rangedrill
