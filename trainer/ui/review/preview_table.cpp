// The dashboard's lower right panel: the selected mistake's spot on a small table, the strategy
// zones on a percentile bar with the hand's marker, the correct action, "Practice Spot" and the
// zone legend.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>

#include "gui/style_scope.h"
#include "gui/theme.h"
#include "ui/review/review_style.h"
#include "ui/review/review_views.h"
#include "ui/table_view.h"
#include "ui/view_fonts.h"

namespace rangedrill {
namespace {

const HandRecord* previewRecord(const HandHistoryStore& h, const ReviewSelection& selected) {
    const int32_t row = selected.row(h);
    if (!isValidScenarioId(selected.previewScenario) || row < 0) return nullptr;
    return mistakeRowRecord(h, static_cast<std::size_t>(row));
}

// Draws the table from the top of the area; returns the bottom of what it drew.
float drawSmallTable(ReviewContext& c, const ScenarioDef& def, ImVec2 at, ImVec2 size) {
    // The seat plates' text is drawn at its font's own size whatever the scale, and this font's
    // line is taller than the one the scale's 227 was measured with: lower the scale further
    // where the drawing would not fit the area.
    // The large layout draws the table half as large again at the same scale (its t, 340.5, is
    // 1.5 times 227).
    const float k = c.largeLayout ? 1.5f : 1.0f;
    const float plateText = ui::slotFont(c.fonts, 18).measure("BB  99").y;
    const float fitted = (size.y - plateText) / (217.4f * k);
    const float scale =
        std::max(0.38f, std::min(previewTableScale(size.x, size.y, c.largeLayout), fitted));
    const float u = scale * k;
    TableViewContext t;
    t.drawList = ImGui::GetWindowDrawList();
    t.fonts = &c.fonts;
    t.scenario = &def;
    t.cards = c.state.selected.previewHand;
    t.s = u;
    // The table is 260 wide at scale 1 (the scale's own reference), centred on what it draws:
    // card backs of the top seat above the felt, the hand and its plate below.
    const float base = 260.0f * u;
    t.radiusX = 0.46f * base;
    t.radiusY = base / 2.2f * 0.44f;
    t.rail = 8.0f * u;
    t.cardWidth = 40.0f * u;
    t.cardHeight = 56.0f * u;
    const float seatLift = t.radiusY + t.rail - 10.0f * u;
    const float above = std::max(seatLift + 61.0f * u, seatLift + 18.0f * u + plateText);
    const float below = t.radiusY - 0.35f * t.cardHeight + t.cardHeight + 18.0f * u + plateText;
    t.centreX = at.x + size.x / 2.0f;
    // From the top of the area (the zone bar and the legend follow the table up where the
    // scale's clamp leaves room below it); one that cannot fit loses as much at both ends.
    t.centreY = at.y + above + std::min(0.0f, (size.y - above - below) / 2.0f);
    t.cardBackImage = c.textures.largeLogo.id;
    t.feltImage = c.textures.logoMark;
    t.cardFaces = &c.textures.cards;
    t.headsUp = isHeadsUpType(def.type);
    t.stackDepth = def.stackDepth;
    t.drawList->PushClipRect(at, ImVec2(at.x + size.x, at.y + size.y), true);
    drawTable(t, false, 0.0f, true);
    t.drawList->PopClipRect();
    return std::min(at.y + size.y, t.centreY + below);
}

void drawZoneBar(const ScenarioDef& def, float percentile, ImVec2 a, ImVec2 b, float panelLeft,
                 float panelRight) {
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const float rounding = 4.0f;
    dl->AddRectFilled(a, b, theme::zoneBarTrack, rounding);
    const float w = b.x - a.x;
    auto xOf = [&](float p) { return a.x + std::clamp(p, 0.0f, 100.0f) / 100.0f * w; };
    const PreviewZones zones = previewZones(def);
    const ImVec2 mouse = ImGui::GetIO().MousePos;
    const bool barHovered = ImGui::IsWindowHovered() && mouse.x >= a.x && mouse.x < b.x &&
                            mouse.y >= a.y && mouse.y < b.y;
    ImFont* font = ImGui::GetFont();
    const float labelSize = ImGui::GetFontSize() * 0.8f;
    for (int i = 0; i < zones.count; ++i) {
        const PreviewZone& z = zones.zones[static_cast<std::size_t>(i)];
        const float x0 = xOf(z.lower), x1 = xOf(z.upper);
        if (!(x1 > x0)) continue;
        ImDrawFlags corners = ImDrawFlags_RoundCornersNone;
        if (i == 0) corners |= ImDrawFlags_RoundCornersLeft;
        if (i == zones.count - 1) corners |= ImDrawFlags_RoundCornersRight;
        dl->AddRectFilled(ImVec2(x0, a.y), ImVec2(x1, b.y), z.colour, rounding, corners);
        const float fullWidth = font->CalcTextSizeA(labelSize, FLT_MAX, 0.0f, z.label).x;
        if (const char* label = zoneLabelFor(z, x1 - x0, fullWidth)) {
            const ImVec2 t = font->CalcTextSizeA(labelSize, FLT_MAX, 0.0f, label);
            dl->AddText(font, labelSize, ImVec2((x0 + x1 - t.x) / 2.0f, (a.y + b.y - t.y) / 2.0f),
                        z.labelColour, label);
        }
        if (barHovered && mouse.x >= x0 && mouse.x < x1) ImGui::SetTooltip("%s", z.hover);
    }
    dl->AddRect(a, b, theme::zoneBarBorder, rounding, 0, 1.0f);

    // The hand's percentile: a white line, a yellow triangle above it and the value.
    const float x = xOf(percentile);
    dl->AddLine(ImVec2(x, a.y - 1.0f), ImVec2(x, b.y + 1.0f), theme::white, 2.0f);
    const float tri = 5.0f;
    dl->AddTriangleFilled(ImVec2(x - tri, a.y - tri - 2.0f), ImVec2(x + tri, a.y - tri - 2.0f),
                          ImVec2(x, a.y - 2.0f), theme::previewHighlight);
    char text[16];
    std::snprintf(text, sizeof text, "%.1f%%", static_cast<double>(percentile));
    const ImVec2 t = font->CalcTextSizeA(labelSize, FLT_MAX, 0.0f, text);
    const float tx = std::clamp(x - t.x / 2.0f, panelLeft + 4.0f, panelRight - 4.0f - t.x);
    dl->AddText(font, labelSize, ImVec2(tx, a.y - tri - 4.0f - t.y), theme::previewHighlight, text);
}

}  // namespace

void drawPreviewTable(ReviewContext& c, float width, float height) {
    const review::ReviewSizes z = review::reviewSizes(c.largeLayout);
    HandHistoryStore& h = c.history;
    const review::PanelChild panel("##table_preview", ImVec2(width, height));
    if (!panel.open()) return;
    const ImVec2 origin = panel.origin();
    ImDrawList* dl = ImGui::GetWindowDrawList();
    review::panelRect(dl, origin, ImVec2(origin.x + width, origin.y + height), theme::panelFill,
                      theme::listBorder, 8.0f);
    const HandRecord* record = previewRecord(h, c.state.selected);
    ImFont* font = ImGui::GetFont();
    const float fontSize = ImGui::GetFontSize();
    if (record == nullptr) {
        const char* text = "Select a hand to preview";
        const ImVec2 t = ImGui::CalcTextSize(text);
        dl->AddText(ImVec2(origin.x + (width - t.x) / 2.0f, origin.y + (height - t.y) / 2.0f),
                    theme::zoneCaption, text);
        return;
    }
    const ScenarioDef& def = scenario(c.state.selected.previewScenario);

    // 2. The table over the upper part of the panel.
    const float tableH = std::floor(height * z.tableShare);
    const float tableBottom =
        drawSmallTable(c, def, ImVec2(origin.x, origin.y + 4.0f), ImVec2(width, tableH - 4.0f));

    // 3. The zone bar with the hand's marker; room above it for the marker's value.
    const float barW = width - z.zoneBarInset;
    const float barLeft = origin.x + z.zoneBarInset / 2.0f;
    const float markerRoom = fontSize * 0.8f + 10.0f;
    const ImVec2 barA(barLeft, std::min(origin.y + tableH, tableBottom + 6.0f) + markerRoom);
    const ImVec2 barB(barLeft + barW, barA.y + z.zoneBarHeight);
    drawZoneBar(def, record->percentile, barA, barB, origin.x, origin.x + width);

    // 4. "Correct Action:" and "Practice Spot".
    const float boxW = barW / 2.0f - 3.0f;
    const ImVec2 leftA(barLeft, barB.y + 8.0f);
    const ImVec2 leftB(barLeft + boxW, leftA.y + z.boxHeight);
    dl->AddRectFilled(leftA, leftB, theme::answerBox, 4.0f);
    const auto correct = static_cast<Action>(record->correctAction);
    const char* prefix = "Correct Action: ";
    const char* name = actionName(correct);
    const ImVec2 p = ImGui::CalcTextSize(prefix);
    const ImVec2 n = ImGui::CalcTextSize(name);
    const float textX = (leftA.x + leftB.x - p.x - n.x) / 2.0f;
    const float textY = (leftA.y + leftB.y - p.y) / 2.0f;
    dl->PushClipRect(leftA, leftB, true);
    dl->AddText(ImVec2(textX, textY), theme::answerBoxText, prefix);
    dl->AddText(ImVec2(textX + p.x, textY), correctActionColour(correct, def.type), name);
    dl->PopClipRect();

    ImGui::SetCursorScreenPos(ImVec2(barLeft + boxW + 6.0f, leftA.y));
    StyleColours colours;
    colours.push(ImGuiCol_Button, ImGui::ColorConvertU32ToFloat4(theme::practiceButton));
    colours.push(ImGuiCol_ButtonHovered,
                 ImGui::ColorConvertU32ToFloat4(theme::practiceButtonHovered));
    colours.push(ImGuiCol_ButtonActive,
                 ImGui::ColorConvertU32ToFloat4(theme::practiceButtonHovered));
    StyleVars vars;
    vars.push(ImGuiStyleVar_FrameRounding, 4.0f);
    vars.push(ImGuiStyleVar_FramePadding, ImVec2(4, 0));
    const bool practice = ImGui::Button("Practice Spot", ImVec2(boxW, z.boxHeight));
    vars.pop();
    colours.pop();
    const float pulse =
        120.0f + 135.0f * (std::sin(3.0f * static_cast<float>(c.time)) + 1.0f) / 2.0f;
    dl->AddRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(),
                ui::withAlpha(theme::practicePulse, pulse), 4.0f, 0, 2.0f);
    if (c.redraw != nullptr) c.redraw->animate();
    if (practice && h.onReplay) {
        // onReplay queues the replay; the list it is given is copied into the queue.
        const std::vector<ReplayHandEntry> entry{
            practiceSpotEntry(c.state.selected.previewScenario, correct)};
        h.onReplay(entry, h.trainingMode);
    }

    // 5. The legend under the boxes.
    const PreviewLegend legend = previewLegend(def);
    float y = leftB.y + 8.0f;
    const float legendSize = fontSize * 0.85f;
    for (int i = 0; i < legend.count; ++i) {
        const LegendLine& line = legend.lines[static_cast<std::size_t>(i)];
        review::textCentredX(dl, font, legendSize, origin.x + width / 2.0f, y, line.colour,
                             line.text);
        y += legendSize + 3.0f;
    }
}

}  // namespace rangedrill
