// The dashboard's lower left panel: the filtered mistakes, newest first, one clipped row each
// with its severity stripe, the six cards and the two explanation lines.
#include <algorithm>
#include <cfloat>
#include <cstdio>

#include "gui/style_scope.h"
#include "gui/theme.h"
#include "ui/card_colours.h"
#include "ui/review/review_style.h"
#include "ui/review/review_views.h"
#include "ui/table_view.h"
#include "ui/view_fonts.h"

namespace rangedrill {
namespace {

// One small card: its image when the face is loaded, else a suit-coloured card with its rank.
void drawSmallCard(ImDrawList* dl, const TextureSet& textures, Card card, ImVec2 a, ImVec2 size,
                   ImFont* font, float fontSize) {
    // The opposite corner is shared by the image, the drawn card and the centring of its rank
    // letter, so both versions fill the same rectangle.
    const ImVec2 b(a.x + size.x, a.y + size.y);
    dl->AddRectFilled(ImVec2(a.x + 1.5f, a.y + 1.5f), ImVec2(b.x + 1.5f, b.y + 1.5f),
                      theme::stripeShadow, 3.0f);
    // Ranks count from 2, texture columns from 0: a rank of 2 gives column 0 and a 9 gives column
    // 7. The clamp keeps an out-of-range rank inside the suit's array.
    const int rank = std::clamp(static_cast<int>(card.rank) - 2, 0, cardRankCount - 1);
    const auto suit = static_cast<std::size_t>(card.suit);
    // A suit beyond the texture set leaves face null, which leads to the drawn card below instead
    // of an index past the end.
    const Texture* face = suit < textures.cards.size()
                              ? &textures.cards[suit][static_cast<std::size_t>(rank)]
                              : nullptr;
    if (face != nullptr && face->loaded()) {
        dl->AddImage(ImTextureRef(static_cast<ImTextureID>(face->id)), a, b);
        return;
    }
    dl->AddRectFilled(a, b, ui::suitColour(card.suit), 3.0f);
    dl->AddRect(a, b, theme::cardMiniOutline, 3.0f, 0, 1.0f);
    const char text[2] = {rankToChar(card.rank), '\0'};
    const ImVec2 t = font->CalcTextSizeA(fontSize, FLT_MAX, 0.0f, text);
    dl->AddText(font, fontSize, ImVec2((a.x + b.x - t.x) / 2.0f, (a.y + b.y - t.y) / 2.0f),
                theme::cardRank, text);
}

// The two indices differ: row identifies the mistake in the history and drives lookup, ImGui ID
// and selection, while listIndex is the position on screen and only alternates the background.
void drawRow(ReviewContext& c, int row, int listIndex, float width) {
    const review::ReviewSizes z = review::reviewSizes(c.largeLayout);
    HandHistoryStore& h = c.history;
    const HandRecord* record = mistakeRowRecord(h, static_cast<std::size_t>(row));
    if (record == nullptr) {  // rows() keeps such rows out; keep the list's spacing regardless
        ImGui::Dummy(ImVec2(width, z.rowHeight));
        return;
    }
    const std::optional<Hand> cards = recordHand(*record);
    const ScenarioDef& def = scenario(record->scenarioId);

    ImDrawList* dl = ImGui::GetWindowDrawList();
    const ImVec2 a = ImGui::GetCursorScreenPos();
    ImGui::PushID(row);
    // The button takes the clicks and moves the layout cursor down by exactly one row height.
    // Everything after it goes straight to the draw list at a and b, so it cannot shift the next
    // row.
    const bool clicked = ImGui::InvisibleButton("##row", ImVec2(width, z.rowHeight));
    const bool hovered = ImGui::IsItemHovered();
    ImGui::PopID();
    // The click is applied before selected is read below, so a newly chosen row is highlighted in
    // the same frame.
    if (clicked) selectMistakeRow(h, c.state.selected, row);
    const ImVec2 b(a.x + width, a.y + z.rowHeight);
    const bool selected = c.state.selected.row(h) == row;

    // The background is inset 2 pixels at top and bottom, leaving a 4 pixel gap between
    // neighbours, while the button above still covers the full height and leaves no dead strip.
    const ImVec2 bgA(a.x, a.y + 2.0f), bgB(b.x, b.y - 2.0f);
    if (selected) {
        dl->AddRectFilled(bgA, bgB, theme::rowChosen, 6.0f);
        dl->AddRect(bgA, bgB, theme::chosenOutline, 6.0f, 0, 2.0f);
    } else {
        // Hover wins over the alternating shades, and a selected row never gets here, so hovering
        // does not change its look.
        const ImU32 fill = hovered                ? theme::rowHovered
                           : (listIndex % 2 == 1) ? theme::rowOdd
                                                  : theme::rowEven;
        dl->AddRectFilled(bgA, bgB, fill, 6.0f);
    }
    const ImU32 colour = severityColour(record->severity);
    dl->AddRectFilled(bgA, ImVec2(bgA.x + z.stripe, bgB.y), colour, 6.0f,
                      ImDrawFlags_RoundCornersLeft);

    // The cards, vertically centred after the stripe.
    const float cardsLeft = bgA.x + z.stripe + 10.0f;
    const float cardTop = a.y + (z.rowHeight - z.cardH) / 2.0f;
    ImFont* font = ImGui::GetFont();
    if (cards) {
        for (std::size_t i = 0; i < handSize; ++i) {
            const ImVec2 at(cardsLeft + static_cast<float>(i) * (z.cardW + z.cardGap), cardTop);
            drawSmallCard(dl, c.textures, (*cards)[i], at, ImVec2(z.cardW, z.cardH), font,
                          z.cardH * 0.5f);
        }
    }
    // Six card widths and five gaps, matching the steps of the loop above. This is worked out even
    // when the hand could not be read, so the text area starts at the same place in each row.
    const float textLeft = cardsLeft + 6.0f * z.cardW + 5.0f * z.cardGap + 8.0f;
    const float textRight = b.x - 8.0f;

    char first[96];
    char second[96];
    mistakeFirstLine(first, sizeof first, static_cast<Action>(record->actionTaken),
                     static_cast<Action>(record->correctAction));
    mistakeSecondLine(second, sizeof second, def, static_cast<Action>(record->actionTaken),
                      static_cast<Action>(record->correctAction), record->percentile);
    const ui::SlotFont title = ui::slotFont(c.fonts, z.titleSlot);
    const ui::SlotFont detail = ui::slotFont(c.fonts, z.detailSlot);
    const ImVec2 t1 = title.measure(first);
    const ImVec2 t2 = detail.measure(second);
    const float top = a.y + (z.rowHeight - (t1.y + 6.0f + t2.y)) / 2.0f;
    const float mid = (textLeft + textRight) / 2.0f;
    // The final true intersects this clip with the current one, so a row half scrolled out of the
    // list does not draw its text outside it.
    dl->PushClipRect(ImVec2(textLeft, a.y), ImVec2(textRight, b.y), true);
    // Text is centred until it is wider than its area, then pinned to the left edge so that only
    // its end is cut. With an area from 200 to 400, a 260 wide line would start at 170 and is
    // moved to 200.
    dl->AddText(title.font, title.size, ImVec2(std::max(textLeft, mid - t1.x / 2.0f), top), colour,
                first);
    dl->AddText(detail.font, detail.size,
                ImVec2(std::max(textLeft, mid - t2.x / 2.0f), top + t1.y + 6.0f), colour, second);
    dl->PopClipRect();
}

}  // namespace

void drawMistakeList(ReviewContext& c, float width, float height) {
    const review::ReviewSizes z = review::reviewSizes(c.largeLayout);
    HandHistoryStore& h = c.history;
    const review::PanelChild panel("##list", ImVec2(width, height));
    const ImVec2 origin = panel.origin();
    if (panel.open()) {
        ImDrawList* dl = ImGui::GetWindowDrawList();
        review::panelRect(dl, origin, ImVec2(origin.x + width, origin.y + height), theme::panelFill,
                          theme::listBorder, 8.0f);
        const ui::SlotFont title = ui::slotFont(c.fonts, z.titleSlot);
        char heading[48];
        std::snprintf(heading, sizeof heading, "Mistakes (%zu)", h.filtered.size());
        dl->AddText(title.font, title.size, ImVec2(origin.x + 10.0f, origin.y + 6.0f),
                    ImGui::ColorConvertFloat4ToU32(theme::listTitle), heading);

        const float listTop = 6.0f + title.size + 8.0f;
        ImGui::SetCursorPos(ImVec2(2.0f, listTop));
        StyleVars spacing;
        // With no item spacing each row advances by exactly z.rowHeight, the height the clipper is
        // told; any extra would make the scroll position and the drawn rows drift apart.
        spacing.push(ImGuiStyleVar_ItemSpacing, ImVec2(0, 0));
        StyleVars noPadding;
        noPadding.push(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
        const bool scroll = ImGui::BeginChild("##scroll", ImVec2(width - 4.0f, height - 60.0f),
                                              ImGuiChildFlags_None, ImGuiWindowFlags_NoBackground);
        // Padding is taken when the child begins, so it is popped at once and does not reach
        // windows opened later.
        noPadding.pop();
        if (scroll) {
            const std::vector<int32_t>& rows = c.state.rows.rows();
            ImGui::Indent(6.0f);
            // The indent has already taken 6 pixels on the left; taking 6 more here leaves an
            // equal margin on the right.
            const float rowWidth = ImGui::GetContentRegionAvail().x - 6.0f;
            if (rows.empty()) {
                ImFont* font = ImGui::GetFont();
                const float size = ImGui::GetFontSize();
                ImGui::SetCursorPosY(0.35f * (height - 60.0f));
                drawCenteredText("No mistakes found", theme::reviewText, font, size);
                drawCenteredText("Play some hands to generate data!", theme::reviewMutedText, font,
                                 size);
            } else {
                // Only rows in view are drawn, so the cost per frame does not grow with the
                // history. This relies on all rows having the same height, including the
                // placeholder drawRow leaves for a missing record.
                ImGuiListClipper clipper;
                clipper.Begin(static_cast<int>(rows.size()), z.rowHeight);
                while (clipper.Step()) {
                    for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i) {
                        drawRow(c, rows[static_cast<std::size_t>(i)], i, rowWidth);
                    }
                }
            }
            ImGui::Unindent(6.0f);
        }
        // EndChild must run even when BeginChild returned false, so it stays outside the scroll
        // test.
        ImGui::EndChild();
        spacing.pop();
    }
}

}  // namespace rangedrill
