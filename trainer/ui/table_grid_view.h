#pragma once
// The table area under the header: the grid window with one cell per table, the add cells of an
// incomplete grid, and the table-count control the header draws. Adding and removing tables are
// requests, applied after the frame.

#include <imgui.h>

#include "gui/gui_resources.h"
#include "progress/stats_record.h"
#include "training/table_grid.h"
#include "ui/table_view_state.h"
#include "ui/view_requests.h"

namespace rangedrill {

class ThemeBlender;

// The table-count control of height h and width b at the cursor: minus, the count, plus.
// A click on minus (count above 1) or plus (count below 6) raises the request.
void drawTableCountControl(float h, float b, int tableCount, bool largeLayout, const FontSet& fonts,
                           ViewRequests& requests);

// Colour of the control's minus and plus signs: enabled or greyed.
ImU32 tableCountSignColour(bool enabled);

struct GridViewContext {
    TableList& tables;
    TableViews& views;  // one per table, kept in step with the tables by the grid
    int tableCount;
    int& focusedTable;  // -1 unless the mouse is over a table's cell
    bool sessionPaused;
    const GuiResources& gui;
    const ThemeBlender* themeBlender;  // table colours and the hot flag; may be none
    const StatsRecord& stats;
    ViewRequests& requests;
};

// The grid window "##grid" with every table for a main window of the current display size.
void drawTableGrid(GridViewContext& context);

// An add cell of the given size in the current child window; a click raises the request.
void drawAddCell(int cellIndex, ImVec2 size, ViewRequests& requests);

}  // namespace rangedrill
