/*
 * Builds the row of answer buttons and the hotkey line, redrawn each frame while a hand waits. The
 * scenario type drives both: it picks the button set, whose count picks the layout, and it picks
 * the legend's wording. Drawing reads the hand through the slot and changes nothing itself; a
 * click goes back through the slot as an action. The button and legend switches are separate, so a
 * new scenario type needs a case in each.
 */
#include "ui/action_bar.h"

#include <algorithm>
#include <cstdio>

#include "gui/gui_keys.h"
#include "gui/style_scope.h"
#include "gui/theme.h"

namespace rangedrill {

AnswerButtons answerButtons(ScenarioType type) {
    using A = Action;
    using R = AnswerRole;
    AnswerButtons out;
    // Appends without a bounds check, so a list may hold at most the array's three entries.
    // Readers must stop at count, because the entries past it keep a null label.
    auto set = [&out](std::initializer_list<AnswerButton> list) {
        for (const AnswerButton& b : list) out.buttons[static_cast<std::size_t>(out.count++)] = b;
    };
    switch (type) {
        case ScenarioType::RaiseFirstIn:
        case ScenarioType::HeadsUpRaiseFirstIn:
            set({{"Fold", A::Fold, R::Fold}, {"Raise", A::Raise, R::Aggressive}});
            break;
        case ScenarioType::CheckRaise:
            set({{"Check", A::Check, R::Passive}, {"Raise", A::Raise, R::Aggressive}});
            break;
        case ScenarioType::CallThreeBet:
        case ScenarioType::HeadsUpCallThreeBet:
            set({{"Fold", A::Fold, R::Fold},
                 {"Call", A::Call, R::Passive},
                 {"3-Bet", A::ThreeBet, R::Aggressive}});
            break;
        case ScenarioType::CallSqueeze:
            set({{"Fold", A::Fold, R::Fold},
                 {"Call", A::Call, R::Passive},
                 {"Squeeze", A::Squeeze, R::Aggressive}});
            break;
        // Limp is only a label here: the button submits Action::Call, and the legend names the
        // call key for it.
        case ScenarioType::RaiseLimp:
            set({{"Fold", A::Fold, R::Fold},
                 {"Limp", A::Call, R::Passive},
                 {"Raise", A::Raise, R::Aggressive}});
            break;
    }
    return out;
}

ImVec4 answerRoleColour(AnswerRole role) {
    switch (role) {
        case AnswerRole::Fold:
            return theme::answerFold;
        case AnswerRole::Passive:
            return theme::answerPassive;
        case AnswerRole::Aggressive:
            return theme::answerAggressive;
    }
    return theme::answerFold;
}

// With two buttons, a free width of 400 and scale 1, each button is 112 wide, the gap is 8 and the
// indent is (400 - 232) / 2 = 84. A count below two is laid out as if it were two.
ActionBarMetrics actionBarMetrics(int count, float freeWidth, float s) {
    ActionBarMetrics m{};
    if (count <= 2) {
        m.buttonWidth = std::max(50.0f * s, 0.28f * freeWidth);
        m.gap = 8.0f * s;
        m.indent = std::max(0.0f, (freeWidth - (2.0f * m.buttonWidth + m.gap)) / 2.0f);
    } else {
        m.buttonWidth = std::max(50.0f * s, 0.24f * freeWidth);
        m.gap = 6.0f * s;
        // At width 400 and scale 1 this gives (400 - (12 + 288)) / 2 = 50. In a narrow cell the 50
        // * s minimum can make the row wider than the cell; the indent then stays at 0 instead of
        // going negative.
        m.indent = std::max(0.0f, (freeWidth - (2.0f * m.gap + 3.0f * m.buttonWidth)) / 2.0f);
    }
    return m;
}

// All names are fetched before any is formatted, so keyName must return pointers that stay valid
// together, not one reused buffer. Text that doesn't fit is cut off and still terminated.
void formatHotkeyLegend(char* buf, int size, ScenarioType type, const TableHotkeys& keys,
                        KeyNameFn keyName) {
    const auto n = static_cast<std::size_t>(size);
    switch (type) {
        case ScenarioType::RaiseFirstIn:
        case ScenarioType::HeadsUpRaiseFirstIn:
            std::snprintf(buf, n, "%s = Raise   %s = Fold", keyName(keys.raise),
                          keyName(keys.fold));
            return;
        case ScenarioType::CheckRaise:
            std::snprintf(buf, n, "%s = Raise   %s = Check", keyName(keys.raise),
                          keyName(keys.check));
            return;
        case ScenarioType::RaiseLimp:
            std::snprintf(buf, n, "%s = Fold   %s = Limp   %s = Raise", keyName(keys.fold),
                          keyName(keys.call), keyName(keys.raise));
            return;
        case ScenarioType::CallThreeBet:
        case ScenarioType::CallSqueeze:
        case ScenarioType::HeadsUpCallThreeBet:
            std::snprintf(buf, n, "%s = Fold   %s = Call   %s = 3-Bet", keyName(keys.fold),
                          keyName(keys.call), keyName(keys.raise));
            return;
    }
    // Reached only for a value outside the enumerators; the check keeps a zero-sized buffer
    // untouched.
    if (size > 0) buf[0] = '\0';
}

const char* guiKeyName(int keyCode) {
    if (!isNamedKey(keyCode)) return "";
    return ImGui::GetKeyName(guiKey(keyCode));
}

void drawActionBar(TableSlot& slot, float s, const FontSet& fonts) {
    if (!slot.isAwaiting() || !slot.table().awaitingAnswer()) return;
    // Taken once before the loop, so the legend below still matches the drawn buttons after a
    // click has been submitted.
    const ScenarioDef& sc = *slot.table().current().scenario;
    const AnswerButtons buttons = answerButtons(sc.type);

    // The buttons' and the legend's fonts keep their sizes down to a scale of 1 and shrink with
    // the table below it (three to six tables in a laptop's window), so the strip fits the cell.
    const float fontScale = std::min(1.0f, s);
    fonts.push(19, fontScale);
    StyleVars vars;
    vars.push(ImGuiStyleVar_FrameRounding, 6.0f)
        .push(ImGuiStyleVar_ButtonTextAlign, ImVec2(0.5f, 0.5f))
        .push(ImGuiStyleVar_FramePadding, ImVec2(4.0f, std::max(2.0f, 6.0f * s)));
    ImGui::Dummy(ImVec2(0.0f, 6.0f * s));

    // Measured before the cursor moves, since both the row and the legend are centred in this full
    // width.
    const float w = ImGui::GetContentRegionAvail().x;
    const ActionBarMetrics m = actionBarMetrics(buttons.count, w, s);
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + m.indent);
    for (int i = 0; i < buttons.count; ++i) {
        const AnswerButton& b = buttons.buttons[static_cast<std::size_t>(i)];
        if (i > 0) ImGui::SameLine(0.0f, m.gap);
        const ImVec4 base = answerRoleColour(b.role);
        StyleColours colours(ImGuiCol_Button, base);
        colours
            .push(ImGuiCol_ButtonHovered,
                  ImVec4(base.x + 0.08f, base.y + 0.12f, base.z + 0.08f, 1.0f))
            .push(ImGuiCol_ButtonActive,
                  ImVec4(base.x - 0.04f, base.y - 0.06f, base.z - 0.04f, 1.0f));
        // A height of 0 lets ImGui derive it from the font and the frame padding pushed above.
        const bool clicked = ImGui::Button(b.label, ImVec2(m.buttonWidth, 0.0f));
        colours.pop();
        if (clicked) slot.submitAnswer(b.action);
    }
    vars.pop();
    FontSet::pop();

    fonts.push(8, fontScale);
    char legend[96];
    formatHotkeyLegend(legend, sizeof legend, sc.type, slot.hotkeys(), guiKeyName);
    const float tw = ImGui::CalcTextSize(legend).x;
    // A legend wider than the strip starts at the left edge.
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + std::max(0.0f, (w - tw) / 2.0f));
    ImGui::TextColored(theme::legendText, "%s", legend);
    FontSet::pop();
}

}  // namespace rangedrill
