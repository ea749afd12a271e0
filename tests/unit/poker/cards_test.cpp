#include "poker/cards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace rangedrill {
namespace {

// Ranks of a span as rank characters, so groups compare and print as text.
std::string ranksText(std::span<const Rank> ranks) {
    std::string text;
    // rankToChar gives '?' for a rank out of range, so a bad value shows up in the text instead of
    // stopping the comparison.
    for (const Rank r : ranks) text += rankToChar(r);
    return text;
}

std::vector<std::string> groupsText(const SuitGroups& groups) {
    std::vector<std::string> out;
    for (const auto g : groups) out.push_back(ranksText(g));
    return out;
}

// The error text of a result that failed; fails the test for one that holds its value.
template <typename T>
std::string errorOf(const Result<T>& result) {
    if (result) ADD_FAILURE() << "no error";
    return result.error();
}

TEST(RankTest, EveryRankCharacterRoundTrips) {
    const std::string chars = "23456789TJQKA";
    for (std::size_t i = 0; i < chars.size(); ++i) {
        SCOPED_TRACE(chars[i]);
        const Rank rank = *rankFromChar(chars[i]);
        EXPECT_EQ(rank, Rank(2 + i));
        EXPECT_EQ(rankToChar(rank), chars[i]);
        EXPECT_EQ(rankName(rank), std::string(1, chars[i]));
    }
}

TEST(RankTest, NonRankCharactersAreRejectedWithTheCharacter) {
    for (const char c : std::string("a tkq10[]x*")) {
        SCOPED_TRACE(std::string("char '") + c + "'");
        EXPECT_EQ(errorOf(rankFromChar(c)), std::string("Invalid rank character: ") + c);
    }
}

TEST(RankTest, OutOfRangeRanksPrintAsQuestionMark) {
    // 1 and 15 lie just outside the valid range 2 to 14. Printing gives a question mark for them,
    // while reading a bad character throws.
    for (const int r : {0, 1, 15, 255}) {
        SCOPED_TRACE(r);
        EXPECT_EQ(rankToChar(Rank(r)), '?');
        EXPECT_EQ(rankName(Rank(r)), "?");
    }
}

TEST(SuitTest, NamesAndCharacters) {
    EXPECT_EQ(suitName(Suit::Spades), "s");
    EXPECT_EQ(suitName(Suit::Hearts), "h");
    EXPECT_EQ(suitName(Suit::Diamonds), "d");
    EXPECT_EQ(suitName(Suit::Clubs), "c");
    // 4 is the first value after the four suits.
    EXPECT_EQ(suitName(Suit(4)), "?");
    EXPECT_EQ(suitName(Suit(255)), "?");

    const struct {
        char c;
        Suit suit;
    } cases[] = {{'s', Suit::Spades}, {'h', Suit::Hearts}, {'d', Suit::Diamonds},
                 {'c', Suit::Clubs},  {'S', Suit::Spades}, {'x', Suit::Spades},
                 {'C', Suit::Spades}, {'\0', Suit::Spades}};
    // suitFromChar never throws for these inputs: an upper-case or unknown character gives spades,
    // so 'C' is spades and not clubs. handFromText shows the same fallback further down.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("char '") + c.c + "'");
        EXPECT_EQ(suitFromChar(c.c), c.suit);
    }
}

TEST(CardTest, TextAndImageName) {
    EXPECT_EQ(cardToText(Card{14, Suit::Spades}), "As");
    EXPECT_EQ(cardToText(Card{10, Suit::Clubs}), "Tc");
    EXPECT_EQ(cardToText(Card{2, Suit::Diamonds}), "2d");
    EXPECT_EQ(cardImageName(Card{14, Suit::Spades}), "cards/As.png");
    EXPECT_EQ(cardImageName(Card{9, Suit::Hearts}), "cards/9h.png");
    // The sizes fix the layout: a card is two bytes without padding, and a hand is six of them, 12
    // bytes. A new field in Card breaks the build here.
    static_assert(sizeof(Card) == 2);
    static_assert(sizeof(Hand) == 12);
    // The rank table keeps one SuitGroups per hand class (about a million).
    static_assert(sizeof(SuitGroups) <= 16);
}

TEST(ParseRanksTest, SixRanksInNotationOrderWithAnyBrackets) {
    const struct {
        const char* notation;
        HandRanks ranks;
    } cases[] = {
        {"AKQJT9", {14, 13, 12, 11, 10, 9}},
        {"[AK]Q[J5]T", {14, 13, 12, 11, 5, 10}},
        {"[AKQ][JT9]", {14, 13, 12, 11, 10, 9}},
        {"[[AK]]]]22[QQ", {14, 13, 2, 2, 12, 12}},
        {"2345[6]7", {2, 3, 4, 5, 6, 7}},
        {"[AA][KK]QQ", {14, 14, 13, 13, 12, 12}},
        {"[]A[]K[]Q[]J[]T[]9[]", {14, 13, 12, 11, 10, 9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notation);
        EXPECT_EQ(*parseRanks(c.notation), c.ranks);
    }
}

TEST(ParseRanksTest, ErrorsCarryTheirTexts) {
    // A seventh rank character is reported as too many before it is converted, so a seventh
    // character that is not a rank still gives the count error.
    const struct {
        const char* notation;
        const char* message;
    } countErrors[] = {
        {"AKQJT98", "Too many rank chars in notation: AKQJT98"},
        {"AKQJT9x", "Too many rank chars in notation: AKQJT9x"},
        {"[AKQ][JT9] ", "Too many rank chars in notation: [AKQ][JT9] "},
        {"AKQJT9[]a", "Too many rank chars in notation: AKQJT9[]a"},
        {"AKQJT9AKQJT9", "Too many rank chars in notation: AKQJT9AKQJT9"},
        {"", "Expected 6 rank chars, got 0 in notation: "},
        {"[]", "Expected 6 rank chars, got 0 in notation: []"},
        {"AKQJT", "Expected 6 rank chars, got 5 in notation: AKQJT"},
        {"[[AK]]]]22[", "Expected 6 rank chars, got 4 in notation: [[AK]]]]22["},
    };
    for (const auto& c : countErrors) {
        SCOPED_TRACE(std::string("notation '") + c.notation + "'");
        EXPECT_EQ(errorOf(parseRanks(c.notation)), c.message);
    }

    const struct {
        const char* notation;
        const char* message;
    } charErrors[] = {
        {"aKQJT9", "Invalid rank character: a"},   {"AK QJT", "Invalid rank character:  "},
        {"AKQJT ", "Invalid rank character:  "},   {"AKQJ10", "Invalid rank character: 1"},
        {"AKQJT(9)", "Invalid rank character: ("},
    };
    for (const auto& c : charErrors) {
        SCOPED_TRACE(std::string("notation '") + c.notation + "'");
        EXPECT_EQ(errorOf(parseRanks(c.notation)), c.message);
    }
}

TEST(ParseSuitGroupsTest, BracketedAndUnbracketedNotations) {
    const struct {
        const char* notation;
        std::vector<std::string> groups;
    } cases[] = {
        {"AKQJT9", {"A", "K", "Q", "J", "T", "9"}},
        {"[AK]Q[J5]T", {"AK", "Q", "J5", "T"}},
        {"[AKQ][JT9]", {"AKQ", "JT9"}},
        {"[AKQJT9]", {"AKQJT9"}},
        {"[AK][AK][QQ]", {"AK", "AK", "QQ"}},
        {"A[KQ]J[T9]", {"A", "KQ", "J", "T9"}},
        // "]" with nothing pending and "[]" produce no group.
        {"]AKQJT9", {"A", "K", "Q", "J", "T", "9"}},
        {"[]AK[]QJT9[]", {"A", "K", "Q", "J", "T", "9"}},
        // Brackets do not nest: an inner "[" flushes the pending ranks as single groups.
        {"[AK[QJ]T9]", {"A", "K", "QJ", "T9"}},
        // An unclosed bracket leaves its ranks as single groups.
        {"[AKQ", {"A", "K", "Q"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("notation '") + c.notation + "'");
        const SuitGroups groups = *parseSuitGroups(c.notation);
        EXPECT_EQ(groupsText(groups), c.groups);
        std::size_t ranks = 0;
        for (const auto& g : c.groups) ranks += g.size();
        EXPECT_EQ(groups.rankCount(), ranks);
        EXPECT_FALSE(groups.overflowed());
    }
}

TEST(ParseSuitGroupsTest, OverLongNotationsAreCountedNotStored) {
    const struct {
        const char* notation;
        std::size_t rankCount;
        std::vector<std::string> storedPrefix;
    } cases[] = {
        {"AKQJT98", 7, {"A", "K", "Q", "J", "T", "9"}},
        {"[AKQJT98]", 7, {}},
        {"[AKQ]JT[987]", 8, {"AKQ", "J", "T"}},
        {"[AKQJT]9[87]", 8, {"AKQJT", "9"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notation);
        const SuitGroups groups = *parseSuitGroups(c.notation);
        EXPECT_EQ(groups.rankCount(), c.rankCount);
        EXPECT_TRUE(groups.overflowed());
        EXPECT_EQ(groupsText(groups), c.storedPrefix);
    }
}

TEST(ParseSuitGroupsTest, NonRankCharacterIsRejected) {
    EXPECT_EQ(errorOf(parseSuitGroups("[Ax]KQJT")), "Invalid rank character: x");
    // Also past the stored capacity: every character is still validated.
    EXPECT_EQ(errorOf(parseSuitGroups("AKQJT98q")), "Invalid rank character: q");
}

// Checks the hand built from `notation` against its suit groups: ranks in notation order, one
// suit per group, different groups different suits, no card twice.
void expectValidConcreteHand(const std::string& notation, const Hand& hand) {
    SCOPED_TRACE(notation + " -> " + handToText(hand));
    const SuitGroups groups = *parseSuitGroups(notation);
    std::set<std::pair<int, int>> seen;
    std::set<int> groupSuits;
    std::size_t pos = 0;
    for (const auto g : groups) {
        const Suit suit = hand[pos].suit;
        EXPECT_LT(static_cast<int>(suit), 4);
        EXPECT_TRUE(groupSuits.insert(static_cast<int>(suit)).second) << "suit reused";
        for (const Rank r : g) {
            EXPECT_EQ(hand[pos].rank, r);
            EXPECT_EQ(hand[pos].suit, suit);
            EXPECT_TRUE(seen.insert({hand[pos].rank, int(hand[pos].suit)}).second)
                << "duplicate card";
            ++pos;
        }
    }
    EXPECT_EQ(pos, handSize);
}

TEST(MakeConcreteHandTest, EverySuitPatternOfSixCards) {
    // One class for each way six cards fall into suits (6; 5+1; 4+2; 4+1+1; 3+3; 3+2+1; 3+1+1+1;
    // 2+2+2; 2+2+1+1), with pairs and trips spread over groups where the pattern allows.
    const char* notations[] = {
        "[AKQJT9]",   "[AKQJT]9", "[AKQJ][A9]",   "[AKQJ]A9",     "[AKQ][AKQ]",
        "[AKQ][AK]A", "[AKQ]AAK", "[AK][AK][AK]", "[AK][AQ]AK",   "[AK]A[AQ]A",
        "[T98][765]", "[9876]55", "[KQ]K[KJ]K",   "[A2][A3][A4]",
    };
    std::mt19937 rng(20261220);
    for (const char* notation : notations) {
        const SuitGroups groups = *parseSuitGroups(notation);
        // Each group gets one suit of a random permutation: every injective assignment of suits
        // to groups occurs, roughly uniformly.
        std::map<std::vector<int>, int> outcomes;
        constexpr int draws = 2400;
        for (int i = 0; i < draws; ++i) {
            const Hand hand = makeConcreteHand(groups, rng);
            expectValidConcreteHand(notation, hand);
            std::vector<int> suits;
            std::size_t pos = 0;
            for (const auto g : groups) {
                suits.push_back(static_cast<int>(hand[pos].suit));
                pos += g.size();
            }
            ++outcomes[suits];
        }
        int possible = 1;
        for (std::size_t g = 0; g < groups.groupCount(); ++g) possible *= int(4 - g);
        SCOPED_TRACE(notation);
        EXPECT_EQ(int(outcomes.size()), possible);
        // Tolerance: each outcome within half of its expected count (at most 2400 / 24 = 100
        // expected, so far beyond sampling noise for this fixed seed).
        const int expected = draws / possible;
        for (const auto& [suits, count] : outcomes) {
            EXPECT_GT(count, expected / 2);
            EXPECT_LT(count, expected * 3 / 2);
        }
    }
}

TEST(MakeConcreteHandTest, RepeatedCallsVaryAndSeedsReproduce) {
    const SuitGroups groups = *parseSuitGroups("[AKQ][JT9]");
    std::mt19937 rng(7);
    std::set<std::string> texts;
    for (int i = 0; i < 20; ++i) texts.insert(handToText(makeConcreteHand(groups, rng)));
    EXPECT_GT(texts.size(), 1u);

    std::mt19937 a(12345);
    std::mt19937 b(12345);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(makeConcreteHand(groups, a), makeConcreteHand(groups, b));
}

TEST(MakeConcreteHandTest, WrongClassesFallBackToTheDefaultHand) {
    const struct {
        const char* what;
        SuitGroups groups;
    } cases[] = {
        {"no groups", SuitGroups{}},
        {"five ranks", SuitGroups{{14, 13}, {12, 11, 10}}},
        {"seven ranks", SuitGroups{{14, 13, 12}, {11, 10, 9}, {8}}},
        {"seven parsed ranks", *parseSuitGroups("[AKQ][JT9]8")},
        {"five aces", SuitGroups{{14}, {14}, {14}, {14}, {14}, {13}}},
        {"five aces in groups", *parseSuitGroups("[AK][AQ][AJ]AA")},
    };
    std::mt19937 rng(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(handToText(makeConcreteHand(c.groups, rng)), "AsKhQdJcTs9h");
    }
    EXPECT_EQ(handToText(defaultHand()), "AsKhQdJcTs9h");
}

TEST(MakeConcreteHandTest, MoreThanFourGroupsRetryTheNextSuit) {
    // Group 4 repeats the ace of group 0, whose suit perm[0] it must not take; it gets perm[1].
    const SuitGroups groups{{14}, {13}, {12}, {11}, {14}, {10}};
    std::mt19937 rng(99);
    // Repeating the draw tests the rule under many suit permutations, since a single one could
    // satisfy it by chance.
    for (int i = 0; i < 50; ++i) {
        const Hand hand = makeConcreteHand(groups, rng);
        SCOPED_TRACE(handToText(hand));
        // Falling back to another suit must not disturb the order: the ranks still follow the
        // groups as listed.
        EXPECT_EQ(ranksText(std::array<Rank, 6>{hand[0].rank, hand[1].rank, hand[2].rank,
                                                hand[3].rank, hand[4].rank, hand[5].rank}),
                  "AKQJAT");
        const std::set<Suit> firstFour{hand[0].suit, hand[1].suit, hand[2].suit, hand[3].suit};
        EXPECT_EQ(firstFour.size(), 4u);
        // The second group holds only a king, so its suit is still free for the second ace.
        EXPECT_EQ(hand[4].suit, hand[1].suit);
        EXPECT_EQ(hand[5].suit, hand[1].suit);  // group 5 takes perm[5 mod 4] directly
    }
}

// Whichever suit the last group tries, that suit already holds an ace or a king, so neither of its
// cards is dealt. Unlike the wrong classes above, this class has six ranks and no rank more than
// four times, and the four cards already dealt are kept.
TEST(MakeConcreteHandTest, GroupWithoutAFreeSuitKeepsTheDefaultCardsBehindIt) {
    // The ace and the king hold all four suits between them before the last group {A, K}.
    const SuitGroups groups{{14}, {14}, {13}, {13}, {14, 13}};
    std::mt19937 rng(5);
    for (int i = 0; i < 50; ++i) {
        const Hand hand = makeConcreteHand(groups, rng);
        SCOPED_TRACE(handToText(hand));
        const std::string text = handToText(hand);
        // Each card prints as two characters, so offset 8 is where the fifth card begins. These
        // two are the last cards of the default hand.
        EXPECT_EQ(text.substr(8), "Ts9h");
        EXPECT_EQ(hand[0].rank, 14);
        EXPECT_EQ(hand[1].rank, 14);
        EXPECT_EQ(hand[2].rank, 13);
        EXPECT_EQ(hand[3].rank, 13);
        const std::set<Suit> suits{hand[0].suit, hand[1].suit, hand[2].suit, hand[3].suit};
        EXPECT_EQ(suits.size(), 4u);
    }
}

TEST(HandTextTest, BothWays) {
    const Hand hand{Card{13, Suit::Diamonds}, Card{14, Suit::Spades}, Card{13, Suit::Hearts},
                    Card{2, Suit::Clubs},     Card{14, Suit::Clubs},  Card{10, Suit::Spades}};
    EXPECT_EQ(handToText(hand), "KdAsKh2cAcTs");
    EXPECT_EQ(*handFromText("KdAsKh2cAcTs"), hand);

    const Card none{};
    const struct {
        const char* text;
        Hand hand;
    } cases[] = {
        {"", {none, none, none, none, none, none}},
        {"As", {Card{14, Suit::Spades}, none, none, none, none, none}},
        {"AsK", {Card{14, Suit::Spades}, none, none, none, none, none}},  // half a card ignored
        {"AxKS2C",
         {Card{14, Suit::Spades}, Card{13, Suit::Spades}, Card{2, Suit::Spades}, none, none, none}},
        {"AsKhQdJcTs9h8c7d", defaultHand()},  // at most six cards
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("text '") + c.text + "'");
        EXPECT_EQ(*handFromText(c.text), c.hand);
    }
    EXPECT_EQ(errorOf(handFromText("AsKhXdJcTs9h")), "Invalid rank character: X");
}

TEST(SortHandTest, RankDescendingThenSuitAscending) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"KdAsKh2cAcTs", "AsAcKhKdTs2c"}, {"2c2d2h2s3c3s", "3s3c2s2h2d2c"},
        {"AsKhQdJcTs9h", "AsKhQdJcTs9h"}, {"9h8c7d6s5h4c", "9h8c7d6s5h4c"},
        {"4c5h6s7d8c9h", "9h8c7d6s5h4c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(handToText(sortHand(*handFromText(c.in))), c.out);
    }
}

}  // namespace
}  // namespace rangedrill
