#pragma once
// The two views of failed saves: the notice line along the bottom edge of the window (left of
// the corner the RNG panel keeps, over no control) while a user file waits to be written, and
// the close dialog with "Retry" and "Quit without saving". Their words come from SaveStatus.
#include <imgui.h>

#include <string>

#include "gui/gui_resources.h"
#include "gui/theme.h"
#include "persistence/save_status.h"

namespace rangedrill {

struct SaveViewPalette {
    ImVec4 noticeBackground = theme::saveNoticeBackground;
    ImVec4 noticeText = theme::saveNoticeText;
    ImVec4 dialogBackground = theme::noticeBackground;
    ImVec4 dialogBorder = theme::saveDialogBorder;
    ImVec4 dialogTitle = theme::saveDialogTitle;
    ImVec4 retryButton = theme::noticeButton;
    ImVec4 retryHovered = theme::noticeButtonHovered;
    ImVec4 quitButton = theme::quitButton;
    ImVec4 quitHovered = theme::quitButtonHovered;
};
inline constexpr SaveViewPalette kSaveViewPalette{};

// The notice line, in a window `width` x `height`; nothing when `line` is empty.
void drawSaveNotice(const GuiResources& gui, const std::string& line, float width, float height);

enum class CloseChoice { None, Retry, QuitWithoutSaving };

// The close dialog, centred; what the user pressed in this frame.
CloseChoice drawCloseDialog(const GuiResources& gui, const CloseDialogText& text);

}  // namespace rangedrill
