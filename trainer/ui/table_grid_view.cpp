/*
 * Draws the table area and the table-count control from the state handed in for one frame.
 * drawTableGrid resets the focused table, brings the view list to the length of the table list,
 * takes the geometry from the display size and runs drawCells inside the grid window. Each cell
 * becomes a child window that holds either a table, drawn by drawSlot, or an add button. Clicks on
 * the add, plus and minus buttons only raise requests, so these functions do not resize the table
 * list while the cells are being walked.
 */
#include "ui/table_grid_view.h"

#include <cstdio>

#include "gui/style_scope.h"
#include "gui/theme.h"
#include "ui/slot_view.h"
#include "ui/view_fonts.h"
#include "ui/window_frame.h"

namespace rangedrill {

ImU32 tableCountSignColour(bool enabled) {
    return enabled ? theme::tableCountSign : theme::tableCountSignDisabled;
}

// The buttons have an invisible fill until hovered, and their signs are lines drawn over them. The
// cursor ends where it started, so the caller must place whatever follows.
void drawTableCountControl(float h, float b, int tableCount, bool largeLayout, const FontSet& fonts,
                           ViewRequests& requests) {
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const ImVec2 p0 = ImGui::GetCursorScreenPos();
    const ImVec2 p1(p0.x + b, p0.y + h);
    dl->AddRectFilled(p0, p1, theme::boxFill, 6.0f);
    dl->AddRect(p0, p1, theme::boxBorder, 6.0f, 0, 1.0f);

    StyleColours colours;
    colours.push(ImGuiCol_Button, theme::invisible);
    colours.push(ImGuiCol_ButtonHovered, theme::tableCountButtonHovered);
    colours.push(ImGuiCol_ButtonActive, theme::tableCountButtonPressed);
    StyleVars rounding;
    rounding.push(ImGuiStyleVar_FrameRounding, 4.0f);
    // Centres the 22-pixel buttons in the height: with h = 40 they start 9 pixels below the top.
    const float by = p0.y + (h - 22.0f) / 2.0f;

    ImGui::SetCursorScreenPos(ImVec2(p0.x + 6.0f, by));
    // At one table the button still reacts to the mouse but raises nothing; the sign below is
    // greyed by the same limit.
    if (ImGui::Button("##minus_tbl", ImVec2(22, 22)) && tableCount > 1) requests.removeTable();
    const ImVec2 mc(p0.x + 6.0f + 11.0f, by + 11.0f);
    dl->AddLine(ImVec2(mc.x - 6.0f, mc.y), ImVec2(mc.x + 6.0f, mc.y),
                tableCountSignColour(tableCount >= 2), 2.5f);

    char count[8];
    std::snprintf(count, sizeof count, "%d", tableCount);
    ui::textCentredAt(dl, ui::slotFont(fonts, largeLayout ? 19 : 20),
                      ImVec2((p0.x + p1.x) / 2.0f, (p0.y + p1.y) / 2.0f), theme::tableCountText,
                      count);

    // Mirrors the minus button: 6 pixels from the right edge, so with b = 100 it starts at 72.
    ImGui::SetCursorScreenPos(ImVec2(p0.x + b - 22.0f - 6.0f, by));
    if (ImGui::Button("##plus_tbl", ImVec2(22, 22)) && tableCount < kMaxTables) {
        requests.addTableFromControl();
    }
    const ImVec2 pc(p0.x + b - 22.0f - 6.0f + 11.0f, by + 11.0f);
    const ImU32 plus = tableCountSignColour(tableCount < kMaxTables);
    dl->AddLine(ImVec2(pc.x - 6.0f, pc.y), ImVec2(pc.x + 6.0f, pc.y), plus, 2.5f);
    dl->AddLine(ImVec2(pc.x, pc.y - 6.0f), ImVec2(pc.x, pc.y + 6.0f), plus, 2.5f);

    rounding.pop();
    colours.pop();
    ImGui::SetCursorScreenPos(p0);
}

void drawAddCell(int cellIndex, ImVec2 size, ViewRequests& requests) {
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const ImVec2 p0 = ImGui::GetCursorScreenPos();
    const ImVec2 p1(p0.x + size.x, p0.y + size.y);
    dl->AddRectFilled(p0, p1, theme::addCellFill, 8.0f);
    dl->AddRect(p0, p1, theme::addCellBorder, 8.0f, 0, 2.0f);

    // Centres the 64-pixel button: a cell of 200 by 150 leaves 68 pixels at each side and 43 above
    // and below.
    const ImVec2 b0(p0.x + (size.x - 64.0f) / 2.0f, p0.y + (size.y - 64.0f) / 2.0f);
    ImGui::SetCursorScreenPos(b0);
    StyleVars rounding;
    rounding.push(ImGuiStyleVar_FrameRounding, 12.0f);
    StyleColours colours;
    colours.push(ImGuiCol_Button, theme::addCellButton);
    colours.push(ImGuiCol_ButtonHovered, theme::addCellButtonHovered);
    colours.push(ImGuiCol_ButtonActive, theme::addCellButtonPressed);
    char id[16];
    std::snprintf(id, sizeof id, "##add_%d", cellIndex);
    if (ImGui::Button(id, ImVec2(64, 64))) requests.addTableFromCell();
    colours.pop();
    rounding.pop();
    // The plus is drawn after the button, since later shapes in a draw list cover earlier ones.
    const ImVec2 c(b0.x + 32.0f, b0.y + 32.0f);
    const ImU32 col = theme::addCellPlus;
    dl->AddLine(ImVec2(c.x - 20.0f, c.y), ImVec2(c.x + 20.0f, c.y), col, 3.0f);
    dl->AddLine(ImVec2(c.x, c.y - 20.0f), ImVec2(c.x, c.y + 20.0f), col, 3.0f);
}

namespace {

// Every cell of the grid: a live table, or an add cell where the grid has room for one more.
void drawCells(GridViewContext& ctx, const GridGeometry& grid) {
    const int n = ctx.tableCount;
    const GuiResources& gui = ctx.gui;
    // One set serves all the cells. It holds pointers to the caller's requests and redraw objects,
    // so it must not outlive this call.
    const SlotDrawRefs refs{.fonts = gui.fonts,
                            .textures = gui.textures,
                            .themeBlender = ctx.themeBlender,
                            .stats = ctx.stats,
                            .largeLayout = gui.largeLayout,
                            .requests = &ctx.requests,
                            .redraw = &gui.redraw};
    const ImVec2 mouse = ImGui::GetIO().MousePos;
    for (int i = 0; i < grid.shape.cells; ++i) {
        const CellRect cell = cellRect(grid, i);
        ImGui::SetCursorPos(ImVec2(cell.x, cell.y));
        char id[16];
        std::snprintf(id, sizeof id, "slot_%d", i);
        // The padding is read when the child window begins, so the override can end straight after
        // BeginChild.
        StyleVars noPadding;
        noPadding.push(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
        ImGui::BeginChild(id, ImVec2(cell.width, cell.height), ImGuiChildFlags_None,
                          ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
        noPadding.pop();
        const auto index = static_cast<std::size_t>(i);
        // The count and the list are checked separately, and an empty entry also counts as no
        // table. With three tables and four cells, cells 0 to 2 draw tables and cell 3 the add
        // button.
        if (i < n && index < ctx.tables.size() && ctx.tables[index]) {
            TableSlot& slot = *ctx.tables[index];
            // Set before drawSlot so that the table is drawn with this frame's pause state.
            slot.sessionPause = ctx.sessionPaused;
            const ImVec2 cellPos = ImGui::GetWindowPos();
            drawSlot(slot, ctx.views[index], refs);
            requestSlotFrames(slot, gui.redraw);
            // A plain rectangle test in screen coordinates, so the table keeps the focus even
            // where another window covers its cell. Both edges count as inside; where two cells
            // share an edge, the later one wins.
            if (mouse.x >= cellPos.x && mouse.x <= cellPos.x + cell.width && mouse.y >= cellPos.y &&
                mouse.y <= cellPos.y + cell.height) {
                ctx.focusedTable = i;
            }
        } else {
            drawAddCell(i, ImVec2(cell.width, cell.height), ctx.requests);
        }
        // Needed whatever BeginChild returned, or the window stack gets out of balance.
        ImGui::EndChild();
    }
}

}  // namespace

void drawTableGrid(GridViewContext& ctx) {
    ctx.focusedTable = -1;
    // Must come before drawCells, which indexes the views after checking only the size of the
    // table list.
    ctx.views.resize(ctx.tables.size());
    const ImVec2 win = ImGui::GetIO().DisplaySize;
    const GridGeometry grid = gridGeometry(win.x, win.y, ctx.tableCount);

    WindowSpec spec{"##grid"};
    // NoBringToFrontOnFocus keeps a click on the grid from raising it above windows that lie over
    // it, such as the tables' pop-ups.
    spec.flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                 ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse |
                 ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoBringToFrontOnFocus;
    spec.sizeRule = SizeRule::Always;
    spec.size = ImVec2(grid.gridWidth, grid.gridHeight);
    spec.placeRule = PlaceRule::Always;
    spec.position = ImVec2(grid.x, grid.y);
    spec.style.padding = ImVec2(0, 0);
    spec.style.background = theme::gridBackground;
    drawWindow(spec, [&] {
        // The cells and the tables' own child windows have no padding either.
        StyleVars noPadding;
        noPadding.push(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
        drawCells(ctx, grid);
        noPadding.pop();
    });
}

}  // namespace rangedrill
