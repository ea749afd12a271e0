/*
 * Answers a typed six-card hand with its row in the hand ranking, its equity and a strategy
 * verdict for the scenarios of a game mode. HandLookup::lookUp parses the text, reduces the cards
 * to a key that ignores which suit is which, and finds the row through HandClassIndex. The row
 * number then selects the value in EquityTable, and the row's percentile drives
 * spotVerdictsForMode. attach must come before a lookup can succeed; the index and the equity file
 * are prepared at the first lookup that needs them. The index points into the attached table, so
 * that table must stay alive and unchanged.
 */
#include "poker/hand_lookup.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "system/file_view.h"

namespace rangedrill {
namespace {

// One bit per rank, deuce at bit 0 and ace at bit 12. Four such sets take 52 bits and so fit one
// 64-bit key.
constexpr int rankBits = 13;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n';
}

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A character as the error line quotes it: printable ASCII as itself, anything else as a code.
std::string quoted(char c) {
    char buf[16];
    // Without the cast, a byte from 0x80 up could be negative where char is signed and would print
    // with leading FF digits.
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x21 && u < 0x7f) {
        std::snprintf(buf, sizeof buf, "'%c'", c);
    } else {
        std::snprintf(buf, sizeof buf, "byte 0x%02X", u);
    }
    return buf;
}

// Group order of the data file: larger suit sets first, equal sizes by their highest differing
// rank, which for sets of equal size is the order of the masks as integers.
bool groupBefore(std::uint16_t a, std::uint16_t b) {
    // Size decides first, so {A,K} comes before {Q}. At equal size the mask decides: {A,5} is
    // 0x1008 and comes before {K,Q}, 0x0C00.
    const int pa = std::popcount(a);
    const int pb = std::popcount(b);
    return pa != pb ? pa > pb : a > b;
}

// Sorting the sets before packing makes the key independent of the actual suits: swapping all
// spades and hearts of a hand gives the same key. The first set in group order lands in the lowest
// 13 bits. A key is 0 only when all four sets are empty.
std::uint64_t packKey(std::array<std::uint16_t, suitCount> sets) {
    // Four values: a sorting network instead of the general sort.
    auto order = [&](std::size_t i, std::size_t j) {
        if (groupBefore(sets[j], sets[i])) std::swap(sets[i], sets[j]);
    };
    order(0, 1);
    order(2, 3);
    order(0, 2);
    order(1, 3);
    order(1, 2);
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < suitCount; ++i) key |= std::uint64_t{sets[i]} << (rankBits * i);
    return key;
}

std::array<std::uint16_t, suitCount> suitSets(const Hand& cards) {
    std::array<std::uint16_t, suitCount> sets{};
    for (const Card& c : cards) {
        const auto s = static_cast<std::size_t>(c.suit);
        // Skips unset or invalid cards; rank 0 would otherwise shift by a negative amount.
        if (s < suitCount && c.rank >= minRank && c.rank <= maxRank) {
            sets[s] = static_cast<std::uint16_t>(sets[s] | (1u << (c.rank - minRank)));
        }
    }
    return sets;
}

// Multiplicative hashing: the top bits of the product.
std::size_t slotOf(std::uint64_t key, int bits) {
    // `bits` must be at least 1, because a shift by 64 is undefined. The smallest index has 16
    // slots, which gives 4.
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - bits));
}

int bitsFor(std::uint64_t mask) {
    // The mask is a power of two less one, so its set bits count the index bits: 15 gives 4.
    return std::popcount(mask);
}

}  // namespace

// Blanks go first, so "AsKh", "As, Kh" and "A s K h" read alike, and the rest is taken in pairs.
// Character errors are reported before a wrong card count, and the check for repeated cards comes
// last. Card numbers in the messages start at 1.
Result<Hand> parseCardsEntry(std::string_view text) {
    std::string chars;
    chars.reserve(text.size());
    for (char c : text) {
        if (!isBlank(c)) chars.push_back(c);
    }
    if (chars.empty()) {
        return failure("Type six cards, for example As Kh Qd Jc Ts 9h");
    }
    std::vector<Card> cards;
    for (std::size_t i = 0; i < chars.size(); i += 2) {
        const int number = static_cast<int>(i / 2) + 1;
        const char r = upper(chars[i]);
        char buf[160];
        if (rankChars.find(r) == std::string_view::npos) {
            if (r == '1' && i + 1 < chars.size() && chars[i + 1] == '0') {
                std::snprintf(buf, sizeof buf, "Card %d: a ten is written T (Ts, not 10s)", number);
            } else {
                std::snprintf(buf, sizeof buf,
                              "Card %d: %s is not a rank (ranks are 2-9, T, J, Q, K, A)", number,
                              quoted(chars[i]).c_str());
            }
            return failure(buf);
        }
        // An odd number of characters leaves a last rank without a suit; this check also keeps the
        // read of chars[i + 1] in range.
        if (i + 1 >= chars.size()) {
            std::snprintf(buf, sizeof buf, "Card %d (%c) has no suit (suits are s, h, d, c)",
                          number, r);
            return failure(buf);
        }
        const char s = lower(chars[i + 1]);
        const std::size_t suit = suitChars.find(s);
        if (suit == std::string_view::npos) {
            std::snprintf(buf, sizeof buf, "Card %d (%c?): %s is not a suit (suits are s, h, d, c)",
                          number, r, quoted(chars[i + 1]).c_str());
            return failure(buf);
        }
        // The rank was found in rankChars above, so rankFromChar cannot fail here. The index in
        // suitChars is the suit code itself.
        cards.push_back(Card{*rankFromChar(r), static_cast<Suit>(suit)});
    }
    if (cards.size() != handSize) {
        return failure(std::to_string(cards.size()) + (cards.size() == 1 ? " card" : " cards") +
                       " entered: a hand holds six");
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (cards[i] == cards[j]) {
                return failure("Card " + std::to_string(i + 1) + " (" + cardToText(cards[i]) +
                               ") repeats card " + std::to_string(j + 1));
            }
        }
    }
    Hand hand{};
    std::copy(cards.begin(), cards.end(), hand.begin());
    return hand;
}

// Writes the suit sets in group order, ranks descending, with brackets around sets of two or more.
// AsKhQdJcTs9h has spades AT, hearts K9, diamonds Q and clubs J, and becomes "[AT][K9]QJ".
std::string classNotationOf(const Hand& cards) {
    std::array<std::uint16_t, suitCount> sets = suitSets(cards);
    std::sort(sets.begin(), sets.end(), groupBefore);
    std::string text;
    text.reserve(14);
    for (std::uint16_t set : sets) {
        if (set == 0) continue;
        const bool bracket = std::popcount(set) > 1;
        if (bracket) text += '[';
        for (int r = rankBits - 1; r >= 0; --r) {
            if (set & (1u << r)) text += rankChars[static_cast<std::size_t>(r)];
        }
        if (bracket) text += ']';
    }
    return text;
}

// Stricter than parseCardsEntry: blanks, lower-case ranks and upper-case suits are refused, and a
// failure carries no message.
std::optional<std::string> classNotationOfText(std::string_view handText) {
    if (handText.size() != handSize * 2) return std::nullopt;
    Hand cards{};
    for (std::size_t i = 0; i < handSize; ++i) {
        const char r = handText[2 * i];
        const std::size_t suit = suitChars.find(handText[2 * i + 1]);
        if (rankChars.find(r) == std::string_view::npos || suit == std::string_view::npos) {
            return std::nullopt;
        }
        cards[i] = Card{*rankFromChar(r), static_cast<Suit>(suit)};
        for (std::size_t j = 0; j < i; ++j) {
            if (cards[j] == cards[i]) return std::nullopt;
        }
    }
    return classNotationOf(cards);
}

std::uint64_t classKeyOf(const Hand& cards) {
    return packKey(suitSets(cards));
}

// Must agree with the key made from real cards, or lookups would miss their rows. Each group fills
// a set of its own and packKey sorts them, so the group order in the notation does not matter. The
// result 0 marks groups that cannot be six cards in four suits, such as five separate groups.
std::uint64_t classKeyOf(const SuitGroups& groups) {
    if (groups.overflowed() || groups.rankCount() != handSize || groups.groupCount() > suitCount) {
        return 0;
    }
    std::array<std::uint16_t, suitCount> sets{};
    std::size_t g = 0;
    for (std::span<const Rank> group : groups) {
        for (Rank r : group) {
            if (r < minRank || r > maxRank) return 0;
            const auto bit = static_cast<std::uint16_t>(1u << (r - minRank));
            if (sets[g] & bit) return 0;  // a suit holds a rank once
            sets[g] = static_cast<std::uint16_t>(sets[g] | bit);
        }
        ++g;
    }
    return packKey(sets);
}

void HandClassIndex::build(const HandRankTable& table) {
    table_ = &table;
    // The size is a power of two, so `& mask_` can wrap a probe, and at least twice table.count():
    // a count of 1,000,000 gives 2,097,152 slots. Probing stops at an empty slot, so the index
    // must not fill up.
    std::size_t size = 16;
    while (size < table.count() * 2) size *= 2;
    slots_.assign(size, 0);
    mask_ = size - 1;
    const int bits = bitsFor(mask_);
    const auto& entries = table.entries();
    keys_.resize(entries.size());
    for (std::size_t row = 0; row < entries.size(); ++row) {
        keys_[row] = classKeyOf(entries[row].suitGroups);
    }
    for (std::size_t row = 0; row < entries.size(); ++row) {
        const std::uint64_t key = keys_[row];
        // A row without a valid key stays out of the index and cannot be found.
        if (key == 0) continue;
        for (std::size_t s = slotOf(key, bits);; s = (s + 1) & mask_) {
            const std::uint32_t held = slots_[s];
            if (held == 0) {
                // Slots hold the row number plus one, because 0 means empty.
                slots_[s] = static_cast<std::uint32_t>(row + 1);
                break;
            }
            if (keys_[held - 1] == key) break;  // the first row stays
        }
    }
}

// Follows the same probe sequence as build, so an empty slot proves that the class is absent. The
// result points into the table's own entries, and is null before build has run.
const HandClassEntry* HandClassIndex::find(const Hand& cards) const {
    if (table_ == nullptr || slots_.empty()) return nullptr;
    const std::uint64_t key = classKeyOf(cards);
    const auto& entries = table_->entries();
    for (std::size_t s = slotOf(key, bitsFor(mask_));; s = (s + 1) & mask_) {
        const std::uint32_t held = slots_[s];
        if (held == 0) return nullptr;
        if (keys_[held - 1] == key) return &entries[held - 1];
    }
}

std::size_t HandClassIndex::rowOf(const HandClassEntry& entry) const {
    // Valid only for an entry of the indexed table, such as one returned by find; for other
    // objects the pointer difference is undefined.
    return static_cast<std::size_t>(&entry - table_->entries().data());
}

bool EquityTable::load(const std::string& path, const HandRankTable& table) {
    equity_.clear();
    constexpr std::size_t maxBytes = std::size_t{512} << 20;
    FileView view = FileView::open(path, 1, maxBytes);
    if (view.status() != FileView::Status::Ok) {
        reason_ = view.status() == FileView::Status::CannotOpen
                      ? "no equity file beside the data file"
                      : "the equity file cannot be read";
        return false;
    }
    return loadFromText(view.text(), table);
}

// Expects one line per table row, in row order: notation, tab, value. The values replace the table
// only after the whole text has passed, so a failure leaves no equities at all rather than a
// partial set.
bool EquityTable::loadFromText(std::string_view text, const HandRankTable& table) {
    equity_.clear();
    std::vector<float> values;
    values.reserve(table.count());
    const auto& entries = table.entries();
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        const std::size_t row = values.size();
        const std::size_t tab = line.find('\t');
        float value = 0.0f;
        // The row bound is tested before entries[row] is read, so surplus lines fail here instead
        // of reading past the end.
        bool ok = tab != std::string_view::npos && row < entries.size() &&
                  line.substr(0, tab) == entries[row].notation;
        if (ok) {
            const char* first = line.data() + tab + 1;
            const char* last = line.data() + line.size();
            const auto parsed = std::from_chars(first, last, value);
            // The range test also rejects a parsed NaN, since its comparisons are false.
            ok = parsed.ec == std::errc() && value >= 0.0f && value <= 100.0f;
        }
        if (!ok) {
            reason_ = "the equity file does not match the data file (line " +
                      std::to_string(row + 1) + ")";
            return false;
        }
        values.push_back(value);
    }
    // Catches a file that ends early, which the checks on single lines cannot notice.
    if (values.size() != entries.size() || values.empty()) {
        reason_ = "the equity file does not match the data file (" + std::to_string(values.size()) +
                  " of " + std::to_string(entries.size()) + " rows)";
        return false;
    }
    equity_ = std::move(values);
    reason_.clear();
    return true;
}

std::optional<float> EquityTable::equityOfRow(std::size_t row) const {
    // With no equity file loaded every row lands here, so a lookup still succeeds without an
    // equity.
    if (row >= equity_.size()) return std::nullopt;
    return equity_[row];
}

std::string equityPathFor(const std::string& dataFile) {
    constexpr std::string_view enc = ".enc";
    // "handranks.enc" becomes "handranks.equity"; a name with another ending keeps it, as in
    // "ranks.txt.equity".
    if (dataFile.size() > enc.size() && dataFile.ends_with(enc)) {
        return dataFile.substr(0, dataFile.size() - enc.size()) + ".equity";
    }
    return dataFile + ".equity";
}

// Finds the band holding the percentile, then the nearer of its two boundaries. With 3-Bet 0..5,
// Call 5..20 and Fold, percentile 8 lies in Call, 12 from the upper bound and 3 from the lower, so
// the threshold is 5 and the other side is 3-Bet.
SpotVerdict spotVerdict(const ScenarioDef& scenario, float percentile, bool isAAA) {
    SpotVerdict v;
    v.scenarioId = static_cast<int>(scenario.id);
    v.action = recommendedAction(scenario, percentile, isAAA);
    v.mixedZone = inMixedZone(scenario, percentile);
    const ZoneList zones = strategyZones(scenario, isAAA);
    if (zones.count == 0) return v;
    // A percentile equal to an upper bound stays in the stronger band, and the last band takes
    // whatever is left.
    std::size_t i = 0;
    while (i + 1 < zones.count && percentile > zones.zones[i].upper) ++i;
    const Zone& z = zones.zones[i];
    v.zone = z.kind;
    bool haveBound = false;
    if (i + 1 < zones.count) {
        v.threshold = z.upper;
        v.otherSide = zones.zones[i + 1].kind;
        v.distance = std::fabs(percentile - z.upper);
        haveBound = true;
    }
    if (i > 0) {
        const float below = std::fabs(percentile - z.lower);
        // The comparison is strict, so the upper bound wins when both are equally far.
        if (!haveBound || below < v.distance) {
            v.threshold = z.lower;
            v.thresholdAbove = false;
            v.otherSide = zones.zones[i - 1].kind;
            v.distance = below;
        }
    }
    return v;
}

// Collects the verdicts by scenario type; groups appear in the order in which scenariosForMode
// first names their type.
std::vector<SpotGroup> spotVerdictsForMode(GameMode mode, StackDepth depth, float percentile,
                                           bool isAAA) {
    std::vector<SpotGroup> groups;
    for (int id : scenariosForMode(mode, depth)) {
        const ScenarioDef& s = scenario(id);
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const SpotGroup& g) { return g.type == s.type; });
        if (group == groups.end()) {
            groups.push_back(SpotGroup{s.type, {}});
            // push_back may reallocate and invalidate the iterator, so it is taken again from the
            // new end.
            group = groups.end() - 1;
        }
        group->spots.push_back(spotVerdict(s, percentile, isAAA));
    }
    return groups;
}

void HandLookup::attach(const HandRankTable& table, std::string equityPath) {
    table_ = &table;
    equityPath_ = std::move(equityPath);
    // Makes the next prepare rebuild the index and reread the equities for the new table.
    prepared_ = false;
}

void HandLookup::prepare() {
    if (prepared_ || table_ == nullptr) return;
    // Set before the work, so a missing equity file is not tried again at each lookup; attach
    // allows a new attempt.
    prepared_ = true;
    index_.build(*table_);
    equity_.load(equityPath_, *table_);
}

LookupResult HandLookup::lookUp(std::string_view text, GameMode mode, StackDepth depth) {
    LookupResult r;
    const Result<Hand> entry = parseCardsEntry(text);
    if (!entry) {
        r.error = entry.error();
        return r;
    }
    r.cards = *entry;
    // Filled in before the table is consulted, so later errors still come with the cards and their
    // class.
    r.notation = classNotationOf(*entry);
    if (table_ == nullptr) {
        r.error = "The hand ranking is not loaded";
        return r;
    }
    prepare();
    const HandClassEntry* row = index_.find(*entry);
    if (row == nullptr) {
        r.error = "The data file has no row for the class " + r.notation;
        return r;
    }
    r.ok = true;
    // The row's own spelling replaces the computed one, because the key match ignores the order of
    // the groups.
    r.notation = row->notation;
    r.percentile = row->percentile;
    r.combos = row->combos;
    r.isAAA = isThreeAces(row->notation);
    r.equity = equity_.equityOfRow(index_.rowOf(*row));
    r.groups = spotVerdictsForMode(mode, depth, r.percentile, r.isAAA);
    return r;
}

}  // namespace rangedrill
