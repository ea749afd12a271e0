#pragma once
// What the views keep of each table between frames beside the table itself: the scale its cell
// gives it this frame, its toolbar's two pop-ups and their open and close rules. No GUI here, so
// the rules are tested without a window.

#include <array>
#include <cstddef>

#include "training/held_row_pick.h"
#include "training/table_grid.h"

namespace rangedrill {

// View state of the per-table toolbar; owned and driven by the toolbar view.
struct ToolbarState {
    bool historyPopupOpen = false;
    bool filterPopupOpen = false;
    int graceFrames = 0;      // frames during which outside clicks keep the filter pop-up open
    HeldRowPick historyRows;  // the history pop-up's row under a press, while rows arrive
};

struct TableViewState {
    float scale = 1.0f;  // set by the slot view every frame; the strip under the table follows
    ToolbarState toolbar;
};

// One state per table, in slot order. The grid keeps them as many as the tables: a table that
// goes takes its state with it, and a table added later starts with fresh pop-ups.
class TableViews {
  public:
    void resize(std::size_t count);
    std::size_t size() const { return count_; }
    TableViewState& operator[](std::size_t i) { return states_[i]; }
    const TableViewState& operator[](std::size_t i) const { return states_[i]; }

  private:
    std::array<TableViewState, kMaxTables> states_{};
    std::size_t count_ = 0;
};

// ---- The toolbar's pop-ups ----------------------------------------------------------------
inline constexpr int kFilterGraceFrames = 2;

// The drop-down button: opens the history pop-up, closes the filter pop-up.
void openHistoryPopup(ToolbarState& state);
// The filter button: closes an open filter pop-up; opens a closed one (closing the history
// pop-up) with a grace period of two frames in which outside clicks do not close it.
void toggleFilterPopup(ToolbarState& state);
// One frame of the open filter pop-up: `outsideClick` is a left click in this frame that hit
// neither the pop-up nor the filter button. Closes the pop-up once the grace period has passed.
void filterPopupFrame(ToolbarState& state, bool outsideClick);

}  // namespace rangedrill
