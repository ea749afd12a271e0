#pragma once
// The small toolbar on each table, on the line above its timer bar: "Replay previous hand", the
// drop-down with the table's recent hands, and the funnel that opens the scenario filter. It also
// draws the two pop-ups while they are open.

#include <imgui.h>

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
    ImU32 iconActive = IM_COL32(142, 44, 233, 255);  // an open pop-up, a chosen filter
    ImU32 iconIdle = IM_COL32(190, 186, 200, 255);   // light grey
    float disabledAlpha = 0.4f;                      // replay without recent hands
    ImVec4 historyBackground{0.10f, 0.08f, 0.14f, 0.98f};
    ImVec4 filterBackground{0.08f, 0.06f, 0.12f, 0.98f};
    ImVec4 heading{0.631f, 0.286f, 1.0f, 1.0f};   // "Hand History", "RFI", "Facing Open"
    ImVec4 depthHeading{0.4f, 0.8f, 0.5f, 1.0f};  // "100bb", "5% 0.5bb cap"
    ImVec4 scoreGood{0.4f, 0.8f, 0.5f, 1.0f};
    ImVec4 scoreFair{0.8f, 0.7f, 0.3f, 1.0f};
    ImVec4 scorePoor{0.7f, 0.5f, 0.5f, 1.0f};
    ImVec4 close{0.9f, 0.3f, 0.3f, 1.0f};  // the red "X"
};
inline constexpr ToolbarPalette kToolbarPalette{};

// The toolbar of `slot` at the cursor, taking the whole line (the cursor moves below it), and
// the slot's history and filter pop-ups while open (their state in `view`, drawn at its scale).
// Clicks act at once: a replay, a restored hand, a filter change (which deals and tells the other
// tables).
void drawTableToolbar(TableSlot& slot, TableViewState& view, const SlotDrawRefs& refs);

}  // namespace rangedrill
