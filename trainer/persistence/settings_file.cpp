#include "persistence/settings_file.h"

#include <cmath>

#include "persistence/text_format.h"
#include "persistence/text_scan.h"

namespace rangedrill {

std::optional<SettingsFileData> decodeSettings(std::string_view text) {
    TextScanner in(text);
    std::string first;
    if (!in.readLine(first)) return std::nullopt;

    SettingsFileData data;
    int32_t sortFlag = 0;
    int32_t noticeFlag = 1;
    if (first == "PLO6SET4") {
        in.readFloatOrNonFinite(data.decisionTimer);
        in.readInt32(sortFlag);
        in.readInt32(noticeFlag);
    } else {
        // "PLO6SET3", and before it a first line holding a number whose value was never used.
        if (first != "PLO6SET3" && !stringToInt(first)) return std::nullopt;
        in.readFloatOrNonFinite(data.decisionTimer);
        in.readInt32(sortFlag);
    }
    if (in.failed()) return std::nullopt;

    if (std::isnan(data.decisionTimer) || data.decisionTimer < 0.0f ||
        data.decisionTimer > maxStoredDecisionTimer) {
        data.decisionTimer = 0.0f;
    }
    data.sortCards = sortFlag != 0;
    data.showMultiTableNotice = noticeFlag != 0;

    // A code outside 0..999 keeps its row, as no key: the start-up repair gives that row a key
    // of its own, and the rows after it keep theirs (moving up, they would answer for another
    // action).
    int32_t key = 0;
    while (in.readInt32(key)) data.hotkeys.push_back(key >= 0 && key <= 999 ? key : -1);
    if (data.hotkeys.size() < storedHotkeyMinimum) return std::nullopt;
    // A current file cut inside its key line would read a shortened key code.
    if (first == "PLO6SET4" && !endsWithLineEnd(text)) return std::nullopt;
    return data;
}

std::string encodeSettings(const SettingsFileData& data) {
    std::ostringstream out = classicStream();
    out << "PLO6SET4\n" << data.decisionTimer << '\n';
    out << (data.sortCards ? 1 : 0) << '\n' << (data.showMultiTableNotice ? 1 : 0) << '\n';
    for (size_t i = 0; i < hotkeyCount; ++i) {
        // A list that is too short is filled up from the defaults by position, so the text holds
        // the six codes decodeSettings requires.
        out << (i < data.hotkeys.size() ? data.hotkeys[i] : hotkeyDefaults[i].keyCode) << ' ';
    }
    out << '\n';
    return out.str();
}

SettingsFileData settingsFileDataOf(const SettingsRecord& record) {
    SettingsFileData data;
    data.decisionTimer = record.decisionTimer;
    data.sortCards = record.sortCards;
    data.showMultiTableNotice = record.showMultiTableNotice;
    data.hotkeys.assign(record.hotkeys.begin(), record.hotkeys.end());
    return data;
}

void applySettingsFileData(const SettingsFileData& data, SettingsRecord& record) {
    record.decisionTimer = data.decisionTimer;
    record.sortCards = data.sortCards;
    record.showMultiTableNotice = data.showMultiTableNotice;
    // Bounded by both sizes, so a shorter list changes only the first hotkeys and the rest keep
    // their current codes.
    for (size_t i = 0; i < hotkeyCount && i < data.hotkeys.size(); ++i) {
        record.hotkeys[i] = data.hotkeys[i];
    }
}

}  // namespace rangedrill
