#pragma once

// The six-card hand classes: every six-card hand up to a permutation of the four suits.
//
// A class is the multiset of its four suit rank sets (the ranks it holds in each suit, some
// possibly empty). There are 962,988 classes standing for the C(52,6) = 20,358,520 hands.
//
// Canonical notation (one per class, readable by the notation parsers):
//   - each non-empty suit rank set is one group, its ranks written from high to low
//     ("AKQJT98765432");
//   - groups are ordered by size, largest first; groups of equal size by their ranks compared
//     from the highest down, higher first ([AK] before [AQ] before [KQ]);
//   - a group of two or more ranks is bracketed, a single rank is written bare. Since groups
//     come largest first, bare ranks only ever follow the bracketed groups.
//   Examples: [AKQJT9], [AK][AK]22, [AKQ]JT9, [K9][Q5][J3], [AA] never occurs (a suit holds a
//   rank once), AKQJ never occurs (six ranks fill at most four groups).
// Building a hand from these groups with a distinct suit per group always gives a hand of the
// class, whatever suits are chosen.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "five_card_eval.h"

namespace rangedrill::handrank {

inline constexpr int classCount = 962988;
inline constexpr std::uint32_t totalCombos = 20358520;

struct HandClass {
    std::array<std::uint16_t, 4> suitRanks;  // rank masks in canonical group order, empty last
    std::uint8_t combos;                     // distinct hands of the class: 24 / symmetries
};

// Every class in canonical order: by the group list, compared group by group in notation
// order. The position in this list is the class's canonical index.
std::vector<HandClass> enumerateClasses();

// The canonical notation of a class (see above).
std::string classNotation(const HandClass& handClass);

// A concrete hand of the class, cards sorted ascending: group g gets suit g.
std::array<CardIndex, 6> representativeHand(const HandClass& handClass);

// Class of six distinct cards (0..51): the canonical form of their suit rank sets.
HandClass classOfHand(const std::array<CardIndex, 6>& cards);

}  // namespace rangedrill::handrank
