/*
 * Converts ranks, suits and cards to and from text, and turns hand-class notation into suit groups
 * and those into six concrete cards. parseSuitGroups records which ranks share a suit;
 * makeConcreteHand then deals the groups suits from a shuffled order. Parsers report a bad rank
 * through Result, while the conversions back to text print '?' for an invalid value. Hand text has
 * two readers: handFromText tolerates short text and unknown suit characters, and isSixCardText
 * accepts nothing but six different, fully written cards.
 */
#include "poker/cards.h"

#include <algorithm>
#include <utility>

namespace rangedrill {

SuitGroups::SuitGroups(std::initializer_list<std::initializer_list<Rank>> groups) {
    for (const auto& g : groups) addGroup(g);
}

std::span<const Rank> SuitGroups::group(std::size_t i) const {
    if (i >= groupCount_) return {};
    // Group i starts where group i - 1 ends: for "[AK]Q" the ends are 2 and 3, so group 1 covers
    // index 2 alone.
    const std::size_t from = i == 0 ? 0 : groupEnd_[i - 1];
    return std::span<const Rank>(ranks_.data() + from, groupEnd_[i] - from);
}

Result<Rank> rankFromChar(char c) {
    const std::size_t pos = rankChars.find(c);
    if (pos == std::string_view::npos) return failure(std::string("Invalid rank character: ") + c);
    // The position in rankChars is the rank less 2: 'T' sits at index 8 and gives 10.
    return static_cast<Rank>(minRank + pos);
}

char rankToChar(Rank rank) {
    // An unset card has rank 0, and 0 - 2 would index outside rankChars.
    if (rank < minRank || rank > maxRank) return '?';
    return rankChars[rank - minRank];
}

std::string rankName(Rank rank) {
    return std::string(1, rankToChar(rank));
}

char suitToChar(Suit suit) {
    const auto code = static_cast<std::size_t>(suit);
    return code < suitCount ? suitChars[code] : '?';
}

std::string suitName(Suit suit) {
    return std::string(1, suitToChar(suit));
}

Suit suitFromChar(char c) {
    switch (c) {
        case 'c':
            return Suit::Clubs;
        case 'd':
            return Suit::Diamonds;
        case 'h':
            return Suit::Hearts;
        default:
            return Suit::Spades;
    }
}

std::string cardToText(Card card) {
    return {rankToChar(card.rank), suitToChar(card.suit)};
}

std::string cardImageName(Card card) {
    return "cards/" + cardToText(card) + ".png";
}

Result<HandRanks> parseRanks(std::string_view notation) {
    HandRanks ranks{};
    std::size_t count = 0;
    for (const char c : notation) {
        if (c == '[' || c == ']') continue;
        // Checked before converting, so a seventh character reports the count, not its kind.
        if (count == handSize)
            return failure("Too many rank chars in notation: " + std::string(notation));
        const Result<Rank> rank = rankFromChar(c);
        if (!rank) return failure(rank.error());
        ranks[count++] = *rank;
    }
    if (count != handSize) {
        return failure("Expected 6 rank chars, got " + std::to_string(count) +
                       " in notation: " + std::string(notation));
    }
    return ranks;
}

// Ranks wait in `pending` until a bracket shows whether they share a suit. In "[AK]Q[J5]T9" the
// first "]" emits the group AK, the second "[" emits Q alone, the second "]" emits J5, and the
// flush after the loop emits T and 9. An unclosed "[AK" therefore ends as two single groups.
Result<SuitGroups> parseSuitGroups(std::string_view notation) {
    SuitGroups groups;
    // Only the first `capacity` ranks can be stored. Past that the notation is too long for a
    // hand class: the remaining characters are still validated and counted, and only groups lying
    // wholly within the first `capacity` ranks are kept.
    std::array<Rank, SuitGroups::capacity> pending{};
    std::size_t pendingCount = 0;
    bool pendingTruncated = false;
    std::size_t seen = 0;
    const auto flushSingles = [&] {
        for (std::size_t i = 0; i < pendingCount; ++i) groups.addGroup({pending[i]});
        pendingCount = 0;
        pendingTruncated = false;
    };
    for (const char c : notation) {
        if (c == '[') {
            flushSingles();
        } else if (c == ']') {
            if (pendingCount > 0 && !pendingTruncated) {
                groups.addGroup(std::span<const Rank>(pending.data(), pendingCount));
            }
            pendingCount = 0;
            pendingTruncated = false;
        } else {
            const Result<Rank> rank = rankFromChar(c);
            if (!rank) return failure(rank.error());
            // `seen` counts across the whole notation, so at most six ranks are ever written and
            // pendingCount stays inside the array.
            if (++seen <= SuitGroups::capacity) {
                pending[pendingCount++] = *rank;
            } else {
                pendingTruncated = true;
            }
        }
    }
    flushSingles();
    // addGroup counted just the ranks handed to it, so the true total is written over its count.
    // "AKQJ[T98]" stores four ranks, drops the cut bracket and reports 7, which makes overflowed()
    // true.
    groups.totalRanks_ = static_cast<std::uint8_t>(std::min<std::size_t>(seen, 255));
    return groups;
}

Hand makeConcreteHand(const SuitGroups& groups, std::mt19937& rng) {
    const Hand fallback = defaultHand();
    if (groups.groupCount() == 0 || groups.overflowed() || groups.rankCount() != handSize) {
        return fallback;
    }

    std::array<std::uint8_t, 256> rankCount{};
    for (const auto group : groups) {
        for (const Rank r : group) {
            if (++rankCount[r] > suitCount) return fallback;
        }
    }

    // Forward Fisher-Yates: for i = 1..3 swap position i with a uniform j in 0..i.
    std::array<std::uint8_t, suitCount> perm{0, 1, 2, 3};
    for (std::size_t i = 1; i < suitCount; ++i) {
        std::uniform_int_distribution<std::size_t> pick(0, i);
        std::swap(perm[i], perm[pick(rng)]);
    }

    // Bit s of suitsHeld[r] is set once rank r has been given suit s.
    std::array<std::uint8_t, 256> suitsHeld{};
    Hand hand = fallback;
    std::size_t built = 0;
    std::size_t g = 0;
    for (const auto group : groups) {
        int chosen = -1;
        // Group g tries perm[g % 4] first and moves on while that suit already holds one of its
        // ranks. With "AAKK[AK]" the four single cards use up all four suits, so [AK] finds none
        // and the last two positions keep the default Ts 9h.
        for (std::size_t attempt = 0; attempt < suitCount && chosen < 0; ++attempt) {
            const std::uint8_t suit = perm[(g + attempt) % suitCount];
            const bool taken = std::any_of(group.begin(), group.end(), [&](Rank r) {
                return (suitsHeld[r] & (1u << suit)) != 0;
            });
            if (!taken) chosen = suit;
        }
        if (chosen < 0) return hand;  // the positions not built keep the default hand's cards
        for (const Rank r : group) {
            if (built < handSize) hand[built++] = Card{r, static_cast<Suit>(chosen)};
            suitsHeld[r] = static_cast<std::uint8_t>(suitsHeld[r] | (1u << chosen));
        }
        ++g;
    }
    return hand;
}

std::string handToText(const Hand& hand) {
    std::string text;
    text.reserve(2 * handSize);
    for (const Card& card : hand) {
        text += rankToChar(card.rank);
        text += suitToChar(card.suit);
    }
    return text;
}

Result<Hand> handFromText(std::string_view text) {
    Hand hand{};
    // A trailing half card is ignored: "AsKhQ" has five characters, so the loop stops after two
    // cards.
    for (std::size_t i = 0; i < handSize && 2 * i + 1 < text.size(); ++i) {
        const Result<Rank> rank = rankFromChar(text[2 * i]);
        if (!rank) return failure(rank.error());
        hand[i] = Card{*rank, suitFromChar(text[2 * i + 1])};
    }
    return hand;
}

Hand sortHand(const Hand& hand) {
    Hand sorted = hand;
    // Two cards compare equal only when they are identical, so the result does not depend on
    // std::sort being unstable.
    std::sort(sorted.begin(), sorted.end(), [](const Card& a, const Card& b) {
        if (a.rank != b.rank) return a.rank > b.rank;
        return a.suit < b.suit;
    });
    return sorted;
}

bool isSixCardText(std::string_view text) {
    if (text.size() != 2 * handSize) return false;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        if (rankChars.find(text[i]) == std::string_view::npos) return false;
        if (suitChars.find(text[i + 1]) == std::string_view::npos) return false;
        // Compares the card with every earlier one, since a repeated card cannot be dealt.
        for (std::size_t j = 0; j < i; j += 2) {
            if (text[j] == text[i] && text[j + 1] == text[i + 1]) return false;
        }
    }
    return true;
}

}  // namespace rangedrill
