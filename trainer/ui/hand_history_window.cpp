/*
 * Lists the tables' recent hands as clickable rows. The list is collected anew on each draw, so a
 * row's table number and hand index are used in the same pass that produced them. A click goes out
 * as two requests, one to restore the hand and one to close the window; the tables are only read
 * here.
 */
#include "ui/hand_history_window.h"

#include "ui/view_requests.h"

namespace rangedrill {
namespace {

constexpr int kFontSlot = 6;       // Regular 24
constexpr int kLargeFontSlot = 8;  // Regular 36

}  // namespace

HandHistorySizes handHistorySizes(bool large) {
    if (large) {
        return {ImVec2(700.0f, 875.0f),
                RecentRowLayout{51.0f, 36.0f, 30.0f, 39.0f, 3.0f, 15.0f, 8.0f, 30.0f}};
    }
    return {ImVec2(400.0f, 500.0f),
            RecentRowLayout{34.0f, 36.0f, 20.0f, 26.0f, 2.0f, 10.0f, 8.0f, 20.0f}};
}

// Size, font and rows all follow the large-layout flag as it stands at the call, so a layout
// switch needs no further step here.
WindowSpec HandHistoryWindow::spec() const {
    const HandHistorySizes z = handHistorySizes(gui_.largeLayout);
    const int font = gui_.largeLayout ? kLargeFontSlot : kFontSlot;
    WindowSpec spec;
    spec.flags = ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse;
    spec.sizeRule = SizeRule::Always;
    spec.size = z.window;
    spec.placeRule = PlaceRule::CentreOnAppearing;
    spec.style.padding = ImVec2(16.0f, 12.0f);
    spec.style.background = kHandHistoryPalette.background;
    spec.style.font = gui_.fonts.font(font);
    spec.style.fontSize = gui_.fonts.size(font);
    spec.closeButton = true;
    spec.closeOnOutsideClick = true;
    return spec;
}

void HandHistoryWindow::drawContent(ViewRequests& requests) {
    collectRecentHands(tables_, list_);
    if (list_.total == 0) {
        ImGui::TextColored(kHandHistoryPalette.empty, "No hands played yet.");
        return;
    }
    const HandHistorySizes z = handHistorySizes(gui_.largeLayout);
    ImGui::Text("Recent Hands (%zu)", list_.total);
    ImGui::Separator();

    ImGui::BeginChild("##history_scroll");
    const float width = ImGui::GetWindowWidth() - 32.0f;
    // Only the rows in view are drawn.
    ImGuiListClipper clipper;
    // The clipper needs the full step from row to row: 34 px rows with a spacing of 4 make 38. A
    // wrong step would misplace the rows while scrolling.
    clipper.Begin(static_cast<int>(list_.shown), z.rows.height + ImGui::GetStyle().ItemSpacing.y);
    while (clipper.Step()) {
        for (int r = clipper.DisplayStart; r < clipper.DisplayEnd; ++r) {
            const RecentHandRef ref = list_.rows[static_cast<std::size_t>(r)];
            const TrainingTable& table = tables_[static_cast<std::size_t>(ref.table)]->table();
            // The rows share the label "##row", so the row number keeps their ids apart.
            ImGui::PushID(r);
            if (drawRecentHandRow("##row", *table.recentHand(ref.index),
                                  table.recentCorrect(ref.index), width, z.rows, gui_.fonts,
                                  ref.table + 1)) {
                requests.restoreRecentHand(ref.table, static_cast<int>(ref.index));
                requests.closeWindow(WindowId::HandHistory);
            }
            ImGui::PopID();
        }
    }
    ImGui::EndChild();
}

}  // namespace rangedrill
