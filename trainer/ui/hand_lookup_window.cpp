#include "ui/hand_lookup_window.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "gui/style_scope.h"
#include "ui/view_requests.h"

namespace rangedrill {

void HandLookupView::lookUpCards(const Hand& cards) {
    std::string text;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (i > 0) text += ' ';
        text += cardToText(cards[i]);
    }
    std::snprintf(input, sizeof input, "%s", text.c_str());
    runPending = true;
    focusPending = true;
}

HandLookupSizes handLookupSizes(bool largeLayout) {
    if (largeLayout) return {ImVec2(1000.0f, 1120.0f), ImVec2(700.0f, 500.0f), 8, 11};
    return {ImVec2(580.0f, 620.0f), ImVec2(400.0f, 300.0f), 14, 10};
}

const char* lookupModeLabel(GameMode mode, StackDepth depth) {
    if (mode == GameMode::HeadsUp) return "Heads-Up";
    switch (depth) {
        case StackDepth::Short50:
            return "6-Max 50bb";
        case StackDepth::Ante:
            return "6-Max 100bb Ante";
        default:
            return "6-Max 100bb";
    }
}

const char* verdictAnswer(const SpotVerdict& v) {
    if (v.mixedZone && (v.action == Action::Call || v.action == Action::ThreeBet)) {
        return "Call/3B";
    }
    return actionName(v.action);
}

void formatThresholdSides(const SpotVerdict& v, char* out, std::size_t size) {
    // The stronger zone first, as the strategy bar reads from left to right.
    const ZoneKind first = v.thresholdAbove ? v.zone : v.otherSide;
    const ZoneKind second = v.thresholdAbove ? v.otherSide : v.zone;
    std::snprintf(out, size, "%.1f  %s / %s", static_cast<double>(v.threshold), zoneKindName(first),
                  zoneKindName(second));
}

WindowSpec HandLookupWindow::spec() const {
    const HandLookupSizes z = handLookupSizes(gui_.largeLayout);
    WindowSpec s;
    s.flags = ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize;
    // Inside the trainer's window at every size, below its header: the spot table scrolls when
    // the window is too short for every row.
    const ImVec2 view = ImGui::GetMainViewport()->Size;
    s.sizeRule = SizeRule::Always;
    s.size = ImVec2(std::max(z.minWindow.x, std::min(z.window.x, view.x - 40.0f)),
                    std::max(z.minWindow.y, std::min(z.window.y, view.y - 140.0f)));
    s.placeRule = PlaceRule::CentreOnAppearing;
    s.style.minSize = z.minWindow;
    s.style.font = gui_.fonts.font(z.bodySlot);
    s.style.fontSize = gui_.fonts.size(z.bodySlot);
    s.closeButton = true;
    return s;
}

void HandLookupWindow::drawContent(ViewRequests& requests) {
    const HandLookupPalette& p = kHandLookupPalette;
    if (ImGui::IsWindowAppearing()) view_.focusPending = true;

    StyleColours textColour;
    textColour.push(ImGuiCol_Text, ImGui::ColorConvertU32ToFloat4(p.muted));
    ImGui::TextUnformatted("Six cards in any order, then Enter (Esc closes)");
    textColour.pop();

    const float buttonW =
        ImGui::CalcTextSize("Look up").x + 2.0f * ImGui::GetStyle().FramePadding.x;
    ImGui::SetNextItemWidth(ImGui::GetContentRegionAvail().x - buttonW -
                            ImGui::GetStyle().ItemSpacing.x);
    if (view_.focusPending) {
        ImGui::SetKeyboardFocusHere();
        view_.focusPending = false;
    }
    const bool entered =
        ImGui::InputTextWithHint("##lookup_cards", "As Kh Qd Jc Ts 9h", view_.input,
                                 sizeof view_.input, ImGuiInputTextFlags_EnterReturnsTrue);
    // Enter leaves the field; it takes the keyboard back at once (asked for in this frame, not
    // the next), so a key chord typed right after Enter reaches it.
    if (entered) ImGui::SetKeyboardFocusHere(-1);
    const bool fieldActive = ImGui::IsItemActive();
    ImGui::SameLine();
    const bool clicked = ImGui::Button("Look up");
    if (entered || clicked) {
        view_.runPending = true;
        // The field keeps the keyboard, so the next hand can be typed at once.
        if (clicked) view_.focusPending = true;
    }

    const GameMode mode = session_.gameMode;
    const StackDepth depth = session_.stackDepth;
    // A change of mode while a hand is shown lists the new mode's spots.
    if (view_.haveResult && view_.result.ok &&
        (mode != view_.resultMode || depth != view_.resultDepth)) {
        view_.runPending = true;
    }
    if (view_.runPending) {
        view_.runPending = false;
        view_.result = lookup_.lookUp(view_.input, mode, depth);
        view_.resultMode = mode;
        view_.resultDepth = depth;
        view_.haveResult = true;
    }

    if (!fieldActive && ImGui::IsWindowFocused(ImGuiFocusedFlags_RootAndChildWindows) &&
        ImGui::IsKeyPressed(ImGuiKey_Escape, false)) {
        requests.closeWindow(WindowId::HandLookup);
    }

    ImGui::Spacing();
    if (view_.haveResult) drawResult();
}

void HandLookupWindow::drawResult() {
    const HandLookupPalette& p = kHandLookupPalette;
    const LookupResult& r = view_.result;
    if (!r.ok) {
        StyleColours textColour;
        textColour.push(ImGuiCol_Text, ImGui::ColorConvertU32ToFloat4(p.error));
        ImGui::TextWrapped("%s", r.error.c_str());
        textColour.pop();
        return;
    }
    const HandLookupSizes z = handLookupSizes(gui_.largeLayout);
    {
        const FontScope title(gui_.fonts, z.titleSlot);
        StyleColours textColour;
        textColour.push(ImGuiCol_Text, ImGui::ColorConvertU32ToFloat4(p.text));
        ImGui::TextUnformatted(r.notation.c_str());
        textColour.pop();
    }
    ImGui::TextColored(p.label, "Percentile");
    ImGui::SameLine();
    ImGui::Text("%.2f", static_cast<double>(r.percentile));
    ImGui::SameLine();
    ImGui::TextColored(p.label, "(0 strongest, 100 weakest)   Combinations");
    ImGui::SameLine();
    ImGui::Text("%.0f", static_cast<double>(r.combos));
    ImGui::TextColored(p.label, "Equity");
    ImGui::SameLine();
    if (r.equity) {
        ImGui::Text("%.2f%%", static_cast<double>(*r.equity));
        ImGui::SameLine();
        ImGui::TextColored(p.label, "all-in against one random hand");
    } else {
        StyleColours textColour;
        textColour.push(ImGuiCol_Text, ImGui::ColorConvertU32ToFloat4(p.muted));
        ImGui::TextUnformatted(lookup_.equityNote().empty() ? "not available"
                                                            : lookup_.equityNote().c_str());
        textColour.pop();
    }
    ImGui::Spacing();
    ImGui::TextColored(p.heading, "Spots of %s",
                       lookupModeLabel(view_.resultMode, view_.resultDepth));

    const ImGuiTableFlags flags = ImGuiTableFlags_RowBg | ImGuiTableFlags_ScrollY |
                                  ImGuiTableFlags_BordersInnerH | ImGuiTableFlags_SizingStretchProp;
    if (!ImGui::BeginTable("##lookup_spots", 4, flags, ImGui::GetContentRegionAvail())) return;
    ImGui::TableSetupScrollFreeze(0, 1);
    ImGui::TableSetupColumn("Spot", ImGuiTableColumnFlags_WidthStretch, 1.2f);
    ImGui::TableSetupColumn("Answer", ImGuiTableColumnFlags_WidthStretch, 0.8f);
    ImGui::TableSetupColumn("Nearest threshold", ImGuiTableColumnFlags_WidthStretch, 1.5f);
    ImGui::TableSetupColumn("Distance", ImGuiTableColumnFlags_WidthStretch, 0.7f);
    ImGui::TableHeadersRow();
    for (const SpotGroup& g : r.groups) {
        ImGui::TableNextRow();
        ImGui::TableNextColumn();
        ImGui::TextColored(p.heading, "%s", typeName(g.type));
        for (const SpotVerdict& v : g.spots) {
            const ScenarioDef& s = scenario(v.scenarioId);
            ImGui::TableNextRow();
            ImGui::TableNextColumn();
            ImGui::TextUnformatted(s.name);
            ImGui::TableNextColumn();
            StyleColours textColour;
            textColour.push(ImGuiCol_Text,
                            ImGui::ColorConvertU32ToFloat4(correctActionColour(v.action, s.type)));
            ImGui::TextUnformatted(verdictAnswer(v));
            textColour.pop();
            ImGui::TableNextColumn();
            char sides[64];
            formatThresholdSides(v, sides, sizeof sides);
            ImGui::TextUnformatted(sides);
            ImGui::TableNextColumn();
            ImGui::Text("%.1f", static_cast<double>(v.distance));
        }
    }
    ImGui::EndTable();
}

}  // namespace rangedrill
