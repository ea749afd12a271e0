#pragma once

// Five-card poker hand values and the Omaha showdown value of two hole cards on a board.
//
// Cards are numbered 0..51 as rankIndex * 4 + suit, rankIndex 0 for a deuce up to 12 for an ace.
// A hand value is a small positive integer, larger is better, equal values split the pot; there
// are 7,462 distinct values (1 for 7-5-4-3-2 offsuit up to 7,462 for a royal flush).

#include <array>
#include <cstdint>
#include <vector>

namespace rangedrill::handrank {

using CardIndex = std::uint8_t;
using HandValue = std::int16_t;

inline constexpr int cardCount = 52;
inline constexpr int rankCount = 13;
inline constexpr int pairCount = 1326;  // two-card combinations of 52 cards
inline constexpr int distinctHandValues = 7462;

constexpr int rankIndexOf(int card) {
    return card >> 2;
}
constexpr int suitOf(int card) {
    return card & 3;
}
constexpr int cardOf(int rankIndex, int suit) {
    return rankIndex * 4 + suit;
}

// Position 0..1325 of the two-card combination {a, b} (a != b, either order) in the
// lexicographic list of all pairs.
int pairIndexOf(int a, int b);

// Lookup tables for five-card values. Building them takes a few milliseconds; one instance is
// shared read-only by every thread.
class FiveCardEvaluator {
  public:
    FiveCardEvaluator();

    // Value of five distinct cards.
    HandValue evaluate(int c0, int c1, int c2, int c3, int c4) const;

    // Value of five cards given by rank index when they are not all of one suit (ranks in any
    // order; at most four equal).
    HandValue unsuitedValue(int r0, int r1, int r2, int r3, int r4) const {
        return unsuited_[(((r0 * rankCount + r1) * rankCount + r2) * rankCount + r3) * rankCount +
                         r4];
    }
    // Value of five distinct ranks of one suit, given as a 13-bit rank mask (bit i = rank index i).
    HandValue suitedValue(unsigned rankMask) const { return suited_[rankMask]; }

  private:
    std::vector<HandValue> unsuited_;  // 13^5 entries indexed by the five rank indices
    std::vector<HandValue> suited_;    // 8192 entries indexed by a rank mask with five bits set
};

// For one five-card board: the best value of every two-card combination played with exactly
// three of the board cards, indexed by pairIndexOf. Entries of pairs that share a card with the
// board are meaningless.
void bestValuesForBoard(const FiveCardEvaluator& eval, const std::array<CardIndex, 5>& board,
                        HandValue* pairValues);

// Omaha value of six hole cards on a board, given the board's pair values: the best of the 15
// two-card subsets.
HandValue omahaValue(const HandValue* pairValues, const std::array<CardIndex, 6>& hole);

}  // namespace rangedrill::handrank
