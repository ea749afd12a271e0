#pragma once
// The strip under a table while its hand awaits an answer: the scenario type's two or three
// answer buttons and the line naming their hotkeys.

#include <imgui.h>

#include <array>

#include "gui/font_set.h"
#include "poker/grading.h"
#include "training/table_slot.h"

namespace rangedrill {

enum class AnswerRole : std::uint8_t { Fold, Passive, Aggressive };

struct AnswerButton {
    const char* label;
    Action action;
    AnswerRole role;
};

struct AnswerButtons {
    std::array<AnswerButton, 3> buttons{};
    int count = 0;
};

// The buttons of a scenario type, left to right; none for an unknown type.
AnswerButtons answerButtons(ScenarioType type);

// Base colour of a role; hovered adds (0.08, 0.12, 0.08), pressed subtracts (0.04, 0.06, 0.04).
ImVec4 answerRoleColour(AnswerRole role);

// Button width, gap and left indent for `count` buttons in a free width W at view scale s.
struct ActionBarMetrics {
    float buttonWidth;
    float gap;
    float indent;
};
ActionBarMetrics actionBarMetrics(int count, float freeWidth, float s);

// The hotkey legend of a type ("R = Raise   F = Fold", ...) into buf, naming each key with
// keyName (the GUI library's key names in the trainer).
using KeyNameFn = const char* (*)(int keyCode);
void formatHotkeyLegend(char* buf, int size, ScenarioType type, const TableHotkeys& keys,
                        KeyNameFn keyName);

// The GUI library's display name of a key code; "" for a code it does not name.
const char* guiKeyName(int keyCode);

// Draws the action bar of the slot at view scale s; nothing unless a hand awaits an answer. A
// click submits the button's action to the slot at once.
void drawActionBar(TableSlot& slot, float s, const FontSet& fonts);

}  // namespace rangedrill
