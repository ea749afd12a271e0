#include "app/hotkey_dispatcher.h"

#include <imgui.h>
#include <imgui_internal.h>  // SetKeyOwner: the dispatcher's claim on its keys

#include <algorithm>
#include <cstddef>

#include "gui/gui_keys.h"
#include "progress/achievements.h"

namespace rangedrill {
namespace {

// The developer key that shows the first achievement's toast.
constexpr std::uint8_t previewAchievement = 0;

// Claims the hotkeys for the dispatcher. A claim made in one frame holds through the next
// frame's navigation update, so keyboard navigation never sees a hotkey: Space, the Next key,
// cannot also press the button under the navigation cursor (an answer the user never gave).
// Queries for any owner, as the dispatcher and the key capture make, still see every key.
void claimHotkeys(const SettingsRecord& settings) {
    const ImGuiID owner = ImGui::GetID("##hotkey_dispatcher");
    for (int key : settings.hotkeys) {
        if (isNamedKey(key)) ImGui::SetKeyOwner(guiKey(key), owner);
    }
}

}  // namespace

int nextStreakPreview(int preview) {
    if (preview <= 0) return 10;
    if (preview <= 14) return 15;
    if (preview <= 19) return 20;
    if (preview <= 24) return 25;
    if (preview <= 50) return 51;
    return 0;
}

bool hotkeyPressed(int key, bool repeat) {
    if (!isNamedKey(key)) return false;
    return ImGui::IsKeyPressed(guiKey(key), repeat);
}

int feedbackTableForLookup(const TableList& tables, int focusedTable) {
    auto showsFeedback = [&](std::size_t i) {
        return i < tables.size() && tables[i] != nullptr &&
               tables[i]->state() == SlotState::Feedback;
    };
    if (focusedTable >= 0 && showsFeedback(static_cast<std::size_t>(focusedTable))) {
        return focusedTable;
    }
    for (std::size_t i = 0; i < tables.size(); ++i) {
        if (showsFeedback(i)) return static_cast<int>(i);
    }
    return -1;
}

void runHotkeyDispatcher(HotkeyContext& context) {
    if (ImGui::GetIO().WantTextInput) return;
    const SettingsRecord& settings = context.settings;
    claimHotkeys(settings);
    if (context.hotkeyCapture) return;

    if (hotkeyPressed(settings.hotkey(HotkeyRow::Stats), false)) {
        context.requests.toggleWindow(WindowId::Analytics);
    }
    if (hotkeyPressed(settings.hotkey(HotkeyRow::Lookup), false)) {
        const bool opens = !context.windows.isOpen(WindowId::HandLookup);
        context.requests.toggleWindow(WindowId::HandLookup);
        const int shown = opens ? feedbackTableForLookup(context.tables, context.focusedTable) : -1;
        if (shown >= 0) context.requests.lookUpHand(shown);
    }
    if (ImGui::IsKeyPressed(ImGuiKey_F9, false)) {
        context.toastAchievement = previewAchievement;
        context.toastSeconds = achievementToastSeconds;
    }
    if (ImGui::IsKeyPressed(ImGuiKey_F10, false)) {
        context.streakPreview = nextStreakPreview(context.streakPreview);
    }
    if (ImGui::IsKeyPressed(ImGuiKey_F11, false)) {
        context.streakPreview = std::max(context.streakPreview - 5, 0);
    }
    if (ImGui::IsKeyPressed(ImGuiKey_F12, false)) context.streakPreview += 5;

    bool raise = hotkeyPressed(settings.hotkey(HotkeyRow::RaiseThreeBet), false);
    bool fold = hotkeyPressed(settings.hotkey(HotkeyRow::Fold), false);
    bool call = hotkeyPressed(settings.hotkey(HotkeyRow::Call), false);
    bool check = hotkeyPressed(settings.hotkey(HotkeyRow::Check), false);
    bool next = hotkeyPressed(settings.hotkey(HotkeyRow::Next), false);
    if (!(raise || fold || call || check || next)) return;

    TableList& tables = context.tables;
    int focused = context.focusedTable;
    if (focused >= 0 && static_cast<std::size_t>(focused) < tables.size() &&
        tables[static_cast<std::size_t>(focused)] != nullptr) {
        tables[static_cast<std::size_t>(focused)]->handleKeys(raise, fold, call, check, next);
        return;
    }
    for (auto& table : tables) {
        if (table != nullptr && table->isAwaiting()) {
            table->handleKeys(raise, fold, call, check, next);
            return;
        }
    }
    if (!next) return;
    for (auto& table : tables) {
        if (table != nullptr) table->handleKeys(false, false, false, false, true);
    }
}

}  // namespace rangedrill
