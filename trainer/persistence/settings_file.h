#pragma once
// settings.dat: "PLO6SET4", the decision timer, "Sort Cards", the multi-table notice flag and the
// seven hotkey codes. Files of older builds hold six codes (the Lookup key then keeps its
// default), and older builds read the first six of a newer file. "PLO6SET3" files and the
// unversioned layout (a number on the first line) lack the notice flag and are migrated with it
// set.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/settings_record.h"
#include "persistence/user_file.h"

namespace rangedrill {

class UserDataStore;

struct SettingsFileData {
    float decisionTimer = 0.0f;
    bool sortCards = true;
    bool showMultiTableNotice = true;
    std::vector<int32_t> hotkeys;  // every key code 0..999 found, in order (at least six)

    bool operator==(const SettingsFileData&) const = default;
};

// Empty when the first line is unknown and not an integer, a value is missing or fewer than six
// key codes from 0 to 999 follow. A timer outside 0..120 becomes 0.
std::optional<SettingsFileData> decodeSettings(std::string_view text);
// The "PLO6SET4" text; exactly hotkeyCount key codes are written (defaults for missing ones).
std::string encodeSettings(const SettingsFileData& data);

// The stored part of the record, and its application after a successful read (the first six
// codes, up to hotkeyCount, become the hotkeys; everything not stored is left alone).
SettingsFileData settingsFileDataOf(const SettingsRecord& record);
void applySettingsFileData(const SettingsFileData& data, SettingsRecord& record);

inline constexpr UserFileKind<SettingsFileData> settingsFile{settingsFileName, decodeSettings,
                                                             encodeSettings};

}  // namespace rangedrill
