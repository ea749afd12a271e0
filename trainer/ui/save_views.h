#pragma once
// The two views of failed saves: the notice line along the bottom edge of the window (left of
// the corner the RNG panel keeps, over no control) while a user file waits to be written, and
// the close dialog with "Retry" and "Quit without saving". Their words come from SaveStatus.
#include <imgui.h>

#include <string>

#include "gui/gui_resources.h"
#include "persistence/save_status.h"

namespace rangedrill {

struct SaveViewPalette {
    ImVec4 noticeBackground{0.36f, 0.10f, 0.10f, 0.94f};
    ImVec4 noticeText{1.0f, 0.88f, 0.80f, 1.0f};
    ImVec4 dialogBackground{0.12f, 0.10f, 0.18f, 0.98f};
    ImVec4 dialogBorder{0.85f, 0.35f, 0.30f, 1.0f};
    ImVec4 dialogTitle{1.0f, 0.60f, 0.45f, 1.0f};
    ImVec4 retryButton{0.4f, 0.3f, 0.6f, 1.0f};
    ImVec4 retryHovered{0.5f, 0.4f, 0.7f, 1.0f};
    ImVec4 quitButton{0.45f, 0.16f, 0.16f, 1.0f};
    ImVec4 quitHovered{0.58f, 0.22f, 0.22f, 1.0f};
};
inline constexpr SaveViewPalette kSaveViewPalette{};

// The notice line, in a window `width` x `height`; nothing when `line` is empty.
void drawSaveNotice(const GuiResources& gui, const std::string& line, float width, float height);

enum class CloseChoice { None, Retry, QuitWithoutSaving };

// The close dialog, centred; what the user pressed in this frame.
CloseChoice drawCloseDialog(const GuiResources& gui, const CloseDialogText& text);

}  // namespace rangedrill
