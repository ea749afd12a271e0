/*
 * Paints one history row back to front: an invisible button claims the space and reports hover and
 * click, then tint, edge bar, optional label, card chips and text go onto the window's draw list.
 * Every position is derived from the cursor position read before the button, because the button
 * moves the cursor on. Nothing is kept between frames, so acting on the returned click is left to
 * the caller.
 */
#include "ui/recent_hand_row.h"

#include <cstdio>

#include "poker/cards.h"
#include "training/recent_hands.h"
#include "ui/card_colours.h"
#include "ui/draw_colour.h"
#include "ui/view_fonts.h"

namespace rangedrill {
namespace {

constexpr float kRowRounding = 4.0f;
constexpr float kBarWidth = 3.0f;
constexpr float kChipRounding = 3.0f;
constexpr int kChipFontSlot = 10;  // Bold 24, drawn at the chip's size
constexpr int kTextFontSlot = 6;   // Regular 24, drawn at the list's size

}  // namespace

bool drawRecentHandRow(const char* id, const DealtHand& hand, bool correct, float width,
                       const RecentRowLayout& g, const FontSet& fonts, int tableNumber) {
    const RecentRowPalette& pal = kRecentRowPalette;
    const ImVec2 p = ImGui::GetCursorScreenPos();
    const bool clicked = ImGui::InvisibleButton(id, ImVec2(width, g.height));
    const bool hovered = ImGui::IsItemHovered();
    ImDrawList* dl = ImGui::GetWindowDrawList();

    const ImVec2 q(p.x + width, p.y + g.height);
    ImU32 tint = correct ? pal.correctTint : pal.wrongTint;
    if (hovered) tint = ui::brighten(tint, 0.08f);  // the row under the pointer answers a click
    dl->AddRectFilled(p, q, tint, kRowRounding);
    dl->AddRectFilled(p, ImVec2(p.x + kBarWidth, q.y), correct ? pal.correctBar : pal.wrongBar,
                      kRowRounding, ImDrawFlags_RoundCornersLeft);

    const ui::SlotFont text = {ui::slotFont(fonts, kTextFontSlot).font, g.textSize};
    const float textY = p.y + (g.height - g.textSize) / 2.0f;
    if (tableNumber > 0) {
        char label[16];
        std::snprintf(label, sizeof label, "T%d", tableNumber);
        dl->AddText(text.font, text.size, ImVec2(p.x + g.labelLeft, textY), pal.tableLabel, label);
    }

    // The rank is drawn at 0.62 of the chip's height: a chip 30 pixels high gets 18.6-pixel text.
    const ui::SlotFont chipFont = {ui::slotFont(fonts, kChipFontSlot).font, g.chipHeight * 0.62f};
    const float chipTop = p.y + (g.height - g.chipHeight) / 2.0f;
    float x = p.x + g.chipsLeft;
    for (const Card& card : hand.cards) {
        const ImU32 fill = ui::suitColour(card.suit);
        const ImVec2 c0(x, chipTop);
        const ImVec2 c1(x + g.chipWidth, chipTop + g.chipHeight);
        dl->AddRectFilled(c0, c1, fill, kChipRounding);
        // The text call needs a terminated string, so the single rank character gets its own
        // terminator.
        const char rank[2] = {rankToChar(card.rank), '\0'};
        ui::textCentredAt(dl, chipFont, ImVec2((c0.x + c1.x) / 2.0f, (c0.y + c1.y) / 2.0f),
                          theme::cardRank, rank);
        x += g.chipWidth + g.chipGap;
    }

    char line[64];
    formatRecentHandText(line, sizeof line, hand);
    // After the loop x stands one gap beyond the last chip, so that gap is taken back before the
    // text gap is added.
    dl->AddText(text.font, text.size, ImVec2(x - g.chipGap + g.textGap, textY),
                correct ? pal.correctText : pal.wrongText, line);
    return clicked;
}

}  // namespace rangedrill
