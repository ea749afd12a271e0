#pragma once
// The mistake list's selected row and the hand the preview shows: the review's own state, beside
// the history store it points into. No GUI here.

#include <cstdint>

#include "persistence/hand_history_store.h"
#include "poker/cards.h"

namespace rangedrill {

class ReviewSelection {
  public:
    // The selected row of `history.filtered`, -1 for none. A row chosen before the view's rows
    // were last reset (a refilter, every filter control, an emptied history) is none.
    int32_t row(const HandHistoryStore& history) const {
        return rowsReset_ == history.rowsReset ? row_ : -1;
    }
    void setRow(const HandHistoryStore& history, int32_t row) {
        row_ = row;
        rowsReset_ = history.rowsReset;
    }

    int32_t previewScenario = -1;  // -1 for none
    Hand previewHand{};

  private:
    int32_t row_ = -1;
    std::uint64_t rowsReset_ = 0;
};

}  // namespace rangedrill
