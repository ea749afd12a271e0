#include "ui/check_box.h"

#include <imgui_internal.h>

#include "gui/theme.h"

namespace rangedrill::ui {

bool checkBox(const char* label, bool* value) {
    // The frame is drawn with the border colour while the box is drawn, so the colour is chosen
    // from the hover state of this box (its id), known from the previous frame.
    const bool hovered = ImGui::GetHoveredID() == ImGui::GetID(label);
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 1.0f);
    ImGui::PushStyleColor(ImGuiCol_Border,
                          hovered ? kCheckBoxPalette.frameHovered : kCheckBoxPalette.frame);
    ImGui::PushStyleColor(ImGuiCol_BorderShadow, theme::invisible);
    const bool clicked = ImGui::Checkbox(label, value);
    ImGui::PopStyleColor(2);
    ImGui::PopStyleVar();
    return clicked;
}

}  // namespace rangedrill::ui
