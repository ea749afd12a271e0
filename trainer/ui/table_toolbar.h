#pragma once
// The small toolbar on each table, on the line above its timer bar: "Replay previous hand", the
// drop-down with the table's recent hands, and the funnel that opens the scenario filter. It also
// draws the two pop-ups while they are open.

#include <imgui.h>

#include "gui/theme.h"
#include "ui/recent_hand_row.h"
#include "ui/slot_view.h"
#include "ui/table_view_state.h"

namespace rangedrill {

// Sizes of the toolbar for a view scale s, inside a line of height lineHeight. The buttons sit
// at the right end of the line; their height is 20 s, but never more than the line.
struct ToolbarLayout {
    float replayWidth, dropWidth, gap, filterWidth, buttonHeight;
    float width() const { return replayWidth + dropWidth + gap + filterWidth; }
};
ToolbarLayout toolbarLayout(float s, float lineHeight);

// Sizes of the two pop-ups (×1.75 in the large layout).
struct ToolbarPopupSizes {
    float historyWidth;
    RecentRowLayout historyRows;
    float filterWidth;
    float filterHeightHeadsUp;
    float filterHeightSixMax;
    float filterFontSize;
};
ToolbarPopupSizes toolbarPopupSizes(bool largeLayout);

// Colours of the toolbar and its pop-ups; the tests read the same table.
struct ToolbarPalette {
    ImU32 iconActive = theme::selected;       // an open pop-up, a chosen filter
    ImU32 iconIdle = theme::toolbarIconIdle;  // light grey
    float disabledAlpha = 0.4f;               // replay without recent hands
    ImVec4 historyBackground = theme::historyBackground;
    ImVec4 filterBackground = theme::filterBackground;
    ImVec4 heading = theme::heading;            // "Hand History", "RFI", "Facing Open"
    ImVec4 depthHeading = theme::depthHeading;  // "100bb", "5% 0.5bb cap"
    ImVec4 scoreGood = theme::scoreGood;
    ImVec4 scoreFair = theme::scoreFair;
    ImVec4 scorePoor = theme::scorePoor;
    ImVec4 close = theme::closeMark;  // the red "X"
};
inline constexpr ToolbarPalette kToolbarPalette{};

// The toolbar of `slot` at the cursor, taking the whole line (the cursor moves below it), and
// the slot's history and filter pop-ups while open (their state in `view`, drawn at its scale).
// Clicks act at once: a replay, a restored hand, a filter change (which deals and tells the other
// tables).
void drawTableToolbar(TableSlot& slot, TableViewState& view, const SlotDrawRefs& refs);

}  // namespace rangedrill
