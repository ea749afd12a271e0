// The analytics window's content: the help button with its pop-up, the Scenarios tab (mode,
// totals, the per-scenario table, the 3-bet frequencies, "Reset All Stats") and the
// Achievements tab.
#include <algorithm>
#include <cfloat>
#include <cstdio>

#include "gui/style_scope.h"
#include "gui/theme.h"
#include "progress/achievements.h"
#include "ui/review/review_views.h"

namespace rangedrill {
namespace {

constexpr int kBodySlot = 14;       // Regular 20
constexpr int kLargeBodySlot = 16;  // Regular 30

// The text is passed as an argument to "%s", so a percent sign in it is printed and not read as a
// format.
void labelText(const char* text) {
    ImGui::TextColored(theme::secondaryText, "%s", text);
}

void sectionText(const char* text) {
    ImGui::TextColored(theme::heading, "%s", text);
}

// The outer width of a bordered table of fixed columns: the columns, their padding, the borders.
float tableWidth(const float* widths, int count) {
    // Starts at 1 for the closing border; each column then adds its width, the padding on both
    // sides and one border. With a padding of 4, widths of 180, 80 and 100 give 1 + 189 + 89 + 109
    // = 388.
    const ImGuiStyle& style = ImGui::GetStyle();
    float w = 1.0f;
    for (int i = 0; i < count; ++i) w += widths[i] + 2.0f * style.CellPadding.x + 1.0f;
    return w;
}

// "Session Hands: n Acc: a% | All-Time Hands: n Acc: a%" on one line.
void drawTotals(const AnalyticsTotals& t) {
    sectionText("Session");
    ImGui::SameLine();
    labelText("Hands:");
    ImGui::SameLine();
    ImGui::Text("%u", t.sessionHands);
    ImGui::SameLine();
    labelText("Acc:");
    ImGui::SameLine();
    // Without session hands this is 0, so the line shows 0% in the poor colour, while the all-time
    // figure below falls back to a dash. The colour is chosen from the unrounded value: 69.6
    // prints as 70% but keeps the middle colour.
    const float session = t.sessionAccuracy();
    ImGui::TextColored(analyticsAccuracyColour(session), "%.0f%%", static_cast<double>(session));
    ImGui::SameLine();
    labelText("|");
    ImGui::SameLine();
    sectionText("All-Time");
    ImGui::SameLine();
    labelText("Hands:");
    ImGui::SameLine();
    ImGui::Text("%u", t.allTimeHands);
    ImGui::SameLine();
    labelText("Acc:");
    ImGui::SameLine();
    if (const std::optional<float> all = t.allTimeAccuracy()) {
        ImGui::TextColored(analyticsAccuracyColour(*all), "%.0f%%", static_cast<double>(*all));
    } else {
        ImGui::TextUnformatted("-");
    }
}

void drawScenarioTable(const AnalyticsContext& c, int32_t mode) {
    const bool large = c.largeLayout;
    // The rows depend on the mode and the catalogue, not on the statistics, so a scenario without
    // any hands still has its row.
    const ScenarioTableRows rows = scenarioTableRows(mode);
    const float widths[3] = {large ? 240.0f : 180.0f, large ? 100.0f : 80.0f,
                             large ? 120.0f : 100.0f};
    if (!ImGui::BeginTable(
            "scenario_table", 3,
            ImGuiTableFlags_RowBg | ImGuiTableFlags_Borders | ImGuiTableFlags_SizingFixedFit,
            ImVec2(tableWidth(widths, 3), 0.0f))) {
        // ImGui wants EndTable only after a BeginTable that returned true, so leaving here without
        // it is correct.
        return;
    }
    ImGui::TableSetupColumn("Scenario", ImGuiTableColumnFlags_WidthFixed, widths[0]);
    ImGui::TableSetupColumn("Hands", ImGuiTableColumnFlags_WidthFixed, widths[1]);
    ImGui::TableSetupColumn("Accuracy", ImGuiTableColumnFlags_WidthFixed, widths[2]);
    ImGui::TableHeadersRow();
    for (int i = 0; i < rows.count; ++i) {
        const ScenarioTableRow& row = rows.rows[static_cast<std::size_t>(i)];
        ImGui::TableNextRow();
        ImGui::TableSetColumnIndex(0);
        // A heading fills the first cell and leaves the other two empty. It must skip the rest of
        // the loop, since its scenario id is -1.
        if (row.heading) {
            sectionText(typeName(row.type));
            continue;
        }
        ImGui::Text("  %s", scenario(row.scenarioId).name);
        const ScenarioRowFigures f = scenarioRowFigures(c.stats, mode, row.scenarioId);
        ImGui::TableSetColumnIndex(1);
        ImGui::Text("%u", f.hands);
        ImGui::TableSetColumnIndex(2);
        // No accuracy means no session hands; the dash keeps that apart from a real 0.0%.
        if (f.accuracy) {
            ImGui::TextColored(analyticsAccuracyColour(*f.accuracy), "%.1f%%",
                               static_cast<double>(*f.accuracy));
        } else {
            ImGui::TextUnformatted("-");
        }
    }
    ImGui::EndTable();
}

void drawThreeBetTable(const AnalyticsContext& c, const std::array<int, 6>& ids) {
    sectionText("3-Bet IP Frequencies");
    // A 50-pixel label column and 85-pixel scenario columns, half as wide again in the large
    // layout, and never narrower than their texts: the large layout's font is larger still.
    const float k = c.largeLayout ? 1.5f : 1.0f;
    float widths[7];
    // Index 0 is the label column and scenario i sits at i + 1, here and in the cells below. The
    // large layout asks for at least 75 and 127.5 pixels.
    widths[0] = std::max(50.0f * k, ImGui::CalcTextSize("Target").x);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // The sample "100.0%" leaves room for the longest percentage, whatever the font.
        widths[i + 1] = std::max({85.0f * k, ImGui::CalcTextSize(scenario(ids[i]).name).x,
                                  ImGui::CalcTextSize("100.0%").x});
    }
    if (!ImGui::BeginTable(
            "3bet_ip_table", 7,
            ImGuiTableFlags_RowBg | ImGuiTableFlags_Borders | ImGuiTableFlags_SizingFixedFit,
            ImVec2(tableWidth(widths, 7), 0.0f))) {
        return;
    }
    ImGui::TableSetupColumn("", ImGuiTableColumnFlags_WidthFixed, widths[0]);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        ImGui::TableSetupColumn(scenario(ids[i]).name, ImGuiTableColumnFlags_WidthFixed,
                                widths[i + 1]);
    }
    ImGui::TableHeadersRow();
    ImGui::TableNextRow();
    ImGui::TableSetColumnIndex(0);
    labelText("You");
    for (std::size_t i = 0; i < ids.size(); ++i) {
        ImGui::TableSetColumnIndex(static_cast<int>(i) + 1);
        // The share is empty when there is nothing to show for the scenario; the target row below
        // is printed in any case.
        const std::optional<float> share = c.stats.threeBetShare(ids[i]);
        if (share) {
            ImGui::TextColored(threeBetShareColour(*share, scenario(ids[i]).targetThreeBetPct),
                               "%.1f%%", static_cast<double>(*share));
        } else {
            ImGui::TextUnformatted("-");
        }
    }
    ImGui::TableNextRow();
    ImGui::TableSetColumnIndex(0);
    labelText("Target");
    for (std::size_t i = 0; i < ids.size(); ++i) {
        ImGui::TableSetColumnIndex(static_cast<int>(i) + 1);
        ImGui::Text("%.1f%%", static_cast<double>(scenario(ids[i]).targetThreeBetPct));
    }
    ImGui::EndTable();
}

// The reset control; true in the frame the reset was confirmed.
bool drawResetControl(AnalyticsView& view) {
    // First step of two: this press changes no statistics, it just sets the flag, and the question
    // replaces the button from the next frame on.
    if (!view.confirmingReset) {
        StyleColours colours;
        colours.push(ImGuiCol_Button, theme::resetButton);
        colours.push(ImGuiCol_ButtonHovered, theme::resetButtonHovered);
        colours.push(ImGuiCol_ButtonActive, theme::resetButtonPressed);
        if (ImGui::Button("Reset All Stats")) view.confirmingReset = true;
        colours.pop();
        return false;
    }
    ImGui::TextColored(theme::resetWarning, "Are you sure? This cannot be undone!");
    labelText("ELO will reset to Iron (500)");
    StyleColours colours;
    colours.push(ImGuiCol_Button, theme::confirmResetButton);
    colours.push(ImGuiCol_ButtonHovered, theme::confirmResetButtonHovered);
    colours.push(ImGuiCol_ButtonActive, theme::confirmResetButtonPressed);
    const bool confirmed = ImGui::Button("Yes, Reset Everything");
    // Popped before Cancel is drawn, so that Cancel keeps the ordinary button colours.
    colours.pop();
    ImGui::SameLine();
    if (ImGui::Button("Cancel")) view.confirmingReset = false;
    // The question closes at once, but the reset itself is not done here. The result travels up as
    // AnalyticsAction::ResetConfirmed through drawScenariosTab and drawAnalyticsContent, whose
    // caller has to act on it.
    if (confirmed) view.confirmingReset = false;
    return confirmed;
}

AnalyticsAction drawScenariosTab(AnalyticsContext& c) {
    AnalyticsAction action = AnalyticsAction::None;
    if (!ImGui::BeginChild("scenarios_content", ImVec2(0, 0))) {
        // Unlike a table or a popup, a child window needs its End call even when Begin returned
        // false.
        ImGui::EndChild();
        return action;
    }
    AnalyticsView& view = c.view;
    // Written back into the view because the combo preview below indexes analyticsModes with it
    // directly.
    view.selectedMode = analyticsModeIndex(view.selectedMode);
    ImGui::SetNextItemWidth(c.largeLayout ? 210.0f : 150.0f);
    if (ImGui::BeginCombo("##mode",
                          analyticsModes[static_cast<std::size_t>(view.selectedMode)].label)) {
        for (int32_t i = 0; i < static_cast<int32_t>(analyticsModes.size()); ++i) {
            const bool selected = view.selectedMode == i;
            if (ImGui::Selectable(analyticsModes[static_cast<std::size_t>(i)].label, selected)) {
                view.selectedMode = i;
            }
            // Puts the keyboard focus on the current mode when the list opens.
            if (selected) ImGui::SetItemDefaultFocus();
        }
        ImGui::EndCombo();
    }
    // Read after the combo, so a new choice already governs the totals and tables of this frame.
    const int32_t mode = view.selectedMode;
    drawTotals(analyticsTotals(c.stats, mode));
    ImGui::Spacing();
    drawScenarioTable(c, mode);
    // A null pointer means the mode has no 3-bet table, and its spacing is left out as well.
    if (const std::array<int, 6>* ids = threeBetColumns(mode)) {
        ImGui::Spacing();
        drawThreeBetTable(c, *ids);
    }
    ImGui::Spacing();
    ImGui::Separator();
    ImGui::Spacing();
    // Only recorded here: the child window still has to be closed before returning.
    if (drawResetControl(view)) action = AnalyticsAction::ResetConfirmed;
    ImGui::EndChild();
    return action;
}

void drawAchievementsTab(const AnalyticsContext& c) {
    if (ImGui::BeginChild("achievements_scroll", ImVec2(0, 0))) {
        sectionText("Achievements");
        ImGui::Spacing();
        const float column = ImGui::GetContentRegionAvail().x / 3.0f;
        // Taken once, before any SameLine, so that the columns of each row line up. With 600
        // pixels available, entry 4 falls in column 1 and starts 200 pixels to the right of this.
        const float left = ImGui::GetCursorPosX();
        int n = 0;
        for (std::uint8_t id : shownAchievements()) {
            const AchievementDef& def = achievement(id);
            const bool earned = isUnlocked(c.progress, id);
            const int col = n % 3;
            if (col != 0) ImGui::SameLine(left + column * static_cast<float>(col));
            // The group makes name and description a single item, so the next SameLine puts its
            // entry beside both lines and not beside the description alone.
            ImGui::BeginGroup();
            ImGui::TextColored(earned ? theme::achievementEarnedName : theme::achievementLockedName,
                               "%s", def.name);
            ImGui::TextColored(earned ? theme::secondaryText : theme::achievementLockedText, "%s",
                               def.description);
            ImGui::EndGroup();
            // Space follows a full row of three; the 22 entries end with one alone in the eighth
            // row.
            if (col == 2) ImGui::Spacing();
            ++n;
        }
    }
    ImGui::EndChild();
}

}  // namespace

void drawHelpButton(ImVec2 position, float size, const char* popupId) {
    ImGui::SetCursorScreenPos(position);
    // The button's own label is the fixed "##help", so the popup's id keeps several help buttons
    // in one window apart.
    ImGui::PushID(popupId);
    const bool clicked = ImGui::InvisibleButton("##help", ImVec2(size, size));
    const bool hovered = ImGui::IsItemHovered();
    // Popped before OpenPopup is called: ImGui mixes the id stack into popup ids, and
    // drawHelpPopup looks the popup up without this extra level. Opened inside it, the popup would
    // never be found.
    ImGui::PopID();
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const ImVec2 centre(position.x + size / 2.0f, position.y + size / 2.0f);
    dl->AddCircleFilled(centre, 0.45f * size, hovered ? theme::selected : theme::helpMark);
    ImFont* font = ImGui::GetFont();
    const float textSize = size * 0.8f;
    // Measured at the drawn size without wrapping, so the question mark can be centred in the
    // circle by hand.
    const ImVec2 t = font->CalcTextSizeA(textSize, FLT_MAX, 0.0f, "?");
    dl->AddText(font, textSize, ImVec2(centre.x - t.x / 2.0f, centre.y - t.y / 2.0f),
                hovered ? theme::white : theme::helpMarkText, "?");
    if (clicked) ImGui::OpenPopup(popupId);
}

void drawHelpPopup(const char* popupId, const HelpSection* sections, int count, float width) {
    // A height of 0 lets the popup grow with its open sections, while the width stays fixed.
    ImGui::SetNextWindowSize(ImVec2(width, 0.0f));
    StyleVars padding;
    padding.push(ImGuiStyleVar_WindowPadding, ImVec2(12, 8));
    if (ImGui::BeginPopup(popupId)) {
        sectionText("Help");
        ImGui::Separator();
        for (int i = 0; i < count; ++i) {
            const HelpSection& s = sections[i];
            // The flag sets just the initial state; afterwards ImGui remembers what the user
            // opened or closed.
            if (ImGui::CollapsingHeader(s.title,
                                        s.defaultOpen ? ImGuiTreeNodeFlags_DefaultOpen : 0)) {
                ImGui::Indent(8.0f);
                // The wrap position is measured from the window's left edge. At width 300 the
                // cursor is at 12 + 8 = 20, so lines break at 280, leaving 20 pixels on the right
                // as well.
                ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + width - 32.0f - 8.0f);
                ImGui::TextUnformatted(s.body);
                ImGui::PopTextWrapPos();
                ImGui::Unindent(8.0f);
            }
        }
        ImGui::EndPopup();
    }
    // Popped whether or not the popup was open, to match the push above.
    padding.pop();
}

AnalyticsAction drawAnalyticsContent(AnalyticsContext& c) {
    FontScope body(c.fonts, c.largeLayout ? kLargeBodySlot : kBodySlot);
    AnalyticsAction action = AnalyticsAction::None;

    // The help button at the window's top right, over the tab bar's row.
    const ImVec2 winPos = ImGui::GetWindowPos();
    const float winW = ImGui::GetWindowWidth();
    // The help button is placed by moving the cursor, so the position is saved here and restored
    // before the tab bar; otherwise the tabs would start beside the button.
    const ImVec2 back = ImGui::GetCursorScreenPos();
    // The cursor's start position already includes the window padding; taking that off gives the
    // top of the content area, just below any title bar.
    const float contentTop =
        winPos.y + ImGui::GetCursorStartPos().y - ImGui::GetStyle().WindowPadding.y;
    // 34 pixels from the right edge with a size of 18 leaves a margin of 16.
    drawHelpButton(ImVec2(winPos.x + winW - 34.0f, contentTop + 6.0f), 18.0f, "##analytics_help");
    drawHelpPopup("##analytics_help", analyticsHelpSections.data(),
                  static_cast<int>(analyticsHelpSections.size()), c.largeLayout ? 525.0f : 300.0f);
    ImGui::SetCursorScreenPos(back);

    StyleVars tabPadding;
    // Stays pushed until the tab bar has ended, so the combo and the buttons inside the tabs get
    // this padding too.
    tabPadding.push(ImGuiStyleVar_FramePadding, ImVec2(12, 6));
    if (ImGui::BeginTabBar("analytics_tabs")) {
        if (ImGui::BeginTabItem("Scenarios")) {
            // BeginTabItem is true for the selected tab, so an action can arise only while
            // Scenarios is showing; otherwise None is returned.
            action = drawScenariosTab(c);
            ImGui::EndTabItem();
        }
        if (ImGui::BeginTabItem("Achievements")) {
            drawAchievementsTab(c);
            ImGui::EndTabItem();
        }
        ImGui::EndTabBar();
    }
    tabPadding.pop();
    return action;
}

}  // namespace rangedrill
