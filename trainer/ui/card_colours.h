#pragma once
// The four-colour deck of the drawn cards (the table's cards without images, the history chips,
// the review's small cards): one fill per suit and the near-white of the rank on it.

#include <imgui.h>

#include "poker/cards.h"

namespace rangedrill::ui {

// Spades dark grey, hearts red, diamonds blue, clubs green; any other value a neutral grey.
constexpr ImU32 suitColour(Suit suit) {
    switch (suit) {
        case Suit::Spades:
            return IM_COL32(60, 65, 75, 255);
        case Suit::Hearts:
            return IM_COL32(190, 50, 55, 255);
        case Suit::Diamonds:
            return IM_COL32(65, 145, 190, 255);
        case Suit::Clubs:
            return IM_COL32(55, 150, 85, 255);
    }
    return IM_COL32(60, 60, 70, 255);
}

inline constexpr ImU32 kCardRankColour = IM_COL32(240, 240, 235, 255);

}  // namespace rangedrill::ui
