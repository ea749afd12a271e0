#include "ui/slot_view.h"

#include <algorithm>
#include <cmath>

#include "gui/style_scope.h"
#include "gui/theme.h"
#include "ui/action_bar.h"
#include "ui/feedback.h"
#include "ui/header_layout.h"
#include "ui/table_toolbar.h"
#include "ui/theme_blender.h"

namespace rangedrill {
namespace {

constexpr float kSmallestTableScale = 0.5f;  // a table in a low cell is drawn at least this large

}  // namespace

float slotViewScale(float availW, float availH) {
    return std::clamp(std::min(availW / 400.0f, availH / 400.0f), 0.65f, 2.35f);
}

float tableFitShift(const TableFit& f) {
    const float below = f.stripBottom - f.cellBottom;  // > 0: the strip ends below the cell
    const float above = f.visibleTop - f.backsTop;     // > 0: the top seat is cut
    if (below > 0.0f) return -std::min(below, std::max(0.0f, f.backsTop - f.areaTop));
    if (above > 0.0f) return std::min(above, -below);
    return 0.0f;
}

ImU32 timerBarColour(float r) {
    if (r > 0.5f) return theme::feedbackCorrect;
    if (r > 0.2f) return theme::timerShort;
    return theme::feedbackWrong;
}

TableViewContext liveTableContext(const TableSlot& slot, const SlotDrawRefs& refs, ImDrawList* dl,
                                  const LiveTableGeometry& g, float s) {
    const DealtHand& hand = slot.table().current();
    TableViewContext c;
    c.drawList = dl;
    c.fonts = &refs.fonts;
    c.scenario = hand.scenario;
    c.cards = hand.cards;
    c.s = s;
    placeTable(c, g);
    c.cardBackImage = refs.textures.largeLogo.id;
    c.feltImage = refs.textures.logoMark;
    c.cardFaces = &refs.textures.cards;
    // The seats of the spot on the table, like its depth: a recent hand brought back after a
    // change of mode (replay, the hand histories) is a spot of the mode it was dealt in.
    c.headsUp = isHeadsUpType(hand.scenario->type);
    c.stackDepth = hand.scenario->stackDepth;
    c.themeBlender = refs.themeBlender;
    return c;
}

void drawSlot(TableSlot& slot, TableViewState& view, const SlotDrawRefs& refs) {
    ImGui::PushID(slot.index());
    const ImVec2 avail = ImGui::GetContentRegionAvail();
    const float s = slotViewScale(avail.x, avail.y);
    view.scale = s;

    const StyleColours background(ImGuiCol_ChildBg, theme::slotBackground);
    StyleVars vars(ImGuiStyleVar_ChildRounding, 6.0f * s);
    vars.push(ImGuiStyleVar_WindowPadding, ImVec2(4.0f * s, 4.0f * s));
    ImGui::BeginChild(slot.name().c_str(), ImVec2(0.0f, avail.y), ImGuiChildFlags_Borders,
                      ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse);

    slot.hoverPause = ImGui::IsWindowHovered(ImGuiHoveredFlags_ChildWindows) &&
                      ImGui::IsMouseDown(ImGuiMouseButton_Left);
    slot.update(ImGui::GetIO().DeltaTime);

    // The toolbar (replay, history, filter) takes one line above the timer bar.
    drawTableToolbar(slot, view, refs);

    // The timer bar shows only while a hand waits, but its line stays while the timer is on, so
    // the table keeps its place and size when the feedback replaces the bar.
    const TrainingTable& table = slot.table();
    if (slot.decisionTimer() > 0.0f) {
        const float w = ImGui::GetContentRegionAvail().x;
        if (slot.state() == SlotState::Awaiting && table.awaitingAnswer()) {
            const float r = slot.timerRemainingShare();
            const ImVec2 p = ImGui::GetCursorScreenPos();
            ImGui::GetWindowDrawList()->AddRectFilled(p, ImVec2(p.x + r * w, p.y + 4.0f * s),
                                                      timerBarColour(r), 2.0f * s);
            if (refs.redraw != nullptr && !slot.hoverPause && !slot.sessionPause) {
                refs.redraw->wakeIn(timerBarChangeSeconds(r, slot.decisionTimer(), w));
            }
        }
        ImGui::Dummy(ImVec2(w, 6.0f * s));
    }

    const bool showing = slot.state() == SlotState::Feedback;
    if (table.awaitingAnswer() || showing) {
        const ImVec2 free = ImGui::GetContentRegionAvail();
        const ImVec2 cursor = ImGui::GetCursorScreenPos();
        // The table is centred as if the strip under it grew with the scale, but the strip's
        // fonts stop shrinking below a scale of 1 and its spacing not at all. In a low cell
        // (three to six tables in a laptop's window) the table takes the largest scale at which
        // it and the strip fit in the cell below the header, then moves up until
        // the strip ends inside the cell; in a cell of the first row it moves down until the top
        // seat's card backs clear the header bar, which covers the top of that row.
        const ImGuiStyle& style = ImGui::GetStyle();
        const float headerBottom = headerSizes(refs.largeLayout).barHeight + 2.0f;
        // The table may reach up beside the toolbar, as it does in the Part's layout, but never
        // above the cell or under the header.
        const float areaTop = std::max(ImGui::GetWindowPos().y + 4.0f * s, headerBottom);
        const float cellBottom = cursor.y + free.y;
        auto stripHeight = [&](float scale) {
            const float k = std::min(1.0f, scale);
            return 6.0f * scale + 2.0f * style.ItemSpacing.y + refs.fonts.size(19) * k +
                   2.0f * std::max(2.0f, 6.0f * scale) + refs.fonts.size(8) * k + 4.0f +
                   (slot.manualAdvance() ? 10.0f : 0.0f);  // the feedback's "Next" line
        };
        auto contentHeight = [&](float scale) {
            const float ry = 0.2f * std::min(0.88f * free.x, 340.0f * scale);
            return 2.0f * ry + (8.0f - 10.0f + 61.0f + 72.4f) * scale + stripHeight(scale);
        };
        float ts = s;
        while (ts > kSmallestTableScale && contentHeight(ts) > cellBottom - areaTop) ts -= 0.01f;
        ts = std::max(ts, kSmallestTableScale);
        view.scale = ts;  // the strip under the table follows the table's scale
        LiveTableGeometry g =
            liveTableGeometry(free.x, free.y, cursor.x, cursor.y, ts, slot.manualAdvance());
        TableFit fit;
        fit.backsTop = g.centreY - g.radiusY - g.rail + 10.0f * ts - 61.0f * ts;
        fit.areaTop = areaTop;
        fit.visibleTop = areaTop;
        fit.stripBottom = g.cursorAfterY + stripHeight(ts);
        fit.cellBottom = cellBottom;
        const float shift = tableFitShift(fit);
        g.centreY += shift;
        g.cursorAfterY += shift;
        const TableViewContext ctx =
            liveTableContext(slot, refs, ImGui::GetWindowDrawList(), g, ts);
        bool correct = true;
        if (showing) {
            const GradeResult& r = slot.lastResult();
            correct = r.correct || isCorrect(*ctx.scenario, r.percentile, r.action, false);
        }
        drawTable(ctx, showing, slot.advanceCountdown(), correct);
        ImGui::SetCursorScreenPos(ImVec2(cursor.x, g.cursorAfterY));
    }

    if (slot.state() == SlotState::Awaiting) {
        drawActionBar(slot, view.scale, refs.fonts);
    } else if (slot.state() == SlotState::Feedback) {
        drawFeedback(slot, view.scale, refs.fonts, refs.stats, refs.requests);
    }

    ImGui::EndChild();
    ImGui::PopID();
}

double timerBarChangeSeconds(float remainingShare, float total, float width) {
    constexpr double past = 0.001;  // seconds beyond the moment itself
    const double r = remainingShare;
    const double pixels = r * width;
    // The next whole pixel below the bar's end (one pixel less when it ends on a whole one).
    const double next = std::ceil(pixels) - 1.0;
    double seconds = width > 0.0f ? (pixels - std::max(next, 0.0)) / width * total : r * total;
    for (const double colourStep : {0.5, 0.2}) {
        if (r > colourStep) seconds = std::min(seconds, (r - colourStep) * total);
    }
    return seconds + past;
}

void requestSlotFrames(const TableSlot& slot, RedrawRequests& redraw) {
    if (slot.hoverPause || slot.sessionPause) return;
    // Without manual advance the next hand comes when the countdown ends, in the update of the
    // frame that finds it over: the frames of the fade bring that frame.
    if (slot.state() == SlotState::Feedback && slot.advanceCountdown() > 0.0f) redraw.animate();
}

}  // namespace rangedrill
