#pragma once

// Cards, ranks, suits and the hand-class notation of six-card hands.
//
// A hand class is written as six rank characters; ranks inside square brackets share one suit
// ("[AK]Q[J5]T9"). A concrete hand is six real cards, written as twelve characters
// ("AsKhQdJcTs9h").

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <span>
#include <string>
#include <string_view>

#include "system/result.h"

namespace rangedrill {

// Rank value 2..14 (10 = T, 11 = J, 12 = Q, 13 = K, 14 = A). Other values are invalid and print
// "?".
using Rank = std::uint8_t;

inline constexpr Rank minRank = 2;
inline constexpr Rank maxRank = 14;

// The rank characters in ascending rank order; only upper-case letters are ranks.
inline constexpr std::string_view rankChars = "23456789TJQKA";

// Suit codes 0..3; the suit characters in code order are "shdc".
enum class Suit : std::uint8_t { Spades = 0, Hearts = 1, Diamonds = 2, Clubs = 3 };

inline constexpr std::size_t suitCount = 4;
inline constexpr std::string_view suitChars = "shdc";
static_assert(suitChars.size() == suitCount);

// Two bytes, rank then suit. A card that was never set is all zero bytes.
struct Card {
    Rank rank = 0;
    Suit suit = Suit::Spades;

    friend constexpr bool operator==(const Card&, const Card&) = default;
};

inline constexpr std::size_t handSize = 6;

// Six cards in dealing order, or in display order once sorted.
using Hand = std::array<Card, handSize>;

// The six ranks of a hand class in notation order (brackets skipped).
using HandRanks = std::array<Rank, handSize>;

class SuitGroups;
Result<SuitGroups> parseSuitGroups(std::string_view notation);

// The suit groups of a hand-class notation, in notation order: a bracketed part is one group (its
// ranks share a suit), every rank outside brackets is a group of its own.
//
// Stored flat in fixed arrays (no heap), since the rank table holds one per hand class: the
// ranks in notation order and the end offset of each group. Ranks beyond `capacity` are not
// stored but still counted by rankCount(), so an over-long notation is recognised as such.
class SuitGroups {
  public:
    static constexpr std::size_t capacity = handSize;

    // Iterates the stored groups, each as a span of its ranks.
    class Iterator {
      public:
        using value_type = std::span<const Rank>;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const SuitGroups* groups, std::size_t index) : groups_(groups), index_(index) {}
        std::span<const Rank> operator*() const { return groups_->group(index_); }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator old = *this;
            ++index_;
            return old;
        }
        friend bool operator==(const Iterator&, const Iterator&) = default;

      private:
        const SuitGroups* groups_ = nullptr;
        std::size_t index_ = 0;
    };

    SuitGroups() = default;
    // Builds the groups in the given order (for fixtures and callers that know the groups).
    SuitGroups(std::initializer_list<std::initializer_list<Rank>> groups);
    // The groups of a six-rank class given flat, as a parser finds them: the ranks in notation
    // order and, for each of the first `groupCount` groups, the offset just past its last rank.
    // The offsets must rise strictly to 6 and the entries past `groupCount` must be 0; the result
    // then equals adding the groups one by one.
    SuitGroups(const HandRanks& ranks, const std::array<std::uint8_t, capacity>& groupEnds,
               std::size_t groupCount)
        : ranks_(ranks),
          groupEnd_(groupEnds),
          groupCount_(static_cast<std::uint8_t>(groupCount)),
          totalRanks_(static_cast<std::uint8_t>(handSize)) {}

    // Appends one group. An empty group is ignored. A group that no longer fits into the stored
    // ranks is counted in rankCount() but not stored.
    void addGroup(std::span<const Rank> ranks);
    void addGroup(std::initializer_list<Rank> ranks) {
        addGroup(std::span<const Rank>(ranks.begin(), ranks.size()));
    }

    // Number of stored groups.
    std::size_t groupCount() const { return groupCount_; }
    // Ranks of stored group i (i < groupCount()).
    std::span<const Rank> group(std::size_t i) const;
    // Total number of ranks added, stored or not (saturates at 255).
    std::size_t rankCount() const { return totalRanks_; }
    // True when ranks were added beyond `capacity`, so some groups are missing.
    bool overflowed() const { return totalRanks_ > storedRanks(); }
    bool empty() const { return totalRanks_ == 0; }

    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, groupCount_); }

    friend bool operator==(const SuitGroups&, const SuitGroups&) = default;

  private:
    // The parser counts the ranks of an over-long notation without storing them.
    friend Result<SuitGroups> parseSuitGroups(std::string_view notation);

    std::size_t storedRanks() const { return groupCount_ == 0 ? 0 : groupEnd_[groupCount_ - 1]; }

    std::array<Rank, capacity> ranks_{};
    std::array<std::uint8_t, capacity> groupEnd_{};
    std::uint8_t groupCount_ = 0;
    std::uint8_t totalRanks_ = 0;
};

// Called for every group of about a million rows at load time, so it is inline.
inline void SuitGroups::addGroup(std::span<const Rank> ranks) {
    if (ranks.empty()) return;
    // Count past the capacity so that an over-long notation still reports its true size; the
    // count saturates rather than wrapping back into the valid range.
    const std::size_t total = std::min<std::size_t>(std::size_t{totalRanks_} + ranks.size(), 255);
    const std::size_t stored = storedRanks();
    const bool fits = totalRanks_ == stored && stored + ranks.size() <= capacity;
    totalRanks_ = static_cast<std::uint8_t>(total);
    if (!fits) return;
    std::copy(ranks.begin(), ranks.end(), ranks_.begin() + static_cast<std::ptrdiff_t>(stored));
    groupEnd_[groupCount_] = static_cast<std::uint8_t>(stored + ranks.size());
    ++groupCount_;
}

// Rank of a rank character "2".."9", "T", "J", "Q", "K", "A".
// Fails with "Invalid rank character: <c>" for any other character.
Result<Rank> rankFromChar(char c);

// Rank character of a rank; '?' for a value outside 2..14.
char rankToChar(Rank rank);

// One-character text of a rank ("2".."9", "T", "J", "Q", "K", "A"); "?" for any other value.
std::string rankName(Rank rank);

// Suit character as text: "s", "h", "d", "c"; "?" for a code outside 0..3.
std::string suitName(Suit suit);

// Suit character of a suit: 's', 'h', 'd', 'c'; '?' for a code outside 0..3.
char suitToChar(Suit suit);

// Suit of a suit character: 'c' clubs, 'd' diamonds, 'h' hearts, every other character spades.
Suit suitFromChar(char c);

// Two-character card text, rank character then suit character ("As").
std::string cardToText(Card card);

// Image file of a card relative to the asset folder: "cards/As.png".
std::string cardImageName(Card card);

// The six ranks of a hand-class notation, in order, brackets skipped.
// Fails with "Too many rank chars in notation: <notation>" on a seventh rank (before converting
// it), with rankFromChar's text for a non-rank character, and with "Expected 6 rank chars, got
// <n> in notation: <notation>" for fewer than six.
Result<HandRanks> parseRanks(std::string_view notation);

// The suit groups of a notation. Brackets do not nest: a "[" flushes pending ranks as single
// groups; "]" with nothing pending emits nothing. Fails with rankFromChar's text for a non-rank
// character.
Result<SuitGroups> parseSuitGroups(std::string_view notation);

// As Kh Qd Jc Ts 9h: what a hand class that cannot be made concrete turns into.
constexpr Hand defaultHand() {
    return Hand{Card{14, Suit::Spades}, Card{13, Suit::Hearts}, Card{12, Suit::Diamonds},
                Card{11, Suit::Clubs},  Card{10, Suit::Spades}, Card{9, Suit::Hearts}};
}

// Six cards of the class in notation order, each group in its own suit chosen through a random
// permutation of the suits drawn from `rng`. Never fails: a class without exactly six ranks or
// with a rank more than four times gives defaultHand(); a group that finds no free suit leaves
// the default hand's cards in the positions not yet built.
Hand makeConcreteHand(const SuitGroups& groups, std::mt19937& rng);

// Twelve-character hand text: each card's rank character and suit character.
std::string handToText(const Hand& hand);

// Reads two characters per card while a full pair is present, at most six cards; cards not in
// the text stay zero. Fails with rankFromChar's text for a bad rank character.
Result<Hand> handFromText(std::string_view text);

// True for exactly twelve characters that name six different cards (rank and suit characters
// as in handToText): the only hand text that may be shown or dealt.
bool isSixCardText(std::string_view text);

// The same cards in display order: rank descending, equal ranks by suit code ascending.
Hand sortHand(const Hand& hand);

}  // namespace rangedrill
