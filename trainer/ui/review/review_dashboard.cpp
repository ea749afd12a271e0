// The mistake review dashboard: brings the history's views and the review's caches up to date,
// then lays out its four panels.
#include <algorithm>

#include "gui/theme.h"
#include "ui/review/review_style.h"
#include "ui/review/review_views.h"

namespace rangedrill {

void drawReviewDashboard(ReviewContext& c, ImVec2 size) {
    // 1. Nothing to draw with before the GUI has its fonts.
    if (ImGui::GetFont() == nullptr) return;
    const review::ReviewSizes z = review::reviewSizes(c.largeLayout);
    FontScope body(c.fonts, z.bodySlot);

    // 2. The filtered view, the counts, the visible rows and the graph data: each is rebuilt only
    // when what it is made from changed. The selection stays with its record.
    c.history.refreshViews();
    c.state.selection.follow(c.history, c.state.selected);
    c.state.tally.update(c.history);
    c.state.rows.update(c.history);
    c.state.graph.update(c.store, c.history);

    // 3. Background.
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    const review::ReviewLayout layout = review::reviewLayout(size, z, ImGui::GetFontSize());
    ImGui::GetWindowDrawList()->AddRectFilled(
        origin, ImVec2(origin.x + layout.content.x, origin.y + layout.content.y),
        theme::reviewContent);

    // 4-5. Two columns, two rows. In a window lower than the review's own size the upper row
    // keeps the height its training options need and the lower row takes the rest; below the
    // smallest dashboard the window scrolls (reviewLayout).
    const float w = layout.columnWidth;
    const float topH = layout.topHeight;
    const float bottomH = layout.bottomHeight;
    const ImVec2 local = ImGui::GetCursorPos();
    const float left = local.x + 8.0f;
    const float right = left + w + 8.0f;
    const float upper = local.y + 8.0f;
    const float lower = upper + topH + 6.0f;

    ImGui::SetCursorPos(ImVec2(left, upper));
    drawDrillPanel(c, w, topH);
    ImGui::SetCursorPos(ImVec2(right, upper));
    drawSessionGraph(c, w, topH);
    ImGui::SetCursorPos(ImVec2(left, lower));
    drawMistakeList(c, w, bottomH);
    ImGui::SetCursorPos(ImVec2(right, lower));
    drawPreviewTable(c, w, bottomH);
    // The content's whole size, for the window's scroll bars when it is the larger.
    ImGui::SetCursorPos(local);
    ImGui::Dummy(layout.content);
    c.state.selection.remember(c.history, c.state.selected);
}

}  // namespace rangedrill
