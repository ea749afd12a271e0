#pragma once
// One recent hand as the history lists draw it: a tinted row (green for a correct answer, red for
// a wrong one) with a bar at its left edge, six card chips in the four-colour deck, and the row
// text. The "Hand History" window and each table's history pop-up use it with their own sizes.

#include <imgui.h>

#include "gui/font_set.h"
#include "gui/theme.h"
#include "training/training_table.h"

namespace rangedrill {

// Colours of the history rows (the chips are in the deck's colours, ui/card_colours.h); the
// tests read the same table.
struct RecentRowPalette {
    ImU32 correctTint = theme::recentCorrectTint;
    ImU32 wrongTint = theme::recentWrongTint;
    ImU32 correctBar = theme::recentCorrectBar;
    ImU32 wrongBar = theme::recentWrongBar;
    ImU32 correctText = theme::recentCorrectText;
    ImU32 wrongText = theme::recentWrongText;
    ImU32 tableLabel = theme::recentTableLabel;
};
inline constexpr RecentRowPalette kRecentRowPalette{};

// Sizes of one list's rows, in pixels.
struct RecentRowLayout {
    float height;     // row height
    float chipsLeft;  // chips start this far from the row's left edge
    float chipWidth;  // one chip
    float chipHeight;
    float chipGap;    // between chips
    float textGap;    // from the last chip to the row text
    float labelLeft;  // the table label ("T1"), when there is one
    float textSize;   // pixel size of the row text and the label
};

// The row at the cursor, `width` wide, as a button `id`; `tableNumber` > 0 adds "T<n>".
// Returns true when the row was clicked.
bool drawRecentHandRow(const char* id, const DealtHand& hand, bool correct, float width,
                       const RecentRowLayout& layout, const FontSet& fonts, int tableNumber);

}  // namespace rangedrill
