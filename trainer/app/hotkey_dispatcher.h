#pragma once
// The keyboard side of the trainer, run once per loaded frame after the header and the tables:
// the Stats and Lookup keys (the Lookup key over a table's feedback looks up that table's hand),
// the developer keys F9-F12 and the five action keys routed to one table.

#include <cstdint>

#include "persistence/settings_record.h"
#include "training/table_grid.h"
#include "ui/trainer_windows.h"
#include "ui/view_requests.h"

namespace rangedrill {

// The application's members the dispatcher reads and changes; all must outlive the call.
struct HotkeyContext {
    const SettingsRecord& settings;
    // The Stats and Lookup keys open and close their windows through the request queue, like
    // every other window change; `windows` says which are open.
    const WindowOpenFlags& windows;
    ViewRequests& requests;
    std::uint8_t& toastAchievement;  // achievement shown by the toast
    float& toastSeconds;             // time the toast stays up
    int& streakPreview;
    TableList& tables;
    int focusedTable = -1;  // table under the mouse pointer this frame, -1 when none
    // A hotkey row of the settings window, drawn on screen, waits for a key: this frame's keys
    // are its.
    bool hotkeyCapture = false;
};

// F10's preview steps: 0 -> 10, 1..14 -> 15, 15..19 -> 20, 20..24 -> 25, 25..50 -> 51,
// 51 and more -> 0 (negative values count as 0).
int nextStreakPreview(int preview);

// Whether `key` (a key code as settings.dat stores it) went down this frame. Codes outside the
// GUI library's named keys are never pressed, so a damaged settings file cannot trip it.
bool hotkeyPressed(int key, bool repeat);

// The table whose answered hand the Lookup key looks up: the focused table when it shows its
// feedback, else the first table that does; -1 when none does.
int feedbackTableForLookup(const TableList& tables, int focusedTable);

// One frame of the dispatcher. Nothing happens while a text field has the keyboard or a hotkey
// row captures a key (rebinding Fold to the Call key must not answer a hand). The action
// keys go to the focused table, else the first table awaiting an answer; when no table waits,
// Next alone goes to every table.
void runHotkeyDispatcher(HotkeyContext& context);

}  // namespace rangedrill
