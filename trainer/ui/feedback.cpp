#include "ui/feedback.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "gui/style_scope.h"
#include "gui/theme.h"
#include "ui/action_bar.h"
#include "ui/draw_colour.h"

namespace rangedrill {
namespace {

// U+2014, shown when the spot was never answered.
constexpr const char* kEmDash = "\xE2\x80\x94";

}  // namespace

// The second grading reuses the stored percentile and action and runs only if the result is not
// already correct. The result itself stays unchanged, so the strip can read CORRECT for an answer
// recorded as wrong.
bool displayCorrect(const ScenarioDef& scenario, const GradeResult& result) {
    return result.correct || isCorrect(scenario, result.percentile, result.action, false);
}

FeedbackText feedbackText(const ScenarioDef& sc, const GradeResult& r,
                          std::optional<float> threeBetShare) {
    FeedbackText out;
    const float P = sc.playThreshold;
    const float A = sc.aggressiveThreshold;
    const float W = sc.wideThreshold;
    const float x = r.percentile;
    const bool mixed = isMixed(sc);
    const bool aaa = isThreeAces(r.notation);
    out.displayCorrect = displayCorrect(sc, r);
    out.mixedZone = inMixedZone(sc, x);

    if (aaa && W > 0.0f && W <= A) {
        std::snprintf(out.hand, sizeof out.hand, "Hand: %.1f%% (AAA)", x);
    } else if (out.mixedZone) {
        std::snprintf(out.hand, sizeof out.hand, "Hand: %.1f%% (mixed zone)", x);
    } else {
        std::snprintf(out.hand, sizeof out.hand, "Hand: %.1f%%", x);
    }

    char* z = out.zones;
    const std::size_t zn = sizeof out.zones;
    switch (sc.type) {
        case ScenarioType::RaiseFirstIn:
        case ScenarioType::HeadsUpRaiseFirstIn:
            if (aaa && W > 0.0f) {
                std::snprintf(z, zn, "Raise: 0-%.1f%% (AAA: 0-%.1f%%)  |  Fold: >%.1f%%", P, W, W);
            } else {
                std::snprintf(z, zn, "Raise: 0-%.1f%%  |  Fold: >%.1f%%", P, P);
            }
            break;
        case ScenarioType::CallThreeBet:
        case ScenarioType::HeadsUpCallThreeBet:
            if (mixed && W > A) {
                std::snprintf(
                    z, zn,
                    "3B: 0-%.1f%%  |  Mix: %.1f-%.1f%%  |  Call: %.1f-%.1f%%  |  Fold: >%.1f%%", A,
                    A, W, W, P, P);
            } else if (mixed) {
                std::snprintf(z, zn,
                              "Pure 3B: 0-%.1f%%  |  Mix (3B/Call): %.1f-%.1f%%  |  Fold: >%.1f%%",
                              A, A, P, P);
            } else {
                std::snprintf(z, zn, "3-Bet: 0-%.1f%%  |  Call: %.1f-%.1f%%  |  Fold: >%.1f%%", A,
                              A, P, P);
            }
            break;
        case ScenarioType::CallSqueeze:
            // The grading's zones of a squeeze spot: squeeze up to A, call up to P, fold above.
            std::snprintf(z, zn, "Squeeze: 0-%.1f%%  |  Call: %.1f-%.1f%%  |  Fold: >%.1f%%", A, A,
                          P, P);
            break;
        case ScenarioType::RaiseLimp:
            std::snprintf(z, zn, "Raise: 0-%.1f%%  |  Limp: %.1f-%.1f%%  |  Fold: >%.1f%%", A, A, P,
                          P);
            break;
        case ScenarioType::CheckRaise:
            std::snprintf(z, zn, "Raise: 0-%.1f%%  |  Check: >%.1f%%", P, P);
            break;
    }

    if (!out.displayCorrect) {
        out.showCorrectLine = true;
        if (out.mixedZone && (r.recommended == Action::Call || r.recommended == Action::ThreeBet)) {
            std::snprintf(out.correctLine, sizeof out.correctLine, "Correct: Call/3B");
        } else {
            std::snprintf(out.correctLine, sizeof out.correctLine, "Correct: %s",
                          actionName(r.recommended));
        }
    }

    if (mixed) {
        out.showFrequency = true;
        const float T = sc.targetThreeBetPct;
        std::snprintf(out.frequencyLeft, sizeof out.frequencyLeft, "3B: %.1f%% (you: ", T);
        if (threeBetShare) {
            const float f = *threeBetShare;
            std::snprintf(out.frequencyMid, sizeof out.frequencyMid, "%.1f%%", f);
            const float d = std::fabs(f - T);
            out.frequencyMidColour = d < 3.0f    ? theme::shareClose
                                     : d < 10.0f ? theme::shareNear
                                                 : theme::shareFar;
        } else {
            std::snprintf(out.frequencyMid, sizeof out.frequencyMid, "%s", kEmDash);
            out.frequencyMidColour = theme::feedbackZone;
        }
    }
    return out;
}

namespace {

// One line of draw-list text in the current font at `size`, centred in the free width, followed
// by a dummy item of its size.
void centredLine(float freeWidth, float size, ImU32 col, const char* text) {
    ImFont* font = ImGui::GetFont();
    const ImVec2 sz = font->CalcTextSizeA(size, FLT_MAX, 0.0f, text);
    const ImVec2 cursor = ImGui::GetCursorScreenPos();
    // Text wider than the free width starts at the left edge instead of sticking out on both
    // sides.
    const float x = cursor.x + std::max(0.0f, (freeWidth - sz.x) / 2.0f);
    ImGui::GetWindowDrawList()->AddText(font, size, ImVec2(x, cursor.y), col, text);
    // Draw-list text does not move the layout cursor, so this item reserves the line's height for
    // whatever follows.
    ImGui::Dummy(sz);
}

}  // namespace

// Heights 20, 30 and 10 with a usual gap of 8 need 76. In 70 the two gaps shrink to (70 - 60) / 2
// = 5; in 50 they become 0 and the items overrun. The early return for fewer than two items also
// keeps the gap count from being zero in the division.
float stripSpacing(float available, std::span<const float> heights, float usual) {
    if (heights.size() < 2) return usual;
    float sum = 0.0f;
    for (float h : heights) sum += h;
    const auto gaps = static_cast<float>(heights.size() - 1);
    if (sum + gaps * usual <= available) return usual;
    return std::max(0.0f, (available - sum) / gaps);
}

void drawFeedback(TableSlot& slot, float s, const FontSet& fonts, const StatsRecord& stats,
                  ViewRequests* requests) {
    const GradeResult& r = slot.lastResult();
    const ScenarioDef& sc =
        isValidScenarioId(r.scenarioId) ? scenario(r.scenarioId) : *slot.table().current().scenario;
    const FeedbackText text = feedbackText(sc, r, stats.threeBetShare(r.scenarioId));
    const bool manual = slot.manualAdvance();

    fonts.push(6);
    const char* word = text.displayCorrect ? "CORRECT" : "WRONG";
    const ImU32 wordColour = text.displayCorrect ? theme::feedbackCorrect : theme::feedbackWrong;
    fonts.push(2);
    const ImVec2 wordSize = ImGui::CalcTextSize(word);
    FontSet::pop();
    const float base = 14.0f * s;

    // The strip's items top to bottom. Under a small table (three to six of them in the window)
    // the cell leaves less room than they take at the usual spacing; the items then move closer
    // together, as far as needed for the last line to show.
    float heights[7];
    std::size_t items = 0;
    heights[items++] = 4.0f * s;
    if (manual) {
        fonts.push(10);
        heights[items++] = ImGui::GetFontSize() + 2.0f * std::max(3.0f, 6.0f * s);  // "Next"
        FontSet::pop();
        heights[items++] = ImGui::GetFontSize();  // its hotkey line
    } else {
        heights[items++] = wordSize.y;
    }
    heights[items++] = base;         // hand
    heights[items++] = 0.9f * base;  // zones
    if (text.showCorrectLine) heights[items++] = base;
    if (text.showFrequency) heights[items++] = 0.8f * base;
    const float spacing =
        stripSpacing(ImGui::GetContentRegionAvail().y, std::span<const float>(heights, items),
                     ImGui::GetStyle().ItemSpacing.y);
    StyleVars rowSpacing;
    rowSpacing.push(ImGuiStyleVar_ItemSpacing, ImVec2(ImGui::GetStyle().ItemSpacing.x, spacing));

    ImGui::Dummy(ImVec2(0.0f, 4.0f * s));
    const float w = ImGui::GetContentRegionAvail().x;
    const float left = ImGui::GetCursorPosX();

    // Headline row: ["Next" button, gap,] the word, centred together.
    if (manual) {
        const float bw = std::min(0.3f * w, 90.0f * s);
        const float gap = 12.0f * s;
        ImGui::SetCursorPosX(left + std::max(0.0f, (w - (bw + gap + wordSize.x)) / 2.0f));
        fonts.push(10);
        StyleVars nextVars;
        nextVars.push(ImGuiStyleVar_FrameRounding, 6.0f);
        nextVars.push(ImGuiStyleVar_FramePadding, ImVec2(12.0f, std::max(3.0f, 6.0f * s)));
        StyleColours nextColours;
        nextColours.push(ImGuiCol_Button, theme::nextButton);
        nextColours.push(ImGuiCol_ButtonHovered, theme::nextButtonHovered);
        nextColours.push(ImGuiCol_ButtonActive, theme::nextButtonPressed);
        const float padY = std::max(3.0f, 6.0f * s);
        const bool next = ImGui::Button("Next", ImVec2(bw, 0.0f));
        const float buttonBaseline =
            ImGui::GetItemRectMin().y + padY + ImGui::GetFontBaked()->Ascent;
        const float rowBottom = ImGui::GetItemRectMax().y;
        nextColours.pop();
        nextVars.pop();
        FontSet::pop();
        ImGui::SameLine(0.0f, gap);
        fonts.push(2);
        // The word sits on the button's text baseline, whatever the two fonts' sizes.
        const float wordTop = buttonBaseline - ImGui::GetFontBaked()->Ascent;
        ImGui::GetWindowDrawList()->AddText(ImVec2(ImGui::GetCursorScreenPos().x, wordTop),
                                            wordColour, word);
        ImGui::Dummy(ImVec2(wordSize.x, std::max(0.0f, rowBottom - ImGui::GetCursorScreenPos().y)));
        FontSet::pop();
        if (next) slot.dealNext();
    } else {
        ImGui::SetCursorPosX(left + std::max(0.0f, (w - wordSize.x) / 2.0f));
        fonts.push(2);
        StyleColours wordColours;
        wordColours.push(ImGuiCol_Text, ImGui::ColorConvertU32ToFloat4(wordColour));
        ImGui::TextUnformatted(word);
        wordColours.pop();
        FontSet::pop();
    }

    if (manual) {
        char line[48];
        std::snprintf(line, sizeof line, "%s = Next", guiKeyName(slot.hotkeys().next));
        const float tw = ImGui::CalcTextSize(line).x;
        ImGui::SetCursorPosX(left + std::max(0.0f, (w - tw) / 2.0f));
        ImGui::TextColored(theme::legendText, "%s", line);
    }

    // The hand line links to the lookup of the hand: underlined while the pointer is on it.
    const ImVec2 handAt = ImGui::GetCursorScreenPos();
    centredLine(w, base, theme::feedbackHand, text.hand);
    if (requests != nullptr) {
        const ImVec2 a = ImGui::GetItemRectMin();
        const ImVec2 b = ImGui::GetItemRectMax();
        const float textW = ImGui::GetFont()->CalcTextSizeA(base, FLT_MAX, 0.0f, text.hand).x;
        const float x = handAt.x + std::max(0.0f, (w - textW) / 2.0f);
        const ImVec2 after = ImGui::GetCursorScreenPos();
        ImGui::SetCursorScreenPos(ImVec2(x, a.y));
        if (textW > 0.0f && b.y > a.y &&
            ImGui::InvisibleButton("##lookup_link", ImVec2(textW, b.y - a.y))) {
            requests->lookUpHand(slot.index());
        }
        if (ImGui::IsItemHovered()) {
            ImGui::GetWindowDrawList()->AddLine(ImVec2(x, b.y), ImVec2(x + textW, b.y),
                                                theme::feedbackHand, 1.0f);
            ImGui::SetTooltip("Look up this hand in every spot");
        }
        ImGui::SetCursorScreenPos(after);
    }
    centredLine(w, 0.9f * base, theme::feedbackZone, text.zones);
    if (text.showCorrectLine) centredLine(w, base, theme::feedbackWrong, text.correctLine);
    if (text.showFrequency) {
        const float size = 0.8f * base;
        ImFont* font = ImGui::GetFont();
        const ImVec2 a = font->CalcTextSizeA(size, FLT_MAX, 0.0f, text.frequencyLeft);
        const ImVec2 b = font->CalcTextSizeA(size, FLT_MAX, 0.0f, text.frequencyMid);
        const ImVec2 c = font->CalcTextSizeA(size, FLT_MAX, 0.0f, ")");
        const float total = a.x + b.x + c.x;
        const ImVec2 cursor = ImGui::GetCursorScreenPos();
        float x = cursor.x + std::max(0.0f, (w - total) / 2.0f);
        ImDrawList* dl = ImGui::GetWindowDrawList();
        dl->AddText(font, size, ImVec2(x, cursor.y), theme::feedbackZone, text.frequencyLeft);
        x += a.x;
        dl->AddText(font, size, ImVec2(x, cursor.y), text.frequencyMidColour, text.frequencyMid);
        x += b.x;
        dl->AddText(font, size, ImVec2(x, cursor.y), theme::feedbackZone, ")");
        ImGui::Dummy(ImVec2(total, std::max({a.y, b.y, c.y})));
    }
    rowSpacing.pop();
    FontSet::pop();
}

}  // namespace rangedrill
