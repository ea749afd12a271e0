/*
 * Holds per-table view state in a fixed array and applies the toolbar rules, where opening one
 * pop-up closes the other.
 */
#include "ui/table_view_state.h"

#include <algorithm>

namespace rangedrill {

void TableViews::resize(std::size_t count) {
    count = std::min(count, states_.size());
    // Resets dropped slots now, so growing again finds them fresh.
    for (std::size_t i = count; i < count_; ++i) states_[i] = TableViewState{};
    count_ = count;
}

void openHistoryPopup(ToolbarState& state) {
    state.historyPopupOpen = true;
    state.filterPopupOpen = false;
}

void toggleFilterPopup(ToolbarState& state) {
    if (state.filterPopupOpen) {
        state.filterPopupOpen = false;
        return;
    }
    state.filterPopupOpen = true;
    state.historyPopupOpen = false;
    state.graceFrames = kFilterGraceFrames;
}

void filterPopupFrame(ToolbarState& state, bool outsideClick) {
    if (!state.filterPopupOpen) return;
    // After opening, two calls ignore clicks; the third can close.
    if (state.graceFrames > 0) {
        --state.graceFrames;
        return;
    }
    if (outsideClick) state.filterPopupOpen = false;
}

}  // namespace rangedrill
