#pragma once
// The "Hand History" window: the recent hands of every table, newest first table by table, at
// most 50 rows; a click on a row puts that hand back on its table.

#include <imgui.h>

#include "gui/gui_resources.h"
#include "gui/theme.h"
#include "training/held_row_pick.h"
#include "training/recent_hands.h"
#include "ui/recent_hand_row.h"
#include "ui/window_list.h"

namespace rangedrill {

// Sizes of the window (the large layout in brackets): 400 x 500 (700 x 875), rows 34 (51) high
// with chips 20 x 26 (30 x 39) from 36 px, 2 (3) px apart, the text 10 (15) px after them.
struct HandHistorySizes {
    ImVec2 window;
    RecentRowLayout rows;
};
HandHistorySizes handHistorySizes(bool largeLayout);

// Colours of the window; the tests read the same table.
struct HandHistoryPalette {
    ImVec4 background = theme::handHistoryBackground;
    ImVec4 empty = theme::secondaryText;  // "No hands played yet."
};
inline constexpr HandHistoryPalette kHandHistoryPalette{};

// The window, opened and closed by the header's history button and closed by a click outside
// it. A row's click asks for its hand back on its table, to be answered, and closes the window.
class HandHistoryWindow : public TrainerWindow {
  public:
    HandHistoryWindow(const TableList& tables, const GuiResources& gui)
        : tables_(tables), gui_(gui) {}

    WindowSpec spec() const override;
    void drawContent(ViewRequests& requests) override;

  private:
    const TableList& tables_;
    const GuiResources& gui_;
    RecentHandList list_;
    HeldRowPick pick_;  // the row under the press, while rows arrive  // collected every frame,
                        // kept here so drawing allocates nothing
};

}  // namespace rangedrill
