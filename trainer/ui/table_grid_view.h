#pragma once
// The table area under the header: the grid window with one cell per table, the add cells of an
// incomplete grid, and the table-count control the header draws. Structural changes (adding and
// removing tables) are collected while drawing and applied after the frame.

#include <imgui.h>

#include "gui/font_set.h"
#include "gui/texture.h"
#include "progress/stats_record.h"
#include "training/table_grid.h"

namespace rangedrill {

class ThemeBlender;

// Requests raised while drawing; applyViewRequests carries them out after the frame.
struct ViewRequests {
    bool addTableFromControl = false;
    bool addTableFromCell = false;
    bool removeTable = false;

    bool any() const { return addTableFromControl || addTableFromCell || removeTable; }
};

// Carries out the collected requests on the table list, then clears them.
void applyViewRequests(ViewRequests& requests, TableGridContext& grid);

// The table-count control of height h and width b at the cursor: minus, the count, plus.
// A click on minus (count above 1) or plus (count below 6) raises the request.
void drawTableCountControl(float h, float b, int tableCount, bool largeLayout, const FontSet& fonts,
                           ViewRequests& requests);

// Colour of the control's minus and plus signs: enabled or greyed.
ImU32 tableCountSignColour(bool enabled);

struct GridViewContext {
    TableList& tables;
    int tableCount;
    int& focusedTable;  // -1 unless the mouse is over a table's cell
    bool sessionPaused;
    bool largeLayout;
    const FontSet& fonts;
    const TextureSet& textures;
    const ThemeBlender* themeBlender;
    const StatsRecord& stats;
    ViewRequests& requests;
};

// The grid window "##grid" with every table for a main window of the current display size.
void drawTableGrid(GridViewContext& context);

// An add cell of the given size in the current child window; a click raises the request.
void drawAddCell(int cellIndex, ImVec2 size, ViewRequests& requests);

}  // namespace rangedrill
