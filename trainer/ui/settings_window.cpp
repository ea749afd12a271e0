#include "ui/settings_window.h"

#include <array>
#include <cfloat>
#include <cstdio>

#include "gui/gui_keys.h"
#include "gui/style_scope.h"
#include "training/settings_rules.h"
#include "ui/check_box.h"
#include "ui/header_bar.h"
#include "ui/view_requests.h"

namespace rangedrill {
namespace {

constexpr float kLargeFactor = 1.75f;
constexpr std::size_t kNamedKeyCount = kKeyNamedLast - kKeyNamedFirst + 1;

// Every named key except the mouse that went down in this frame, key repeat counting, ascending.
// Escape is among them, so the capture can see it.
std::size_t pressedKeys(std::array<int, kNamedKeyCount>& out) {
    std::size_t n = 0;
    for (int code = kKeyNamedFirst; code <= kKeyNamedLast; ++code) {
        if (code >= kKeyMouseFirst && code <= kKeyMouseLast) continue;
        if (ImGui::IsKeyPressed(guiKey(code), true)) out[n++] = code;
    }
    return n;
}

void hotkeyRows(SettingsRecord& settings, int& captureRow, const SettingsWindowSizes& z) {
    const SettingsPalette& pal = kSettingsPalette;
    std::array<int, kNamedKeyCount> keys{};
    // Only a waiting row reads the keyboard.
    const std::size_t pressed = captureRow >= 0 ? pressedKeys(keys) : 0;
    const std::span<const int> pressedNow(keys.data(), pressed);
    for (std::size_t i = 0; i < hotkeyCount; ++i) {
        const int row = static_cast<int>(i);
        const float y = ImGui::GetCursorPosY();
        ImGui::SetCursorPosY(y + z.labelDrop);
        ImGui::TextUnformatted(hotkeyDefaults[i].label.data());
        ImGui::SameLine(ImGui::GetCursorStartPos().x + z.buttonX);  // from the content's left
        ImGui::SetCursorPosY(y);

        const bool capturing = captureRow == row;
        char text[32];
        std::snprintf(text, sizeof text, "%s##hk%d",
                      capturing ? "..." : hotkeyLabel(settings.hotkeys[i]), row);
        StyleColours colours;
        if (capturing) {
            colours.push(ImGuiCol_Button, pal.capturing)
                .push(ImGuiCol_ButtonHovered, pal.capturingHovered);
        }
        const bool clicked = ImGui::Button(text, ImVec2(z.buttonWidth, 0.0f));
        colours.pop();
        hotkeyRowFrame(settings.hotkeys, captureRow, row, clicked, pressedNow);
    }
}

}  // namespace

SettingsWindowSizes settingsWindowSizes(bool large) {
    const float k = large ? kLargeFactor : 1.0f;
    return {280.0f * k, large ? 6.0f : 3.0f, 120.0f * k, large ? 130.0f : 65.0f, large ? 8 : 6};
}

WindowSpec SettingsWindow::spec() const {
    const SettingsWindowSizes z = settingsWindowSizes(gui_.largeLayout);
    WindowSpec spec;
    spec.flags = ImGuiWindowFlags_NoResize;
    spec.sizeRule = SizeRule::FixedWidth;
    spec.size = ImVec2(z.width, 0.0f);
    // First opened just below the header (the GUI layer's own first place, 60 px down, covers
    // the lower edge of the large header); afterwards where the user leaves it.
    spec.placeRule = PlaceRule::FirstUse;
    spec.position = ImVec2(60.0f, headerSizes(gui_.largeLayout).barHeight);
    spec.closeButton = true;
    spec.style.font = gui_.fonts.font(z.fontSlot);
    spec.style.fontSize = gui_.fonts.size(z.fontSlot);
    return spec;
}

bool SettingsWindow::capturesKeys() const {
    return captureRow_ >= 0 && rowsDrawnFrame_ >= 0 &&
           rowsDrawnFrame_ == ImGui::GetFrameCount() - 1;
}

void SettingsWindow::drawContent(ViewRequests& requests) {
    rowsDrawnFrame_ = ImGui::GetFrameCount();
    SettingsRecord& settings = settings_;
    const SettingsPalette& pal = kSettingsPalette;
    const SettingsWindowSizes z = settingsWindowSizes(gui_.largeLayout);
    bool playChanged = false;

    ImGui::TextUnformatted("Decision Timer");
    ImGui::SetNextItemWidth(-FLT_MIN);
    const int current = timerChoiceIndex(settings.decisionTimer);
    if (ImGui::BeginCombo("##timer", kTimerItems[current])) {
        for (std::size_t i = 0; i < std::size(kTimerItems); ++i) {
            // Any choice stores its value, "Off" included: a timer the list cannot show (from
            // the file) stays until the user picks one.
            if (ImGui::Selectable(kTimerItems[i], static_cast<int>(i) == current)) {
                settings.decisionTimer = decisionTimerChoices[i];
                playChanged = true;
            }
        }
        ImGui::EndCombo();
    }
    playChanged |= ui::checkBox("Sort Cards", &settings.sortCards);
    playChanged |= ui::checkBox("Manual Advance", &settings.manualAdvance);
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("Require click/Space to advance to next hand");

    ImGui::Separator();
    ImGui::TextColored(pal.hotkeysHeading, "HOTKEYS");
    hotkeyRows(settings, captureRow_, z);

    ImGui::Separator();
    StyleColours saveColours(ImGuiCol_Button, pal.save);
    saveColours.push(ImGuiCol_ButtonHovered, pal.saveHovered)
        .push(ImGuiCol_ButtonActive, pal.savePressed);
    const bool save = ImGui::Button("Save Settings", ImVec2(-FLT_MIN, 0.0f));
    saveColours.pop();

    // Rebound keys answer at once: the tables' copies follow the record while the window is open.
    requests.pushSettings(playChanged);
    if (save) {
        requests.saveAll();
        requests.closeWindow(WindowId::Settings);
    }
}

}  // namespace rangedrill
