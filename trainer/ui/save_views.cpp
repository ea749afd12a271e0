/*
 * Draws a line of text at the bottom left and a centred dialog with two buttons, both as
 * auto-sized ImGui windows. Each function fills a WindowSpec and passes drawWindow a lambda that
 * emits the content. No state is kept here between frames: the caller supplies the texts on each
 * call, and a button press is reported just in the frame it happens.
 */
#include "ui/save_views.h"

#include <algorithm>

#include "gui/style_scope.h"
#include "ui/popup_rules.h"
#include "ui/window_frame.h"

namespace rangedrill {
namespace {

// The RNG panel keeps to the bottom-right corner; the line ends before it.
constexpr float cornerKeptFree = 0.22f;

}  // namespace

void drawSaveNotice(const GuiResources& gui, const std::string& line, float width, float height) {
    if (line.empty()) return;
    const int slot = noticeFontSlot(gui.largeLayout, gui.contentScale);
    WindowSpec spec("##save_notice");
    // NoInputs lets the mouse reach whatever lies under the line, and NoFocusOnAppearing keeps its
    // arrival from taking the keyboard focus.
    spec.flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                 ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse |
                 ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoNav |
                 ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoInputs |
                 ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_AlwaysAutoResize;
    spec.placeRule = PlaceRule::Always;
    spec.position = ImVec2(0.0f, height);
    // The position names the bottom-left corner, so a line that wraps grows upwards and stays
    // inside the window.
    spec.pivot = ImVec2(0.0f, 1.0f);
    spec.style.padding = ImVec2(12.0f, 5.0f);
    spec.style.rounding = 0.0f;
    spec.style.borderSize = 0.0f;
    spec.style.background = kSaveViewPalette.noticeBackground;
    spec.style.font = gui.fonts.font(slot);
    spec.style.fontSize = gui.fonts.size(slot);
    // A width of 1000 wraps at 780 - 24 = 756; a width of 250 would give 171 and is held at 200.
    const float wrap = std::max(200.0f, width * (1.0f - cornerKeptFree) - 24.0f);
    drawWindow(spec, [&] {
        ImGui::PushTextWrapPos(wrap);
        // Passed as an argument, not as the format, so a percent sign in the line prints as it is.
        ImGui::TextColored(kSaveViewPalette.noticeText, "%s", line.c_str());
        ImGui::PopTextWrapPos();
    });
}

CloseChoice drawCloseDialog(const GuiResources& gui, const CloseDialogText& text) {
    const int slot = noticeFontSlot(gui.largeLayout, gui.contentScale);
    const float wrap = gui.largeLayout ? 720.0f : 520.0f;
    WindowSpec spec("##close_dialog");
    spec.flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                 ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoCollapse |
                 ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings;
    spec.placeRule = PlaceRule::Centre;
    spec.style.rounding = 12.0f;
    spec.style.padding = ImVec2(28.0f, 24.0f);
    spec.style.background = kSaveViewPalette.dialogBackground;
    spec.style.border = kSaveViewPalette.dialogBorder;
    spec.style.font = gui.fonts.font(slot);
    spec.style.fontSize = gui.fonts.size(slot);
    CloseChoice choice = CloseChoice::None;
    // The lambda writes choice by reference, so the press reaches the return below.
    drawWindow(spec, [&] {
        // Repeated on each drawn frame, which keeps the dialog focused and in front of other
        // windows.
        ImGui::SetWindowFocus();
        ImGui::TextColored(kSaveViewPalette.dialogTitle, "%s", text.title.c_str());
        ImGui::Dummy(ImVec2(0.0f, 10.0f));
        // Wrap positions count from the window's left edge, so the cursor's offset is added to
        // make the text column exactly wrap wide.
        ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + wrap);
        ImGui::TextUnformatted(text.problem.c_str());
        ImGui::Dummy(ImVec2(0.0f, 6.0f));
        ImGui::TextUnformatted(text.loss.c_str());
        ImGui::PopTextWrapPos();
        ImGui::Dummy(ImVec2(0.0f, 14.0f));
        const float buttonHeight = ImGui::GetFrameHeight() * 1.3f;
        const float gap = 16.0f;
        // Both buttons and the gap fill the text column: (520 - 16) / 2 = 252 each, or 352 in the
        // large layout.
        const float buttonWidth = (wrap - gap) / 2.0f;
        {
            // The enclosing block ends these colours before the second button is drawn.
            StyleColours colours(ImGuiCol_Button, kSaveViewPalette.retryButton);
            colours.push(ImGuiCol_ButtonHovered, kSaveViewPalette.retryHovered);
            if (ImGui::Button("Retry", ImVec2(buttonWidth, buttonHeight)))
                choice = CloseChoice::Retry;
        }
        ImGui::SameLine(0.0f, gap);
        StyleColours colours(ImGuiCol_Button, kSaveViewPalette.quitButton);
        colours.push(ImGuiCol_ButtonHovered, kSaveViewPalette.quitHovered);
        if (ImGui::Button("Quit without saving", ImVec2(buttonWidth, buttonHeight)))
            choice = CloseChoice::QuitWithoutSaving;
    });
    return choice;
}

}  // namespace rangedrill
