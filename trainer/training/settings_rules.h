#pragma once
// How the settings window edits the SettingsRecord and hands it to the tables: the decision-timer
// choice, the labels of the hotkey buttons, the in-place key capture of a hotkey row, the repair
// of hotkeys read from a damaged settings file, and the copies every table keeps.

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "persistence/settings_record.h"
#include "training/table_grid.h"

namespace rangedrill {

// Text of a hotkey button: "Tab", "Space", "0".."9", "A".."Z"; "?" for every other code.
const char* hotkeyLabel(int keyCode);

// The line that tells the user what the start-up repair of the hotkeys changed (`before` as
// read from settings.dat, `after` repaired): "rangedrill: settings.dat held hotkeys that cannot
// be used ...; Call is now C, Next is now Space". Empty when nothing changed.
std::string hotkeyRepairNotice(const std::array<std::int32_t, hotkeyCount>& before,
                               const std::array<std::int32_t, hotkeyCount>& after);

// True for a code the capture can take: a named key other than Escape and the mouse.
bool isCapturableKey(int keyCode);

// Item of the timer combo ("Off", "30s", "20s", "15s", "10s") for a stored timer: the first of
// 30, 20, 15, 10 within 0.5 s of it, else 0 ("Off").
int timerChoiceIndex(float seconds);

// One hotkey row of the settings window for one frame. `captureRow`: the settings window's row
// waiting for a key press, -1 none; `clicked`: the row's button was clicked in this frame;
// `pressedKeys`: the capturable codes that went down in this frame (key repeat counting),
// ascending. A click cancels the row's own capture or moves the capture to this row; a row that
// was capturing when it began takes a key: Escape ends the capture without a change, otherwise
// the lowest pressed code binds, and a row already holding it receives the row's previous key.
// Returns true when a hotkey changed.
bool hotkeyRowFrame(std::array<std::int32_t, hotkeyCount>& hotkeys, int& captureRow, int row,
                    bool clicked, std::span<const int> pressedKeys);

// Makes six hotkeys usable after a settings file that the reader accepted: a row whose code the
// capture could not take (outside the named keys, Escape, the mouse) or that repeats an earlier
// row's code gets its default key, or, when another row holds that, the first letter no row
// holds. Rows that were fine keep their keys. Returns true when anything changed.
bool repairHotkeys(std::array<std::int32_t, hotkeyCount>& hotkeys);

// The timer, sort-cards and manual-advance values of the settings on every table.
void pushPlaySettings(const SettingsRecord& settings, TableList& tables);

// The five action hotkeys of the settings on every table (the Stats key stays with the
// application).
void pushActionHotkeys(const SettingsRecord& settings, TableList& tables);

}  // namespace rangedrill
