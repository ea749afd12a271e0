#pragma once
// The trainer's check box: the GUI layer's, with a frame that stands out from the window behind
// it. The theme's frame fill (26, 20, 37) sits almost on the windows' own backgrounds (31, 26, 46
// and the like), so an unticked box all but vanished; the frame line is the role below.

#include <imgui.h>

#include "gui/theme.h"

namespace rangedrill::ui {

struct CheckBoxPalette {
    ImVec4 frame = theme::checkBoxFrame;                // the box's frame line, ticked or not
    ImVec4 frameHovered = theme::checkBoxFrameHovered;  // under the pointer
};
inline constexpr CheckBoxPalette kCheckBoxPalette{};

// ImGui::Checkbox with the frame line; true when clicked.
bool checkBox(const char* label, bool* value);

}  // namespace rangedrill::ui
