#pragma once
// The four-colour deck of the drawn cards (the table's cards without images, the history chips,
// the review's small cards): one fill per suit and the near-white of the rank on it.

#include <imgui.h>

#include "gui/theme.h"
#include "poker/cards.h"

namespace rangedrill::ui {

// Spades dark grey, hearts red, diamonds blue, clubs green; any other value a neutral grey.
constexpr ImU32 suitColour(Suit suit) {
    switch (suit) {
        case Suit::Spades:
            return theme::suitSpades;
        case Suit::Hearts:
            return theme::suitHearts;
        case Suit::Diamonds:
            return theme::suitDiamonds;
        case Suit::Clubs:
            return theme::suitClubs;
    }
    return theme::suitUnknown;
}

}  // namespace rangedrill::ui
