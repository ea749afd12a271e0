// The generator's fast evaluator against a deliberately plain reference: a five-card evaluator
// written from the rules (sort, count, look for flush and straight) and an Omaha showdown that
// tries all 15 x 10 ways of taking two hole cards and three board cards.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <compare>
#include <random>
#include <string>
#include <vector>

#include "equity_sweep.h"
#include "five_card_eval.h"

namespace rangedrill::handrank {
namespace {

// Rank 2..14 and suit 0..3 of a card numbered rankIndex * 4 + suit.
int rankOf(int card) {
    return card / 4 + 2;
}
int suitOfCard(int card) {
    return card % 4;
}

// Category first (0 high card .. 8 straight flush), then the ranks that break ties.
std::vector<int> referenceValue(const std::array<int, 5>& cards) {
    std::vector<int> ranks;
    for (int c : cards) ranks.push_back(rankOf(c));
    std::sort(ranks.rbegin(), ranks.rend());
    bool flush = true;
    for (int c : cards) flush = flush && suitOfCard(c) == suitOfCard(cards[0]);
    bool distinct = std::adjacent_find(ranks.begin(), ranks.end()) == ranks.end();
    int straightHigh = 0;
    if (distinct && ranks[0] - ranks[4] == 4) straightHigh = ranks[0];
    if (distinct && ranks == std::vector<int>{14, 5, 4, 3, 2}) straightHigh = 5;
    if (straightHigh && flush) return {8, straightHigh};
    // Groups of equal rank, bigger groups first, then higher ranks.
    std::vector<std::pair<int, int>> groups;  // (count, rank)
    for (int r : ranks) {
        if (!groups.empty() && groups.back().second == r)
            ++groups.back().first;
        else
            groups.push_back({1, r});
    }
    std::sort(groups.rbegin(), groups.rend());
    std::vector<int> tail;
    for (auto [count, rank] : groups) tail.push_back(rank);
    auto with = [&](int category) {
        std::vector<int> v{category};
        v.insert(v.end(), tail.begin(), tail.end());
        return v;
    };
    if (groups[0].first == 4) return with(7);
    if (groups[0].first == 3 && groups[1].first == 2) return with(6);
    if (flush) return with(5);
    if (straightHigh) return {4, straightHigh};
    if (groups[0].first == 3) return with(3);
    if (groups[0].first == 2 && groups[1].first == 2) return with(2);
    if (groups[0].first == 2) return with(1);
    return with(0);
}

std::vector<int> referenceOmaha(const std::array<int, 6>& hole, const std::array<int, 5>& board) {
    std::vector<int> best;
    for (int a = 0; a < 6; ++a)
        for (int b = a + 1; b < 6; ++b)
            for (int i = 0; i < 5; ++i)
                for (int j = i + 1; j < 5; ++j)
                    for (int k = j + 1; k < 5; ++k)
                        best = std::max(
                            best, referenceValue({hole[a], hole[b], board[i], board[j], board[k]}));
    return best;
}

template <std::size_t N>
std::string cardsText(const std::array<int, N>& cards) {
    std::string s;
    for (int c : cards) {
        s += "23456789TJQKA"[c / 4];
        s += "shdc"[c % 4];
        s += ' ';
    }
    return s;
}

int sign(auto a, auto b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Draws distinct cards; with `twoSuits` only from spades and hearts, so flushes, straight
// flushes and split flush decisions come up often.
template <std::size_t N>
std::array<int, N> drawCards(std::mt19937& rng, bool twoSuits, std::vector<int>& deck) {
    deck.clear();
    for (int c = 0; c < 52; ++c)
        if (!twoSuits || c % 4 < 2) deck.push_back(c);
    std::shuffle(deck.begin(), deck.end(), rng);
    std::array<int, N> out{};
    std::copy_n(deck.begin(), N, out.begin());
    return out;
}

TEST(FiveCardEvaluator, OrdersRandomHandPairsLikeTheReference) {
    const FiveCardEvaluator eval;
    std::mt19937 rng(20240611);
    std::vector<int> deck;
    for (int n = 0; n < 200000; ++n) {
        const auto ten = drawCards<10>(rng, n % 2 == 1, deck);
        const std::array<int, 5> a{ten[0], ten[1], ten[2], ten[3], ten[4]};
        const std::array<int, 5> b{ten[5], ten[6], ten[7], ten[8], ten[9]};
        const int fast = sign(eval.evaluate(a[0], a[1], a[2], a[3], a[4]),
                              eval.evaluate(b[0], b[1], b[2], b[3], b[4]));
        const int ref = sign(referenceValue(a), referenceValue(b));
        ASSERT_EQ(fast, ref) << "hands " << cardsText(a) << "vs " << cardsText(b);
    }
}

TEST(FiveCardEvaluator, GivesEachOfTheDistinctHandValuesOnce) {
    // Over all C(52,5) hands there are exactly 7,462 different values, numbered 1..7,462.
    const FiveCardEvaluator eval;
    std::vector<bool> seen(distinctHandValues + 1, false);
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b)
            for (int c = b + 1; c < 52; ++c)
                for (int d = c + 1; d < 52; ++d)
                    for (int e = d + 1; e < 52; ++e) {
                        const int v = eval.evaluate(a, b, c, d, e);
                        ASSERT_TRUE(v >= 1 && v <= distinctHandValues)
                            << cardsText(std::array<int, 5>{a, b, c, d, e}) << "gave " << v;
                        seen[static_cast<std::size_t>(v)] = true;
                    }
    EXPECT_EQ(std::count(seen.begin() + 1, seen.end(), true), distinctHandValues);
}

TEST(OmahaShowdown, MatchesTheReferenceOnRandomDeals) {
    // The generator's path: best value per hole-card pair on the board, then the best pair.
    const FiveCardEvaluator eval;
    std::mt19937 rng(77);
    std::vector<int> deck;
    std::array<HandValue, pairCount> pairValues;
    for (int n = 0; n < 6000; ++n) {
        const auto cards = drawCards<17>(rng, n % 3 == 0, deck);
        std::array<int, 5> board;
        std::array<int, 6> hero, opp;
        std::copy_n(cards.begin(), 5, board.begin());
        std::copy_n(cards.begin() + 5, 6, hero.begin());
        std::copy_n(cards.begin() + 11, 6, opp.begin());
        std::array<CardIndex, 5> b8;
        std::array<CardIndex, 6> h8, o8;
        std::copy(board.begin(), board.end(), b8.begin());
        std::copy(hero.begin(), hero.end(), h8.begin());
        std::copy(opp.begin(), opp.end(), o8.begin());
        bestValuesForBoard(eval, b8, pairValues.data());
        const int fast = sign(omahaValue(pairValues.data(), h8), omahaValue(pairValues.data(), o8));
        const int ref = sign(referenceOmaha(hero, board), referenceOmaha(opp, board));
        ASSERT_EQ(fast, ref) << "board " << cardsText(board) << "hero " << cardsText(hero)
                             << "opponent " << cardsText(opp);
    }
}

TEST(EquitySweep, WideAndPortableKernelsCountAlike) {
    // Both kernels see the same boards and opponents; every count must agree exactly, whatever
    // the number of threads.
    const auto all = enumerateClasses();
    std::vector<HandClass> some;
    for (std::size_t i = 0; i < all.size(); i += 997) some.push_back(all[i]);
    SweepSettings settings;
    settings.boardStride = 4001;
    settings.opponentsPerBoard = 3;
    settings.threads = 2;
    const auto wide = runSweep(some, settings, {});
    settings.allowWideVectors = false;
    settings.threads = 1;
    const auto portable = runSweep(some, settings, {});
    ASSERT_EQ(wide.size(), portable.size());
    for (std::size_t i = 0; i < wide.size(); ++i) {
        EXPECT_EQ(wide[i].samples, portable[i].samples) << i;
        EXPECT_EQ(wide[i].wins, portable[i].wins) << i;
        EXPECT_EQ(wide[i].ties, portable[i].ties) << i;
        EXPECT_EQ(wide[i].pairedSquares, portable[i].pairedSquares) << i;
        EXPECT_GT(wide[i].samples, 0u) << i;
    }
}

}  // namespace
}  // namespace rangedrill::handrank
