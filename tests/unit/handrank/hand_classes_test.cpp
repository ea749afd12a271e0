// The generator's hand classes against the concrete hands they stand for, and their notation
// against the trainer's own notation parsers.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "hand_classes.h"
#include "poker/cards.h"

namespace rangedrill::handrank {
namespace {

// These tests tie the enumerated classes, concrete six-card hands and the text notation together
// through one 64-bit key per class. The key packs a class's rank sets at 16 bits each, so four
// sets fit without loss, and the order of the sets counts. One test walks the whole deck to check
// the enumeration, one goes from notation to a dealt hand and back to the key, and one pins a few
// notations by hand.
std::uint64_t keyOf(const HandClass& hc) {
    std::uint64_t key = 0;
    for (std::uint16_t set : hc.suitRanks) key = (key << 16) | set;
    return key;
}

TEST(HandClasses, EveryConcreteHandFallsInExactlyOneClassAsOftenAsItsCombos) {
    const std::vector<HandClass> classes = enumerateClasses();
    ASSERT_EQ(classes.size(), static_cast<std::size_t>(classCount));
    std::vector<std::uint64_t> keys;
    keys.reserve(classes.size());
    std::uint64_t comboSum = 0;
    for (const HandClass& hc : classes) {
        keys.push_back(keyOf(hc));
        comboSum += hc.combos;
    }
    EXPECT_EQ(comboSum, totalCombos);
    std::vector<std::uint64_t> sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    // Equal keys sit side by side after sorting. They must be ruled out here, because the searches
    // below need one position per key.
    ASSERT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end())
        << "two classes with the same suit rank sets";

    // Walk all C(52,6) hands; count the hands that land in each class.
    std::vector<std::uint32_t> seen(classes.size(), 0);
    // Sorting loses the class order, so this maps a position in the sorted keys back to an index
    // in the classes. If keys[7] is the smallest, classAt[0] is 7.
    std::vector<std::uint32_t> classAt(sorted.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
        classAt[static_cast<std::size_t>(std::lower_bound(sorted.begin(), sorted.end(), keys[i]) -
                                         sorted.begin())] = static_cast<std::uint32_t>(i);
    std::array<CardIndex, 6> h{};
    std::uint64_t hands = 0;
    // Each card starts above the one before it, so a set of six cards is visited once and not in
    // all its orders. The last hand starts at card 46; from 47 on, the inner loops find no sixth
    // card.
    for (h[0] = 0; h[0] < 52; ++h[0])
        for (h[1] = static_cast<CardIndex>(h[0] + 1); h[1] < 52; ++h[1])
            for (h[2] = static_cast<CardIndex>(h[1] + 1); h[2] < 52; ++h[2])
                for (h[3] = static_cast<CardIndex>(h[2] + 1); h[3] < 52; ++h[3])
                    for (h[4] = static_cast<CardIndex>(h[3] + 1); h[4] < 52; ++h[4])
                        for (h[5] = static_cast<CardIndex>(h[4] + 1); h[5] < 52; ++h[5]) {
                            const std::uint64_t key = keyOf(classOfHand(h));
                            const auto it = std::lower_bound(sorted.begin(), sorted.end(), key);
                            // This must hold before the next line uses the position, since a
                            // missing key can give the end iterator.
                            ASSERT_TRUE(it != sorted.end() && *it == key);
                            ++seen[classAt[static_cast<std::size_t>(it - sorted.begin())]];
                            ++hands;
                        }
    EXPECT_EQ(hands, totalCombos);
    for (std::size_t i = 0; i < classes.size(); ++i)
        ASSERT_EQ(seen[i], classes[i].combos) << classNotation(classes[i]);
}

TEST(HandClasses, NotationIsUniqueAndTheParsersRebuildAHandOfTheClass) {
    const std::vector<HandClass> classes = enumerateClasses();
    std::unordered_set<std::string> notations;
    std::mt19937 rng(5);
    for (const HandClass& hc : classes) {
        const std::string text = classNotation(hc);
        ASSERT_TRUE(notations.insert(text).second) << "duplicate notation " << text;
        const SuitGroups groups = *parseSuitGroups(text);
        ASSERT_LE(groups.groupCount(), 4u) << text;
        const HandRanks ranks = *parseRanks(text);
        // Twice, with different suit permutations: the class must not depend on them.
        for (int round = 0; round < 2; ++round) {
            const Hand hand = makeConcreteHand(groups, rng);
            std::array<CardIndex, 6> cards{};
            for (std::size_t i = 0; i < 6; ++i) {
                // The hand must keep the card order of the notation. Below, cardOf takes a rank
                // index from 0, so the ace's 14 becomes 12.
                ASSERT_EQ(hand[i].rank, ranks[i]) << text;
                cards[i] = static_cast<CardIndex>(
                    cardOf(hand[i].rank - 2, static_cast<int>(hand[i].suit)));
            }
            std::array<CardIndex, 6> sortedCards = cards;
            // Sorting a copy brings a card dealt twice next to itself.
            std::sort(sortedCards.begin(), sortedCards.end());
            ASSERT_EQ(std::adjacent_find(sortedCards.begin(), sortedCards.end()), sortedCards.end())
                << text << " gave " << handToText(hand);
            ASSERT_EQ(keyOf(classOfHand(cards)), keyOf(hc)) << text << " gave " << handToText(hand);
        }
    }
}

TEST(HandClasses, NotationFollowsTheDocumentedOrder) {
    // Canonical forms of hands given in arbitrary card order and suits.
    struct Case {
        const char* hand;
        const char* notation;
    };
    // In the third case K and 9 share hearts and Q and 5 share spades, giving [K9][Q5]; the lone J
    // and 3 follow without brackets.
    const Case cases[] = {
        {"9sTsJsQsKsAs", "[AKQJT9]"},   {"2c2dAhKhAsKs", "[AK][AK]22"},
        {"3d9hJcKhQs5s", "[K9][Q5]J3"}, {"JhAdTcKd9sQd", "[AKQ]JT9"},
        {"2s3s7s2h2d2c", "[732]222"},   {"AsAhAdAcKsKh", "[AK][AK]AA"},
    };
    for (const Case& c : cases) {
        const Hand hand = *handFromText(c.hand);
        std::array<CardIndex, 6> cards{};
        for (std::size_t i = 0; i < 6; ++i)
            cards[i] =
                static_cast<CardIndex>(cardOf(hand[i].rank - 2, static_cast<int>(hand[i].suit)));
        EXPECT_EQ(classNotation(classOfHand(cards)), c.notation) << c.hand;
    }
}

}  // namespace
}  // namespace rangedrill::handrank
