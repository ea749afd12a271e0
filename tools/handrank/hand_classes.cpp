/*
 * Lists the six-card hands that differ by more than a swap of suits, and converts between a class,
 * its text and concrete cards. A class is four rank masks, and groupBefore is the one order used
 * by both enumerateClasses and classOfHand, so a dealt hand reduces to the same masks as its
 * listed class. classNotation and representativeHand take the masks as they stand, without sorting
 * them.
 */
#include "hand_classes.h"

#include <algorithm>
#include <bit>

namespace rangedrill::handrank {

namespace {

// Group order: larger sets first, equal sizes by their highest differing rank. For sets of equal
// size that is the order of the masks as integers.
bool groupBefore(std::uint16_t a, std::uint16_t b) {
    const int pa = std::popcount(a);
    const int pb = std::popcount(b);
    // Size has to decide before value: a lone ace is 0x1000 and 3-2 only 0x3, yet the two-rank set
    // goes first.
    return pa != pb ? pa > pb : a > b;
}

std::uint8_t combosOf(const std::array<std::uint16_t, 4>& sets) {
    // 4! suit assignments, divided by the orderings of equal sets (they give the same hands).
    int symmetries = 1;
    int run = 1;
    for (int i = 1; i < 4; ++i) {
        // Finds equal sets only when they are adjacent, so the input must be sorted; empty sets
        // count too. [AK][AK]22 gives 2 x 2 = 4, so 24 / 4 = 6 hands.
        run = sets[i] == sets[i - 1] ? run + 1 : 1;
        symmetries *= run;
    }
    return static_cast<std::uint8_t>(24 / symmetries);
}

}  // namespace

std::vector<HandClass> enumerateClasses() {
    std::vector<std::uint16_t> sets;
    for (unsigned m = 0; m < (1u << rankCount); ++m)
        if (std::popcount(m) <= 6) sets.push_back(static_cast<std::uint16_t>(m));
    std::sort(sets.begin(), sets.end(), groupBefore);
    // firstOfSize[k]: first position whose set has at most k ranks.
    std::array<std::size_t, 7> firstOfSize{};
    for (int k = 0; k <= 6; ++k)
        firstOfSize[k] = static_cast<std::size_t>(
            std::find_if(sets.begin(), sets.end(),
                         [k](std::uint16_t m) { return std::popcount(m) <= k; }) -
            sets.begin());

    std::vector<HandClass> classes;
    classes.reserve(classCount);
    const std::size_t n = sets.size();
    for (std::size_t a = firstOfSize[6]; a < n; ++a) {
        const int ra = 6 - std::popcount(sets[a]);
        // Starting no earlier than the previous position yields each multiset once; firstOfSize
        // skips sets with more ranks than remain.
        for (std::size_t b = std::max(a, firstOfSize[ra]); b < n; ++b) {
            const int rb = ra - std::popcount(sets[b]);
            for (std::size_t c = std::max(b, firstOfSize[rb]); c < n; ++c) {
                const int rc = rb - std::popcount(sets[c]);
                for (std::size_t d = std::max(c, firstOfSize[rc]); d < n; ++d) {
                    // The last set must use up the remainder exactly; if c is already smaller than
                    // rc, the loop ends at its first d.
                    if (std::popcount(sets[d]) != rc) break;  // sizes only fall from here
                    HandClass hc{{sets[a], sets[b], sets[c], sets[d]}, 0};
                    hc.combos = combosOf(hc.suitRanks);
                    classes.push_back(hc);
                }
            }
        }
    }
    return classes;
}

std::string classNotation(const HandClass& handClass) {
    static constexpr char rankChar[] = "23456789TJQKA";
    std::string text;
    text.reserve(14);
    for (std::uint16_t set : handClass.suitRanks) {
        if (set == 0) continue;
        const bool bracket = std::popcount(set) > 1;
        if (bracket) text += '[';
        for (int r = rankCount - 1; r >= 0; --r)
            if (set & (1u << r)) text += rankChar[r];
        if (bracket) text += ']';
    }
    return text;
}

std::array<CardIndex, 6> representativeHand(const HandClass& handClass) {
    std::array<CardIndex, 6> cards{};
    int n = 0;
    for (int g = 0; g < 4; ++g)
        for (int r = 0; r < rankCount; ++r)
            if (handClass.suitRanks[g] & (1u << r) && n < 6)
                cards[n++] = static_cast<CardIndex>(cardOf(r, g));
    // Cards were gathered suit by suit, but card numbers run by rank first.
    std::sort(cards.begin(), cards.end());
    return cards;
}

HandClass classOfHand(const std::array<CardIndex, 6>& cards) {
    HandClass hc{{0, 0, 0, 0}, 0};
    for (CardIndex c : cards)
        hc.suitRanks[suitOf(c)] |= static_cast<std::uint16_t>(1u << rankIndexOf(c));
    // Sorting drops which suit held which ranks, and must come before combosOf.
    std::sort(hc.suitRanks.begin(), hc.suitRanks.end(), groupBefore);
    hc.combos = combosOf(hc.suitRanks);
    return hc;
}

}  // namespace rangedrill::handrank
