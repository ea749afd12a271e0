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
    if (ImGui::IsWindowAppearing()) pick_.reset();  // rows of an earlier opening are gone
    collectRecentHands(tables_, list_);
    if (list_.total == 0) {
        pick_.reset();
        ImGui::TextColored(kHandHistoryPalette.empty, "No hands played yet.");
        return;
    }
    const HandHistorySizes z = handHistorySizes(gui_.largeLayout);
    ImGui::Text("Recent Hands (%zu)", list_.total);
    ImGui::Separator();

    ImGui::BeginChild("##history_scroll");
    // A click restores the hand of the row that was under the pointer when the button went
    // down, in the rows the user saw then, whatever rows arrive before it comes up.
    const ImGuiIO& io = ImGui::GetIO();
    if (ImGui::IsMouseClicked(ImGuiMouseButton_Left) && ImGui::IsWindowHovered()) {
        pick_.press(io.MousePos.x, io.MousePos.y);
    }
    auto restore = [&](int tableIndex, std::size_t index) {
        requests.restoreRecentHand(tableIndex, static_cast<int>(index));
        requests.closeWindow(WindowId::HandHistory);
    };
    const float width = ImGui::GetWindowWidth() - 32.0f;
    // Only the rows in view are drawn.
    ImGuiListClipper clipper;
    clipper.Begin(static_cast<int>(list_.shown), z.rows.height + ImGui::GetStyle().ItemSpacing.y);
    while (clipper.Step()) {
        for (int r = clipper.DisplayStart; r < clipper.DisplayEnd; ++r) {
            const RecentHandRef ref = list_.rows[static_cast<std::size_t>(r)];
            const TrainingTable& table = tables_[static_cast<std::size_t>(ref.table)]->table();
            ImGui::PushID(r);
            const bool chosen = drawRecentHandRow("##row", *table.recentHand(ref.index),
                                                  table.recentCorrect(ref.index), width, z.rows,
                                                  gui_.fonts, ref.table + 1);
            const ImVec2 a = ImGui::GetItemRectMin(), b = ImGui::GetItemRectMax();
            pick_.shown({ref.table, table.recentSerial(ref.index)}, a.x, a.y, b.x, b.y);
            // A row chosen from the keyboard; the mouse's clicks go through the pick below.
            if (chosen && !io.MouseReleased[ImGuiMouseButton_Left]) restore(ref.table, ref.index);
            ImGui::PopID();
        }
    }
    if (ImGui::IsMouseReleased(ImGuiMouseButton_Left)) {
        if (const std::optional<RowKey> key = pick_.release()) {
            if (key->table >= 0 && static_cast<std::size_t>(key->table) < tables_.size()) {
                const TrainingTable& table = tables_[static_cast<std::size_t>(key->table)]->table();
                if (const auto index = table.recentIndexOf(key->serial))
                    restore(key->table, *index);
            }
        }
    }
    pick_.endFrame();
    ImGui::EndChild();
}

}  // namespace rangedrill
