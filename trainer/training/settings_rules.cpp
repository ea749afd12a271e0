/*
 * Turns stored settings into usable ones and passes them to the tables. Key codes face one test,
 * isCapturableKey, both when a row captures a key and when bindings are repaired, and both paths
 * work to keep codes distinct across rows. The repair notice compares the bindings before and
 * after; the push functions copy values into the tables that are present.
 */
#include "training/settings_rules.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace rangedrill {
namespace {

// "0".."9" then "A".."Z", each a one-character string.
constexpr std::array<std::array<char, 2>, 36> kDigitAndLetterLabels = [] {
    std::array<std::array<char, 2>, 36> labels{};
    for (int i = 0; i < 10; ++i) labels[static_cast<std::size_t>(i)] = {char('0' + i), '\0'};
    for (int i = 0; i < 26; ++i) labels[static_cast<std::size_t>(10 + i)] = {char('A' + i), '\0'};
    return labels;
}();
// hotkeyLabel indexes the labels by distance from kKeyDigit0, so the letter codes must follow the
// digits without a gap: kKeyLetterA is index 10 and kKeyLetterZ index 35.
static_assert(kKeyLetterA == kKeyDigit0 + 10 && kKeyLetterZ == kKeyLetterA + 25);

bool heldByAnyRow(const std::array<std::int32_t, hotkeyCount>& hotkeys, int code) {
    return std::find(hotkeys.begin(), hotkeys.end(), code) != hotkeys.end();
}

}  // namespace

const char* hotkeyLabel(int keyCode) {
    if (keyCode == kKeyTab) return "Tab";
    if (keyCode == kKeySpace) return "Space";
    if (keyCode >= kKeyDigit0 && keyCode <= kKeyLetterZ) {
        return kDigitAndLetterLabels[static_cast<std::size_t>(keyCode - kKeyDigit0)].data();
    }
    return "?";
}

bool isCapturableKey(int keyCode) {
    if (!isNamedKey(keyCode)) return false;
    if (keyCode == kKeyEscape) return false;
    return keyCode < kKeyMouseFirst || keyCode > kKeyMouseLast;
}

// Index 0 is the answer when no other choice lies within half a second, which also covers NaN, as
// its comparisons are false.
int timerChoiceIndex(float seconds) {
    for (std::size_t i = 1; i < decisionTimerChoices.size(); ++i) {
        if (std::fabs(seconds - decisionTimerChoices[i]) <= 0.5f) return static_cast<int>(i);
    }
    return 0;
}

// The rows share captureRow, where -1 means none is capturing. The result is true only when this
// row's code changed, so pressing the key it already holds ends the capture and returns false.
bool hotkeyRowFrame(std::array<std::int32_t, hotkeyCount>& hotkeys, int& captureRow, int row,
                    bool clicked, std::span<const int> pressedKeys) {
    if (row < 0 || row >= static_cast<int>(hotkeyCount)) return false;
    const bool capturingAtStart = captureRow == row;
    if (clicked) captureRow = capturingAtStart ? -1 : row;
    // A capture started by this frame's click waits for the next frame's keys.
    if (!capturingAtStart) return false;

    // Escape is the way out of a capture, so it wins over any key pressed with it.
    if (std::find(pressedKeys.begin(), pressedKeys.end(), kKeyEscape) != pressedKeys.end()) {
        captureRow = -1;
        return false;
    }
    const auto key = std::find_if(pressedKeys.begin(), pressedKeys.end(), isCapturableKey);
    if (key == pressedKeys.end()) return false;

    const auto i = static_cast<std::size_t>(row);
    const std::int32_t previous = hotkeys[i];
    // Swapping keeps the codes distinct: with rows holding 65, 66 and 67, giving row 0 the code 67
    // leaves 67, 66 and 65.
    for (std::size_t j = 0; j < hotkeyCount; ++j) {
        if (j != i && hotkeys[j] == *key) {
            hotkeys[j] = previous;  // the two rows swap
            break;
        }
    }
    hotkeys[i] = *key;
    captureRow = -1;
    return hotkeys[i] != previous;
}

// Works in three passes: mark the broken rows, blank them, then refill them in row order. Sound
// rows keep their codes even where one equals a broken row's default.
bool repairHotkeys(std::array<std::int32_t, hotkeyCount>& hotkeys) {
    std::array<bool, hotkeyCount> broken{};
    for (std::size_t i = 0; i < hotkeyCount; ++i) {
        // The first holder of a code keeps it; only later repeats count as broken.
        const bool repeats = std::find(hotkeys.begin(), hotkeys.begin() + static_cast<long>(i),
                                       hotkeys[i]) != hotkeys.begin() + static_cast<long>(i);
        broken[i] = !isCapturableKey(hotkeys[i]) || repeats;
    }
    // A broken row must not keep its code while it is being given a new one, or a default it
    // shares with a later broken row would look taken.
    bool changed = false;
    for (std::size_t i = 0; i < hotkeyCount; ++i) {
        if (!broken[i]) continue;
        changed = true;
        hotkeys[i] = -1;
    }
    for (std::size_t i = 0; i < hotkeyCount; ++i) {
        if (!broken[i]) continue;
        const std::int32_t preferred = hotkeyDefaults[i].keyCode;
        if (!heldByAnyRow(hotkeys, preferred)) {
            hotkeys[i] = preferred;
            continue;
        }
        // The default is taken, so the first letter no row holds is used: with A and B held, that
        // is C.
        for (int code = kKeyLetterA; code <= kKeyLetterZ; ++code) {
            if (!heldByAnyRow(hotkeys, code)) {
                hotkeys[i] = code;
                break;
            }
        }
    }
    return changed;
}

// The arrays are compared row by row; equal ones give an empty string, which tells the caller
// there is nothing to report.
std::string hotkeyRepairNotice(const std::array<std::int32_t, hotkeyCount>& before,
                               const std::array<std::int32_t, hotkeyCount>& after) {
    std::string changes;
    for (std::size_t i = 0; i < hotkeyCount; ++i) {
        if (before[i] == after[i]) continue;
        if (!changes.empty()) changes += ", ";
        changes += std::string(hotkeyDefaults[i].label) + " is now " + hotkeyLabel(after[i]);
    }
    if (changes.empty()) return {};
    return "rangedrill: settings.dat held hotkeys that cannot be used (a code no key has, "
           "Escape, a mouse button or a key bound twice); " +
           changes;
}

void pushPlaySettings(const SettingsRecord& settings, TableList& tables) {
    for (auto& table : tables) {
        if (!table) continue;
        table->setDecisionTimer(settings.decisionTimer);
        table->setSortCards(settings.sortCards);
        table->setManualAdvance(settings.manualAdvance);
    }
}

// The keys are converted once, since the tables all receive the same set.
void pushActionHotkeys(const SettingsRecord& settings, TableList& tables) {
    const TableHotkeys keys = tableHotkeysFrom(settings);
    for (auto& table : tables) {
        if (table) table->setHotkeys(keys);
    }
}

}  // namespace rangedrill
