// The dashboard's upper left panel: the training options column, the heat map of mistakes by
// position and decision (six-max modes), and the spots behind the chosen heat-map cell.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "gui/style_scope.h"
#include "gui/theme.h"
#include "ui/review/review_style.h"
#include "ui/review/review_views.h"

namespace rangedrill {
namespace {

// ImGui's style colours are float vectors while these callers hold packed colours, hence the
// conversion.
ImVec4 toFloat(ImU32 c) {
    return ImGui::ColorConvertU32ToFloat4(c);
}

// A colour-set button; true when clicked.
bool colouredButton(const char* label, ImVec2 size, ImU32 normal, ImU32 hovered, ImU32 active) {
    StyleColours colours;
    colours.push(ImGuiCol_Button, toFloat(normal));
    colours.push(ImGuiCol_ButtonHovered, toFloat(hovered));
    colours.push(ImGuiCol_ButtonActive, toFloat(active));
    const bool clicked = ImGui::Button(label, size);
    // The colours cover this one button; whatever is drawn next has the ordinary ones again.
    colours.pop();
    return clicked;
}

// A section heading in the column, a little smaller than the buttons' text.
void sectionLabel(const char* text) {
    ImFont* font = ImGui::GetFont();
    const float size = ImGui::GetFontSize() * 0.85f;
    const ImVec2 at = ImGui::GetCursorScreenPos();
    ImGui::GetWindowDrawList()->AddText(font, size, ImVec2(at.x + 2.0f, at.y),
                                        theme::reviewMutedText, text);
    // Text put on the draw list takes no room in the layout. The dummy reserves its height, so the
    // next button starts below the heading and not on top of it.
    ImGui::Dummy(ImVec2(1.0f, size));
}

bool sixMax(TrainingMode mode) {
    return mode != TrainingMode::HeadsUp;
}

}  // namespace

void drawDrillPanel(ReviewContext& c, float width, float height) {
    const review::ReviewSizes z = review::reviewSizes(c.largeLayout);
    const review::PanelChild panel("##heatmap_spots", ImVec2(width, height));
    const ImVec2 origin = panel.origin();
    if (panel.open()) {
        review::panelRect(ImGui::GetWindowDrawList(), origin,
                          ImVec2(origin.x + width, origin.y + height), theme::drillFill,
                          theme::panelBorder, 6.0f);
        // Leaves 4 pixels above and below each of the inner blocks. From here x moves from left to
        // right, past each block and the 4-pixel gap after it.
        const float inner = height - 8.0f;
        float x = 4.0f;
        ImGui::SetCursorPos(ImVec2(x, 4.0f));
        drawTrainingOptions(c, z.optionsWidth, inner);
        x += z.optionsWidth + 4.0f;
        // Heads-up play has no heat map, so the spot list moves up against the options and takes
        // the freed width.
        if (sixMax(c.history.trainingMode)) {
            const float fontSize = ImGui::GetFontSize();
            // Estimates a cell from the height so that the cells come out roughly square, then
            // derives the map's width from three of them plus room for the row labels. At height
            // 300 with a 20-pixel font: 266 / 6 is floored to 44, and the width is 132 + 46 + 4 =
            // 182.
            const float cell = std::floor((height - fontSize - 14.0f) / 6.0f);
            const float heatWidth = 3.0f * cell + (2.0f * fontSize + 6.0f) + 4.0f;
            ImGui::SetCursorPos(ImVec2(x, 4.0f));
            drawMistakeHeatMap(c, heatWidth, inner);
            x += heatWidth + 4.0f;
        }
        ImGui::SetCursorPos(ImVec2(x, 4.0f));
        // ImGui reads a child width of zero or less as relative to the space left, so a narrow
        // panel must still ask for at least 1 pixel.
        drawSpotList(c, std::max(1.0f, width - x - 4.0f), inner);
    }
}

void drawTrainingOptions(ReviewContext& c, float width, float height) {
    const review::ReviewSizes z = review::reviewSizes(c.largeLayout);
    HandHistoryStore& h = c.history;
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    StyleVars padding;
    padding.push(ImGuiStyleVar_WindowPadding, ImVec2(6, 6));
    const bool open =
        ImGui::BeginChild("##training_options_panel", ImVec2(width, height),
                          ImGuiChildFlags_AlwaysUseWindowPadding | ImGuiChildFlags_NavFlattened,
                          ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse |
                              ImGuiWindowFlags_NoBackground);
    // The child takes its padding when it begins, so the push can end here, and windows opened
    // inside do not inherit it.
    padding.pop();
    if (open) {
        ImDrawList* dl = ImGui::GetWindowDrawList();
        review::panelRect(dl, origin, ImVec2(origin.x + width, origin.y + height),
                          theme::optionsFill, theme::panelBorder, 6.0f);
        StyleVars vars;
        vars.push(ImGuiStyleVar_ItemSpacing, ImVec2(4, 2));
        // Labels are set to the left, which leaves the right end of each button to its badge.
        vars.push(ImGuiStyleVar_ButtonTextAlign, ImVec2(0.0f, 0.5f));
        vars.push(ImGuiStyleVar_FramePadding, ImVec2(8, 0));
        vars.push(ImGuiStyleVar_FrameRounding, 4.0f);
        const float full = ImGui::GetContentRegionAvail().x;
        ImFont* font = ImGui::GetFont();
        const float fontSize = ImGui::GetFontSize();

        // 1-2. The game modes with their mistake badges; a change resets the filter.
        sectionLabel("Stack");
        for (TrainingMode mode : modeButtonOrder) {
            const ModeButtonDef& def = modeButtons[modeIndex(mode)];
            const bool current = h.trainingMode == mode;
            const ImU32 fill = current ? theme::modeButtonCurrent : theme::modeButton;
            // The id comes from the mode, so two buttons stay distinct even if their labels were
            // the same.
            ImGui::PushID(static_cast<int>(mode));
            const bool clicked =
                colouredButton(def.label, ImVec2(full, z.buttonHeight), fill,
                               ui::brighten(fill, 0.08f), ui::brighten(fill, 0.14f));
            // Refers to the last item submitted, so it has to be read straight after the button
            // and before anything else is laid out.
            const ImVec2 a = ImGui::GetItemRectMin(), b = ImGui::GetItemRectMax();
            if (current) dl->AddRect(a, b, theme::modeOutline, 4.0f, 0, 1.5f);
            const int badge = c.state.tally.modeBadge(mode);
            if (badge > 0) {
                review::drawBadge(dl, font, fontSize * 0.8f, b.x, (a.y + b.y) / 2.0f, badge,
                                  def.badge, c.largeLayout);
            }
            ImGui::PopID();
            // Acted on after the button, outline and badge are drawn, all of which used the mode
            // as it was before the click.
            if (clicked) h.selectTrainingMode(mode);
        }

        // 3. What "TRAIN" replays.
        sectionLabel("Mode");
        const ImU32 kindFill = theme::modeButton;
        const ImU32 kindChosen = theme::modeButtonCurrent;
        // Three choices are held in two flags, and reviewDueChosen outranks drillMistakesOnly, so
        // exactly one button is highlighted. They are read once before the buttons; a click
        // therefore changes the highlight in the next frame.
        const bool review = h.reviewDueChosen;
        const bool mistakesOnly = !review && h.drillMistakesOnly;
        const bool entireSpot = !review && !h.drillMistakesOnly;
        if (colouredButton("Train Mistakes Only##mode", ImVec2(full, z.buttonHeight),
                           mistakesOnly ? kindChosen : kindFill,
                           ui::brighten(mistakesOnly ? kindChosen : kindFill, 0.08f),
                           ui::brighten(kindChosen, 0.14f))) {
            h.drillMistakesOnly = true;
            // Without this the review flag would still win and the click would appear to do
            // nothing.
            h.reviewDueChosen = false;
        }
        if (colouredButton("Train Entire Spot##mode", ImVec2(full, z.buttonHeight),
                           entireSpot ? kindChosen : kindFill,
                           ui::brighten(entireSpot ? kindChosen : kindFill, 0.08f),
                           ui::brighten(kindChosen, 0.14f))) {
            h.drillMistakesOnly = false;
            h.reviewDueChosen = false;
        }
        // The spaced review: the hands of the mode whose wait is over, most overdue first.
        const int due = static_cast<int>(h.schedule.dueCount(c.wallNow, h.trainingMode));
        char dueLabel[40];
        // ImGui hides what follows "##" but uses it in the button's id.
        std::snprintf(dueLabel, sizeof dueLabel, "Review Due (%d)##mode", due);
        if (colouredButton(dueLabel, ImVec2(full, z.buttonHeight), review ? kindChosen : kindFill,
                           ui::brighten(review ? kindChosen : kindFill, 0.08f),
                           ui::brighten(kindChosen, 0.14f))) {
            // drillMistakesOnly keeps its value here, since it has no effect while the review is
            // chosen.
            h.reviewDueChosen = true;
        }
        if (ImGui::IsItemHovered()) {
            ImGui::SetTooltip(
                "Missed hands come back after 1, 3, 7, 16 and 35 days;\n"
                "a miss starts a hand over, a right answer moves it on");
        }

        // 4. The severity filter of the current mode.
        sectionLabel("Mistake Type");
        // Catches a filter that still belongs to another mode, however the mode was changed. It
        // gets the full severity range, and the list is filtered again before the buttons below
        // test the filter and before TRAIN counts its hands.
        if (h.filter.trainingMode != h.trainingMode) {
            h.filter.trainingMode = h.trainingMode;
            h.filter.minSeverity = 0;
            h.filter.maxSeverity = 99;
            h.refilter();
        }
        for (const SeverityButtonDef& button : severityButtons) {
            // Read from the filter itself, not from a remembered click, so the highlight follows
            // changes to the severity range made elsewhere.
            const bool active = severityButtonActive(h.filter, button);
            const ImU32 fill = active ? button.active : theme::modeButton;
            if (colouredButton(button.label, ImVec2(full, z.buttonHeight), fill, button.hovered,
                               button.active)) {
                // A severity choice also leaves the review and turns on mistakes only, because the
                // range selects among mistakes.
                h.drillMistakesOnly = true;
                h.reviewDueChosen = false;
                h.filter.minSeverity = button.minSeverity;
                h.filter.maxSeverity = button.maxSeverity;
                h.filter.trainingMode = h.trainingMode;
                // The position, type, action and scenario limits are dropped, so the severity
                // range alone narrows the mode's list. refilter has to come after all of these
                // changes.
                h.filter.position.reset();
                h.filter.scenarioType.reset();
                h.filter.correctActionGroup.reset();
                h.filter.scenarioId = -1;
                h.refilter();
            }
            const ImVec2 a = ImGui::GetItemRectMin(), b = ImGui::GetItemRectMax();
            if (active) dl->AddRect(a, b, theme::white, 4.0f, 0, 1.5f);
            const int badge = c.state.tally.severityBadge(h.trainingMode, button);
            if (badge > 0) {
                review::drawBadge(dl, font, fontSize * 0.8f, b.x, (a.y + b.y) / 2.0f, badge,
                                  button.badge, c.largeLayout);
            }
        }

        // 5. "TRAIN (%d)" over the rest of the column.
        ImGui::Dummy(ImVec2(0, 2));
        // Taken after every button above has been handled, so a click on one of them is already
        // reflected in the number of this frame.
        const int count = h.reviewDueChosen ? due : static_cast<int>(h.filtered.size());
        // Room for the longest int: 7 characters before it, 11 for the number and 8 after it make
        // 26, plus the terminator.
        char label[32];
        std::snprintf(label, sizeof label, "TRAIN (%d)##train", count);
        // Fills what the buttons above left over. When that is less than the minimum, the minimum
        // wins and the button runs past the column's end, which cannot be scrolled.
        const float trainHeight = std::max(z.trainMinHeight, ImGui::GetContentRegionAvail().y);
        StyleVars trainVars;
        trainVars.push(ImGuiStyleVar_ButtonTextAlign, ImVec2(0.5f, 0.5f));
        trainVars.push(ImGuiStyleVar_FrameRounding, 5.0f);
        bool clicked = false;
        if (count > 0) {
            clicked = colouredButton(label, ImVec2(full, trainHeight),
                                     ImGui::ColorConvertFloat4ToU32(theme::trainButton),
                                     ImGui::ColorConvertFloat4ToU32(theme::trainButtonHovered),
                                     ImGui::ColorConvertFloat4ToU32(theme::trainButtonPressed));
            // The sine is shifted to the range 0 to 1, so the outline's alpha swings between 150
            // and 255. One swing lasts 2 pi / 3, about 2.1 units of c.time.
            const float pulse =
                150.0f + 105.0f * (std::sin(3.0f * static_cast<float>(c.time)) + 1.0f) / 2.0f;
            dl->AddRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(),
                        ui::withAlpha(theme::trainPulse, pulse), 5.0f, 0, 2.0f);
            // Asked for in this branch alone, because the pulse is what needs further frames
            // without any input; the idle button stands still.
            if (c.redraw != nullptr) c.redraw->animate();
        } else {
            const ImU32 muted = ImGui::ColorConvertFloat4ToU32(theme::trainButtonIdle);
            // The same colour for all three states makes the button look inert. Its result is
            // dropped, so clicked stays false and neither start call below runs with nothing to
            // train.
            colouredButton(label, ImVec2(full, trainHeight), muted, muted, muted);
        }
        trainVars.pop();
        if (clicked) {
            // Uses the same flag as the count above, so what starts is the list whose size was
            // shown on the button.
            if (h.reviewDueChosen) {
                h.startDueReview(c.wallNow);
            } else {
                h.startReplay();
            }
        }
        vars.pop();
    }
    // Outside the test, because ImGui needs the End call for a child even when it is not visible.
    ImGui::EndChild();
}

void drawMistakeHeatMap(ReviewContext& c, float width, float height) {
    HandHistoryStore& h = c.history;
    const review::PanelChild panel("##vheat", ImVec2(width, height));
    if (!panel.open()) return;
    ImDrawList* dl = ImGui::GetWindowDrawList();
    ImFont* font = ImGui::GetFont();
    const float fontSize = ImGui::GetFontSize();
    const ImVec2 origin = panel.origin();
    float labelColumn = 0.0f;
    for (const char* label : heatRowLabels) {
        labelColumn = std::max(labelColumn, ImGui::CalcTextSize(label).x);
    }
    // The widest label plus 8 pixels. The labels are set flush right, 6 pixels before the first
    // cell.
    labelColumn += 8.0f;
    // The 4 stands for the two gaps of 2 pixels between three columns, and the 10 below for the
    // five gaps between six rows. Rounding down keeps cell edges on whole steps: a width of 182
    // with a label column of 46 gives 132 / 3 = 44.
    const float cellW = std::floor((width - labelColumn - 4.0f) / 3.0f);
    const float headerH = fontSize + 6.0f;
    const float cellH = std::floor((height - headerH - 10.0f) / 6.0f);
    const HeatCounts counts = c.state.tally.heatMap(h.trainingMode);
    // Taken before the loops together with the counts, so the whole map shows one state; a click
    // on a cell moves the outline in the next frame.
    const std::optional<HeatCell> chosen = chosenHeatCell(h.filter);

    for (int col = 0; col < heatColumns; ++col) {
        const float cx =
            origin.x + labelColumn + static_cast<float>(col) * (cellW + 2.0f) + cellW / 2.0f;
        review::textCentredX(dl, font, fontSize, cx, origin.y + 2.0f, theme::reviewText,
                             heatColumnLabels[static_cast<std::size_t>(col)]);
    }
    for (int row = 0; row < heatRows; ++row) {
        const float y = origin.y + headerH + static_cast<float>(row) * (cellH + 2.0f);
        const char* rowLabel = heatRowLabels[static_cast<std::size_t>(row)];
        const ImVec2 t = ImGui::CalcTextSize(rowLabel);
        dl->AddText(ImVec2(origin.x + labelColumn - 6.0f - t.x, y + (cellH - t.y) / 2.0f),
                    theme::reviewText, rowLabel);
        for (int col = 0; col < heatColumns; ++col) {
            const float x = origin.x + labelColumn + static_cast<float>(col) * (cellW + 2.0f);
            const ImVec2 a(x, y), b(x + cellW, y + cellH);
            ImGui::SetCursorScreenPos(a);
            // Numbers the cells row by row, so each has its own id although all share the label
            // "##cell". With three columns, row 2, column 1 is 7.
            ImGui::PushID(row * heatColumns + col);
            const bool clicked = ImGui::InvisibleButton("##cell", ImVec2(cellW, cellH));
            const bool hovered = ImGui::IsItemHovered();
            ImGui::PopID();
            const int count = counts[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
            dl->AddRectFilled(a, b, heatCellColour(count, hovered), 3.0f);
            char text[8];
            // snprintf cuts the text off at the buffer's size, so a long number cannot write past
            // it.
            std::snprintf(text, sizeof text, "%d", heatCellShownCount(count));
            const ImVec2 ts = ImGui::CalcTextSize(text);
            // Centred by averaging the edges: a cell from 100 to 144 with a text 10 wide starts it
            // at (244 - 10) / 2 = 117.
            dl->AddText(ImVec2((a.x + b.x - ts.x) / 2.0f, (a.y + b.y - ts.y) / 2.0f),
                        heatCellTextColour(count), text);
            const HeatCell cell{row, static_cast<HeatColumn>(col)};
            // An empty optional equals no cell, so without a choice no outline is drawn.
            if (chosen == cell) dl->AddRect(a, b, theme::cellOutline, 3.0f, 0, 1.5f);
            if (clicked) clickHeatCell(h, cell);
        }
    }
}

void drawSpotList(ReviewContext& c, float width, float height) {
    const review::ReviewSizes z = review::reviewSizes(c.largeLayout);
    HandHistoryStore& h = c.history;
    const review::PanelChild panel("##subscenario_panel", ImVec2(width, height));
    if (!panel.open()) return;
    ImDrawList* dl = ImGui::GetWindowDrawList();
    ImFont* font = ImGui::GetFont();
    const float fontSize = ImGui::GetFontSize();
    const ImVec2 origin = panel.origin();
    // In heads-up mode the list needs no chosen cell; in the other modes it stays empty until
    // there is one.
    const bool headsUp = !sixMax(h.trainingMode);
    const std::optional<HeatCell> cell = chosenHeatCell(h.filter);

    // 1. The heading.
    const float headingH = fontSize + 8.0f;
    if (headsUp) {
        dl->AddText(ImVec2(origin.x + 4.0f, origin.y + 2.0f), theme::reviewText,
                    "Heads Up Scenarios");
    } else if (!cell) {
        dl->AddText(ImVec2(origin.x + 4.0f, origin.y + 2.0f), theme::reviewText, "Select spot");
        dl->AddText(ImVec2(origin.x + 4.0f, origin.y + 4.0f + fontSize), theme::reviewMutedText,
                    "Click heatmap");
        // Stops before the candidates are gathered, so nothing below has to handle a six-max mode
        // without a cell.
        return;
    } else {
        // The mark is 2r wide and the heading starts 4 pixels after it. A 20-pixel font gives r =
        // 4.4, so the text begins 16.8 pixels from the edge.
        const float r = fontSize * 0.22f;
        dl->AddCircleFilled(ImVec2(origin.x + 4.0f + r, origin.y + 2.0f + fontSize / 2.0f), r,
                            spotMarkColour(cell->row));
        char heading[32];
        std::snprintf(heading, sizeof heading, "%s %s",
                      heatRowLabels[static_cast<std::size_t>(cell->row)],
                      heatColumnLabels[static_cast<std::size_t>(cell->column)]);
        dl->AddText(ImVec2(origin.x + 8.0f + 2.0f * r, origin.y + 2.0f), theme::reviewText,
                    heading);
    }

    // 2-3. The candidates, most mistakes first.
    const SpotList list = spotCandidates(c.state.tally, h);
    // The height under the heading decides how many rows can be shown; fitSpotList then splits the
    // candidates into those drawn and those merely counted in the last line.
    const int fitting = spotListRowsFitting(height - headingH);
    const SpotListFit fit = fitSpotList(list.size, fitting);

    ImGui::SetCursorScreenPos(ImVec2(origin.x, origin.y + headingH));
    const review::PanelChild sublist("##sublist", ImVec2(width, height - headingH));
    if (sublist.open()) {
        // The inner child has its own draw list and clipping. Drawing through dl would put the
        // rows into the surrounding panel instead.
        ImDrawList* ldl = ImGui::GetWindowDrawList();
        const ImVec2 top = ImGui::GetCursorScreenPos();
        const float rowW = width;
        // Row 0 is "All", candidate i is row i + 1, and the line for the remainder comes after the
        // last one shown. Rows are 1 pixel apart: with a row height of 24, row 3 starts 75 pixels
        // down.
        auto rowAt = [&](int i) { return top.y + static_cast<float>(i) * (z.spotRow + 1.0f); };

        // 5. "All".
        {
            const ImVec2 a(top.x, rowAt(0)), b(top.x + rowW, rowAt(0) + z.spotRow);
            ImGui::SetCursorScreenPos(a);
            const bool clicked = ImGui::InvisibleButton("##all", ImVec2(rowW, z.spotRow));
            const bool hovered = ImGui::IsItemHovered();
            const bool chosenAll = h.filter.scenarioId < 0;
            // Under the pointer the chosen row gives up its special fill, so that it still answers
            // the hover; its outline stays to show the choice.
            if (chosenAll && !hovered) {
                ldl->AddRectFilled(a, b, theme::allSpotsChosen, 4.0f);
                ldl->AddRect(a, b, theme::allSpotsOutline, 4.0f, 0, 1.0f);
            } else {
                ldl->AddRectFilled(a, b, theme::allSpots, 4.0f);
                if (chosenAll) ldl->AddRect(a, b, theme::allSpotsOutline, 4.0f, 0, 1.0f);
            }
            ldl->AddText(font, fontSize, ImVec2(a.x + 8.0f, (a.y + b.y - fontSize) / 2.0f),
                         theme::white, "All");
            if (list.total > 0) {
                review::drawBadge(ldl, font, fontSize * 0.8f, b.x, (a.y + b.y) / 2.0f, list.total,
                                  theme::dueBadge, c.largeLayout);
            }
            if (clicked) {
                // A negative id stands for no single spot. The rest of the filter is kept, so this
                // goes back to all spots of the chosen cell, unlike a severity button, which
                // clears the cell's limits too.
                h.filter.scenarioId = -1;
                h.refilter();
            }
        }
        // 6. One row per candidate that fits.
        for (int i = 0; i < fit.shown; ++i) {
            const SpotCandidate& s = list.items[static_cast<std::size_t>(i)];
            const ScenarioDef& def = scenario(s.scenarioId);
            const ImVec2 a(top.x, rowAt(i + 1)), b(top.x + rowW, rowAt(i + 1) + z.spotRow);
            ImGui::SetCursorScreenPos(a);
            // The rows share the label "##sub", so the scenario id is what tells their buttons
            // apart.
            ImGui::PushID(s.scenarioId);
            const bool clicked = ImGui::InvisibleButton("##sub", ImVec2(rowW, z.spotRow));
            const bool hovered = ImGui::IsItemHovered();
            ImGui::PopID();
            const bool selected = h.filter.scenarioId == s.scenarioId;
            if (selected) {
                ldl->AddRectFilled(a, b, theme::spotChosen, 4.0f);
                ldl->AddRect(a, b, theme::chosenOutline, 4.0f, 0, 1.0f);
            } else {
                ldl->AddRectFilled(a, b, hovered ? theme::spotHovered : theme::spot, 4.0f);
            }
            ldl->AddRectFilled(a, ImVec2(a.x + 3.0f, b.y),
                               spotMarkColour(static_cast<int>(def.type)));
            // Keeps a long name out of the last 30 pixels, where the badge sits. The rectangle is
            // intersected with the child's own clipping, and has to be popped before the badge is
            // drawn.
            ldl->PushClipRect(a, ImVec2(b.x - 30.0f, b.y), true);
            ldl->AddText(font, fontSize, ImVec2(a.x + 10.0f, (a.y + b.y - fontSize) / 2.0f),
                         theme::reviewText, def.name);
            ldl->PopClipRect();
            if (s.count > 0) {
                review::drawBadge(ldl, font, fontSize * 0.8f, b.x, (a.y + b.y) / 2.0f, s.count,
                                  theme::dueBadge, c.largeLayout);
            }
            if (clicked) {
                // Narrows the current filter to this spot and leaves its other limits alone.
                // Clicking the selected row again keeps it selected; "All" is the way back.
                h.filter.scenarioId = s.scenarioId;
                h.refilter();
            }
        }
        // 7. What did not fit.
        if (fit.more > 0) {
            char more[32];
            std::snprintf(more, sizeof more, "... +%d more", fit.more);
            // Placed one row below the last candidate: with 5 shown they take rows 1 to 5, and
            // this line goes into row 6.
            review::textCentredX(ldl, font, fontSize * 0.85f, top.x + rowW / 2.0f,
                                 rowAt(fit.shown + 1) + 2.0f, theme::reviewMutedText, more);
        }
    }
}

}  // namespace rangedrill
