#include "ui/check_box.h"

#include <imgui_internal.h>

#include "gui/style_scope.h"
#include "gui/theme.h"

namespace rangedrill::ui {

bool checkBox(const char* label, bool* value) {
    // The frame is drawn with the border colour while the box is drawn, so the colour is chosen
    // from the hover state of this box (its id), known from the previous frame.
    const bool hovered = ImGui::GetHoveredID() == ImGui::GetID(label);
    const StyleVars border(ImGuiStyleVar_FrameBorderSize, 1.0f);
    StyleColours colours(ImGuiCol_Border,
                         hovered ? kCheckBoxPalette.frameHovered : kCheckBoxPalette.frame);
    colours.push(ImGuiCol_BorderShadow, theme::invisible);
    return ImGui::Checkbox(label, value);
}

}  // namespace rangedrill::ui
