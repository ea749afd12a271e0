#pragma once
// The user's preferences: the decision timer, "Sort Cards", "Manual Advance", the multi-table
// notice and the seven hotkeys.
#include <array>
#include <cstdint>
#include <string_view>

#include "persistence/key_codes.h"

namespace rangedrill {

// Hotkey rows in the order of the settings window and of settings.dat.
enum class HotkeyRow : uint8_t { Fold, Call, RaiseThreeBet, Check, Next, Stats, Lookup };
inline constexpr size_t hotkeyCount = 7;
// Files of older builds hold the first six rows; the rows after them keep their defaults.
inline constexpr size_t storedHotkeyMinimum = 6;

struct HotkeyDefault {
    std::string_view label;
    std::string_view keyName;
    int32_t keyCode;  // of the key table (key_codes.h)
};

inline constexpr std::array<HotkeyDefault, hotkeyCount> hotkeyDefaults{{
    {"Fold", "F", kKeyF},
    {"Call", "C", kKeyC},
    {"Raise/3B", "R", kKeyR},
    {"Check", "X", kKeyX},
    {"Next", "Space", kKeySpace},
    {"Stats", "T", kKeyT},
    {"Lookup", "L", kKeyL},
}};
static_assert(std::size(hotkeyDefaults) == static_cast<size_t>(HotkeyRow::Lookup) + 1);

// The timer choices the settings window offers, in seconds (0 = "Off").
inline constexpr std::array<float, 5> decisionTimerChoices{0.0f, 30.0f, 20.0f, 15.0f, 10.0f};
inline constexpr float maxStoredDecisionTimer = 120.0f;

constexpr std::array<int32_t, hotkeyCount> defaultHotkeys() {
    std::array<int32_t, hotkeyCount> keys{};
    for (size_t i = 0; i < hotkeyCount; ++i) keys[i] = hotkeyDefaults[i].keyCode;
    return keys;
}

struct SettingsRecord {
    float decisionTimer = 0.0f;        // seconds per decision, 0 = no timer (stored)
    bool sortCards = true;             // "Sort Cards" (stored)
    bool manualAdvance = true;         // "Manual Advance": not stored, on at every launch
    bool showMultiTableNotice = true;  // cleared by "Don't show again" (stored)
    std::array<int32_t, hotkeyCount> hotkeys = defaultHotkeys();  // by HotkeyRow (stored)

    int32_t hotkey(HotkeyRow row) const { return hotkeys[static_cast<size_t>(row)]; }
};

}  // namespace rangedrill
