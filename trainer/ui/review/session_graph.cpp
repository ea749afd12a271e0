// The dashboard's upper right panel: mistakes (line) and inaccuracy rate (bars) of the last ten
// sessions of the chosen period in the current training mode. The data is the graph's cache
// (session_graph_data.h); this file only lays it out and draws it.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>

#include "gui/theme.h"
#include "ui/review/review_style.h"
#include "ui/review/review_views.h"

namespace rangedrill {
namespace {

// plotLeft and plotTop are screen positions; the other fields are lengths or offsets.
// geometryFor() fills the struct by position, so a field moved or inserted here must be moved or
// inserted in both of its lists.
struct GraphGeometry {
    float plotLeft, plotTop, plotW, plotH;
    float rightLabelInset;  // from the panel's right edge
    float legendUp, legendLeft, legendLine, legendGap, legendRectW, legendRectH;
    float boxW, boxH, boxGap;
};

GraphGeometry geometryFor(ImVec2 p, ImVec2 size, bool large) {
    if (large) {
        return {p.x + 45.0f, p.y + 33.0f, size.x - 96.0f, size.y - 57.0f, 40.0f, 42.0f, 51.0f,
                21.0f,       105.0f,      21.0f,          15.0f,          48.0f, 24.0f, 3.0f};
    }
    return {p.x + 30.0f, p.y + 22.0f, size.x - 64.0f, size.y - 38.0f, 26.0f, 28.0f, 34.0f,
            14.0f,       70.0f,       14.0f,          10.0f,          32.0f, 16.0f, 2.0f};
}

// Draws the period boxes from left to right and stores a clicked box's index in `period`. The
// index is the stored value, so the order of graphPeriodLabels has to match the graphPeriod
// constants.
void drawPeriodSelector(int32_t& period, ImDrawList* dl, const GraphGeometry& g, ImVec2 p,
                        float width) {
    ImFont* font = ImGui::GetFont();
    const float size = std::min(ImGui::GetFontSize() * 0.75f, g.boxH);
    const int count = static_cast<int>(graphPeriodLabels.size());
    // Right-aligned with 6 pixels to spare: three boxes of 32 with gaps of 2 in a panel 600 wide
    // start at 494 and end at 594.
    float x = p.x + width - 6.0f - static_cast<float>(count) * g.boxW -
              static_cast<float>(count - 1) * g.boxGap;
    const float y = p.y + 4.0f;
    for (int i = 0; i < count; ++i) {
        const ImVec2 a(x, y), b(x + g.boxW, y + g.boxH);
        ImGui::SetCursorScreenPos(a);
        // The boxes share one label, so the pushed index is what keeps their ImGui ids apart.
        ImGui::PushID(i);
        const bool clicked = ImGui::InvisibleButton("##period", ImVec2(g.boxW, g.boxH));
        // Asks about the last item submitted, so it has to follow the button before anything else
        // is added.
        const bool hovered = ImGui::IsItemHovered();
        ImGui::PopID();
        const bool chosen = period == i;
        const ImU32 fill = chosen    ? theme::periodChosen
                           : hovered ? theme::periodHovered
                                     : theme::period;
        dl->AddRectFilled(a, b, fill, 3.0f);
        if (chosen) dl->AddRect(a, b, theme::periodOutline, 3.0f, 0, 1.0f);
        const char* label = graphPeriodLabels[static_cast<std::size_t>(i)];
        const ImVec2 t = font->CalcTextSizeA(size, FLT_MAX, 0.0f, label);
        dl->AddText(font, size, ImVec2((a.x + b.x - t.x) / 2.0f, (a.y + b.y - t.y) / 2.0f),
                    chosen || hovered ? theme::white : theme::reviewMutedText, label);
        // Set after this box was painted, so the clicked box gets its chosen colours in the next
        // frame.
        if (clicked) period = i;
        x += g.boxW + g.boxGap;
    }
}

}  // namespace

// Works from back to front, since later draw calls cover earlier ones: background, grid, bars,
// line, dots, labels, legend. Hovering is found along the way and only remembered; the tooltip
// comes at the end.
void drawSessionGraph(ReviewContext& c, float width, float height) {
    HandHistoryStore& h = c.history;
    // The destructor ends the child region, which ImGui requires on the early returns too, even
    // when the region is not open.
    const review::PanelChild panel("##session_graph", ImVec2(width, height));
    if (!panel.open()) return;
    const ImVec2 p = panel.origin();
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const ImVec2 size(width, height);
    const GraphGeometry g = geometryFor(p, size, c.largeLayout);
    review::panelRect(dl, p, ImVec2(p.x + width, p.y + height), theme::graphFill,
                      theme::panelBorder, 6.0f);
    ImFont* font = ImGui::GetFont();
    const float fontSize = ImGui::GetFontSize();

    // 1-2. Title and period.
    char title[48];
    std::snprintf(title, sizeof title, "Sessions (%s)", graphModeLabel(h.trainingMode));
    // Keeps the title above the plot: 22 - 4 leaves at most 18 in the normal layout, and from its
    // start at 3 it ends at 21.
    const float titleSize = std::min(fontSize, g.plotTop - p.y - 4.0f);
    dl->AddText(font, titleSize, ImVec2(p.x + 8.0f, p.y + 3.0f), theme::reviewText, title);
    // Comes before the points are fetched, so a click already selects this frame's data, and
    // before the empty case returns, so the user can still switch away from a period without
    // sessions.
    drawPeriodSelector(c.state.graphPeriod, dl, g, p, width);

    // 3-5. The points of the period (cached; rebuilt only when the log or the history changed).
    const GraphPeriodView view =
        c.state.graph.period(h.trainingMode, graphCutoff(c.state.graphPeriod, c.wallNow));
    // An empty period ends here, ahead of the slot width's division by the number of shown points.
    if (view.count == 0) {
        char text[64];
        std::snprintf(text, sizeof text, "No %s data in this period",
                      graphModeLabel(h.trainingMode));
        const ImVec2 t = ImGui::CalcTextSize(text);
        dl->AddText(ImVec2(p.x + (width - t.x) / 2.0f, p.y + (height - t.y) / 2.0f),
                    theme::graphEmpty, text);
        return;
    }

    // 7. Plot area, slots and scales.
    const int n = view.shown;
    const float slotW = g.plotW / static_cast<float>(n);
    const float bottom = g.plotTop + g.plotH;
    int largest = 0;
    for (int i = 0; i < n; ++i) largest = std::max(largest, view.shownPoint(i).mistakes);
    // mistakesY divides by this, so graphScaleTop must give at least 1 even when no shown session
    // has a mistake. With a top of 8 and a plot 362 high, 2 mistakes lie 90.5 above the bottom.
    const int top = graphScaleTop(largest);
    // Points sit in the middle of their slots: ten slots in a plot 536 wide are 53.6 each, the
    // first centre 26.8 from the left. Bars, dots and slot numbers share these centres.
    auto slotCentre = [&](int i) { return g.plotLeft + (static_cast<float>(i) + 0.5f) * slotW; };
    auto mistakesY = [&](int m) {
        return bottom - static_cast<float>(m) / static_cast<float>(top) * g.plotH;
    };

    // 8. Grid, bars, line, dots.
    for (int k = 0; k <= 4; ++k) {
        const float y = g.plotTop + g.plotH * static_cast<float>(k) / 4.0f;
        dl->AddLine(ImVec2(g.plotLeft, y), ImVec2(g.plotLeft + g.plotW, y), theme::graphGrid, 1.0f);
    }
    for (int i = 0; i < n; ++i) {
        // The bars use their own percent scale, independent of the mistakes: 25 % fills a quarter
        // of the plot's height. The clamp keeps a bar inside the plot.
        const float barW = 0.55f * slotW;
        const float barH =
            std::clamp(view.shownPoint(i).inaccuracy, 0.0f, 100.0f) / 100.0f * g.plotH;
        const float cx = slotCentre(i);
        if (barH > 0.0f) {
            dl->AddRectFilled(ImVec2(cx - barW / 2.0f, bottom - barH),
                              ImVec2(cx + barW / 2.0f, bottom), theme::graphBar, 2.0f);
        }
    }
    const ImVec2 mouse = ImGui::GetIO().MousePos;
    // The mouse position alone would also match while another window covers the panel.
    const bool panelHovered = ImGui::IsWindowHovered();
    int hovered = -1;
    // Starts as the pick radius of 10 pixels and shrinks to each closer point, so the nearest dot
    // wins; at equal distance the later one does.
    float best = 10.0f;
    for (int i = 0; i < n; ++i) {
        const ImVec2 pt(slotCentre(i), mistakesY(view.shownPoint(i).mistakes));
        if (i > 0) {
            const ImVec2 prev(slotCentre(i - 1), mistakesY(view.shownPoint(i - 1).mistakes));
            dl->AddLine(prev, pt, theme::graphMistakes, 2.0f);
        }
        const float d = std::hypot(mouse.x - pt.x, mouse.y - pt.y);
        if (panelHovered && d <= best) {
            best = d;
            hovered = i;
        }
    }
    // A second pass, because the line segment to the next point would otherwise be drawn over a
    // dot, and because the nearest dot is known only after the first pass has seen them all.
    for (int i = 0; i < n; ++i) {
        const ImVec2 pt(slotCentre(i), mistakesY(view.shownPoint(i).mistakes));
        if (i == hovered) {
            dl->AddCircleFilled(pt, 6.0f, theme::graphMistakes);
            dl->AddCircle(pt, 8.0f, theme::white, 0, 1.5f);
        } else {
            dl->AddCircleFilled(pt, 4.0f, theme::graphMistakes);
        }
    }

    // 9. Scales and slot numbers.
    const float axisSize = fontSize * 0.7f;
    char text[32];
    const int values[3] = {top, top / 2, 0};
    const char* percents[3] = {"100%", "50%", "0%"};
    for (int k = 0; k < 3; ++k) {
        // The top labels hang from the plot's top line and the bottom ones stand on its bottom
        // line, clear of the period boxes above and the slot numbers below.
        const float lineY = g.plotTop + g.plotH * static_cast<float>(k) / 2.0f;
        // Shifts the label up by none, half or all of its height for the top, middle and bottom
        // line.
        const float y = lineY - axisSize * static_cast<float>(k) / 2.0f;
        // The middle line of a scale of 1, 3 or 5 lies between two whole counts: a whole number
        // there would name a count it does not mark (the scale of 1 would read 1, 1, 0).
        if (k != 1 || top % 2 == 0) {
            std::snprintf(text, sizeof text, "%d", values[k]);
            dl->AddText(font, axisSize, ImVec2(p.x + 2.0f, y), theme::graphMistakes, text);
        }
        // At its inset from the right edge, or further left where the text would not fit.
        const float pw = font->CalcTextSizeA(axisSize, FLT_MAX, 0.0f, percents[k]).x;
        // In a panel 600 wide with an inset of 26 the text starts at 574 if it is at most 24 wide;
        // a text 30 wide starts at 568 instead.
        const float px = std::min(p.x + width - g.rightLabelInset, p.x + width - 2.0f - pw);
        dl->AddText(font, axisSize, ImVec2(px, y), theme::graphLine, percents[k]);
    }
    const float numberSize = fontSize * 0.75f;
    int hoveredSlot = -1;
    for (int i = 0; i < n; ++i) {
        std::snprintf(text, sizeof text, "%d", i + 1);
        const ImVec2 t = font->CalcTextSizeA(numberSize, FLT_MAX, 0.0f, text);
        const ImVec2 a(slotCentre(i) - t.x / 2.0f, bottom + 2.0f);
        // A hovered dot takes precedence over the numbers, so at most one tooltip appears. The 4
        // pixels on either side make a narrow digit easier to hit.
        const bool over = panelHovered && hovered < 0 && mouse.x >= a.x - 4.0f &&
                          mouse.x <= a.x + t.x + 4.0f && mouse.y >= a.y && mouse.y <= a.y + t.y;
        if (over) hoveredSlot = i;
        dl->AddText(font, numberSize, a, over ? theme::white : theme::reviewMutedText, text);
    }

    // 10. Legend.
    const float legendSize = fontSize * 0.85f;
    // The legend lies inside the plot, measured up from its bottom line, and is drawn late so that
    // bars and grid do not cover it.
    const float ly = bottom - g.legendUp;
    float lx = p.x + g.legendLeft;
    dl->AddLine(ImVec2(lx, ly), ImVec2(lx + g.legendLine, ly), theme::graphMistakes, 2.0f);
    dl->AddCircleFilled(ImVec2(lx + g.legendLine / 2.0f, ly), 3.0f, theme::graphMistakes);
    dl->AddText(font, legendSize, ImVec2(lx + g.legendLine + 4.0f, ly - legendSize / 2.0f),
                theme::graphMistakes, "Mistakes");
    // The second entry keeps its distance unless the first one's text would run into it.
    const float firstEnd = lx + g.legendLine + 4.0f +
                           font->CalcTextSizeA(legendSize, FLT_MAX, 0.0f, "Mistakes").x + 8.0f;
    // With a gap of 70, a line of 14 and margins of 4 and 8, the first text may be 44 wide; one 50
    // wide moves the second entry to 76.
    lx = std::max(lx + g.legendGap, firstEnd);
    dl->AddRectFilled(ImVec2(lx, ly - g.legendRectH / 2.0f),
                      ImVec2(lx + g.legendRectW, ly + g.legendRectH / 2.0f), theme::graphLine);
    dl->AddText(font, legendSize, ImVec2(lx + g.legendRectW + 4.0f, ly - legendSize / 2.0f),
                theme::graphLine, "Inaccuracy %");

    // 11. Tooltips, in local time.
    if (hovered >= 0) {
        const GraphPoint& pt = view.shownPoint(hovered);
        char when[64];
        formatGraphTime(when, sizeof when, pt.start, "%b %d, %H:%M");
        ImGui::BeginTooltip();
        // The number comes from the view, not from the slot index that labels the axis.
        ImGui::Text("Session %d", view.sessionNumber(hovered));
        ImGui::TextUnformatted(when);
        ImGui::Separator();
        ImGui::Text("Hands: %d", pt.hands);
        ImGui::Text("Mistakes: %d", pt.mistakes);
        ImGui::Text("Inaccuracy: %.1f%%", static_cast<double>(pt.inaccuracy));
        ImGui::EndTooltip();
    } else if (hoveredSlot >= 0) {
        char when[64];
        formatGraphTime(when, sizeof when, view.shownPoint(hoveredSlot).start,
                        "%b %d, %Y at %H:%M");
        // The time is passed as an argument, so a percent sign in it would not be read as a
        // format.
        ImGui::SetTooltip("%s", when);
    }
}

}  // namespace rangedrill
