#include "five_card_eval.h"

#include <algorithm>
#include <bit>

namespace rangedrill::handrank {

namespace {

constexpr int unsuitedSize = rankCount * rankCount * rankCount * rankCount * rankCount;
constexpr int suitedSize = 1 << rankCount;

// Category in the high bits, then up to five tie-break rank indices of four bits each.
enum Category : std::uint32_t {
    HighCard,
    OnePair,
    TwoPair,
    Trips,
    Straight,
    Flush,
    FullHouse,
    Quads,
    StraightFlush
};

constexpr std::uint32_t packScore(Category category, const int* ranks, int n) {
    std::uint32_t score = static_cast<std::uint32_t>(category);
    for (int i = 0; i < 5; ++i)
        score = (score << 4) | static_cast<std::uint32_t>(i < n ? ranks[i] : 0);
    return score;
}

// Top rank index of a straight made by five distinct ranks, or -1. The wheel counts as a
// five-high straight.
int straightTop(unsigned rankMask) {
    for (int top = rankCount - 1; top >= 4; --top) {
        const unsigned run = 0x1Fu << (top - 4);
        if ((rankMask & run) == run) return top;
    }
    const unsigned wheel = 0x100Fu;  // A, 5, 4, 3, 2
    return (rankMask & wheel) == wheel ? 3 : -1;
}

// Raw, order-preserving score of five ranks (rank indices), flush or not.
std::uint32_t rawScore(const int* rankIdx, bool flush) {
    std::array<int, rankCount> counts{};
    unsigned mask = 0;
    for (int i = 0; i < 5; ++i) {
        ++counts[rankIdx[i]];
        mask |= 1u << rankIdx[i];
    }
    // Ranks ordered by multiplicity, then by rank, both descending.
    int ordered[5];
    int n = 0;
    for (int mult = 4; mult >= 1; --mult)
        for (int r = rankCount - 1; r >= 0; --r)
            if (counts[r] == mult) ordered[n++] = r;
    const int distinct = std::popcount(mask);
    if (distinct == 5) {
        const int top = straightTop(mask);
        if (top >= 0) return packScore(flush ? StraightFlush : Straight, &top, 1);
        return packScore(flush ? Flush : HighCard, ordered, 5);
    }
    const int first = counts[ordered[0]];
    if (first == 4) return packScore(Quads, ordered, 2);
    if (first == 3) return packScore(distinct == 2 ? FullHouse : Trips, ordered, distinct);
    if (distinct == 3) return packScore(TwoPair, ordered, 3);
    return packScore(OnePair, ordered, 4);
}

struct PairTable {
    std::array<std::array<std::int16_t, cardCount>, cardCount> index{};
    std::array<std::array<CardIndex, 2>, pairCount> cards{};
    constexpr PairTable() {
        int k = 0;
        for (int a = 0; a < cardCount; ++a)
            for (int b = a + 1; b < cardCount; ++b) {
                index[a][b] = index[b][a] = static_cast<std::int16_t>(k);
                cards[k] = {static_cast<CardIndex>(a), static_cast<CardIndex>(b)};
                ++k;
            }
    }
};

constexpr PairTable pairTable{};

}  // namespace

int pairIndexOf(int a, int b) {
    return pairTable.index[a][b];
}

FiveCardEvaluator::FiveCardEvaluator() : unsuited_(unsuitedSize, 0), suited_(suitedSize, 0) {
    // Score every rank combination (sorted), then replace raw scores by their dense position so
    // values fit 16 bits.
    std::vector<std::uint32_t> raw;
    std::vector<std::uint32_t> unsuitedRaw(unsuitedSize, 0);
    std::vector<std::uint32_t> suitedRaw(suitedSize, 0);
    int r[5];
    for (int i = 0; i < unsuitedSize; ++i) {
        int v = i;
        for (int k = 4; k >= 0; --k) {
            r[k] = v % rankCount;
            v /= rankCount;
        }
        int sorted[5] = {r[0], r[1], r[2], r[3], r[4]};
        std::sort(sorted, sorted + 5);
        if (sorted[0] == sorted[4]) continue;  // five of a kind does not exist
        unsuitedRaw[i] = rawScore(sorted, false);
        raw.push_back(unsuitedRaw[i]);
    }
    for (unsigned m = 0; m < suitedSize; ++m) {
        if (std::popcount(m) != 5) continue;
        int n = 0;
        for (int b = 0; b < rankCount; ++b)
            if (m & (1u << b)) r[n++] = b;
        suitedRaw[m] = rawScore(r, true);
        raw.push_back(suitedRaw[m]);
    }
    std::sort(raw.begin(), raw.end());
    raw.erase(std::unique(raw.begin(), raw.end()), raw.end());
    auto dense = [&](std::uint32_t score) {
        return static_cast<HandValue>(std::lower_bound(raw.begin(), raw.end(), score) -
                                      raw.begin() + 1);
    };
    // A raw score is never 0 for a real hand, so 0 marks the impossible five of a kind.
    for (int i = 0; i < unsuitedSize; ++i)
        if (unsuitedRaw[i] != 0) unsuited_[i] = dense(unsuitedRaw[i]);
    for (unsigned m = 0; m < suitedSize; ++m)
        if (suitedRaw[m] != 0) suited_[m] = dense(suitedRaw[m]);
}

HandValue FiveCardEvaluator::evaluate(int c0, int c1, int c2, int c3, int c4) const {
    const int s = suitOf(c0);
    if (suitOf(c1) == s && suitOf(c2) == s && suitOf(c3) == s && suitOf(c4) == s) {
        return suitedValue((1u << rankIndexOf(c0)) | (1u << rankIndexOf(c1)) |
                           (1u << rankIndexOf(c2)) | (1u << rankIndexOf(c3)) |
                           (1u << rankIndexOf(c4)));
    }
    return unsuitedValue(rankIndexOf(c0), rankIndexOf(c1), rankIndexOf(c2), rankIndexOf(c3),
                         rankIndexOf(c4));
}

void bestValuesForBoard(const FiveCardEvaluator& eval, const std::array<CardIndex, 5>& board,
                        HandValue* pairValues) {
    // Without a flush the value depends on the ranks alone: the best over the ten board triples
    // for each of the 13 x 13 hole-rank pairs.
    std::array<HandValue, rankCount * rankCount> byRanks{};
    int br[5];
    for (int i = 0; i < 5; ++i) br[i] = rankIndexOf(board[i]);
    for (int i = 0; i < 5; ++i)
        for (int j = i + 1; j < 5; ++j)
            for (int k = j + 1; k < 5; ++k)
                for (int a = 0; a < rankCount; ++a)
                    for (int b = a; b < rankCount; ++b) {
                        const HandValue v = eval.unsuitedValue(a, b, br[i], br[j], br[k]);
                        HandValue& slot = byRanks[a * rankCount + b];
                        slot = std::max(slot, v);
                    }
    const auto& pairs = pairTable.cards;
    for (int p = 0; p < pairCount; ++p) {
        const int a = rankIndexOf(pairs[p][0]);
        const int b = rankIndexOf(pairs[p][1]);
        pairValues[p] = byRanks[std::min(a, b) * rankCount + std::max(a, b)];
    }
    // Flushes: two hole cards of a suit that has at least three cards on the board.
    for (int s = 0; s < 4; ++s) {
        int suited[5];
        int n = 0;
        unsigned boardMask = 0;
        for (int i = 0; i < 5; ++i)
            if (suitOf(board[i]) == s) {
                suited[n++] = rankIndexOf(board[i]);
                boardMask |= 1u << rankIndexOf(board[i]);
            }
        if (n < 3) continue;
        for (int a = 0; a < rankCount; ++a) {
            if (boardMask & (1u << a)) continue;
            for (int b = a + 1; b < rankCount; ++b) {
                if (boardMask & (1u << b)) continue;
                HandValue best = 0;
                for (int i = 0; i < n; ++i)
                    for (int j = i + 1; j < n; ++j)
                        for (int k = j + 1; k < n; ++k) {
                            const unsigned m = (1u << a) | (1u << b) | (1u << suited[i]) |
                                               (1u << suited[j]) | (1u << suited[k]);
                            best = std::max(best, eval.suitedValue(m));
                        }
                HandValue& slot = pairValues[pairIndexOf(cardOf(a, s), cardOf(b, s))];
                slot = std::max(slot, best);
            }
        }
    }
}

HandValue omahaValue(const HandValue* pairValues, const std::array<CardIndex, 6>& hole) {
    HandValue best = 0;
    for (int i = 0; i < 6; ++i)
        for (int j = i + 1; j < 6; ++j)
            best = std::max(best, pairValues[pairIndexOf(hole[i], hole[j])]);
    return best;
}

}  // namespace rangedrill::handrank
