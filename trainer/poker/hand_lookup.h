#pragma once

// Where a six-card hand stands: the cards a user types, the class they belong to (in the data
// file's notation), its row of the hand-rank table, its equity from the equity side file, and for
// every spot of a mode the correct answer and the hand's distance from the nearest threshold.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "poker/cards.h"
#include "poker/grading.h"
#include "poker/hand_rank_table.h"
#include "poker/scenarios.h"

namespace rangedrill {

// Six cards typed by the user: rank then suit per card ("As Kh qd JC ts 9h"), in any order.
// Spaces, tabs and commas between or inside the cards are ignored; ranks may be lower case and
// suits upper case. A failure is one line naming the card and the rule it breaks.
Result<Hand> parseCardsEntry(std::string_view text);

// The class of six distinct cards in the data file's notation: each suit's ranks high to low,
// the suits ordered by size, largest first, equal sizes by their ranks from the highest down;
// a suit holding two or more ranks in brackets ("[AK][AK]22", "[K9][Q5][J3]").
std::string classNotationOf(const Hand& cards);

// The class of a twelve-character hand text (as the history stores it), or empty when the text
// is not six distinct valid cards.
std::optional<std::string> classNotationOfText(std::string_view handText);

// The class as one number: the four suit rank masks in canonical order, 13 bits each. Equal for
// every hand of a class and different between classes.
std::uint64_t classKeyOf(const Hand& cards);
// The same number from a class's suit groups; 0 when they do not hold six ranks in at most four
// groups, each rank once per group.
std::uint64_t classKeyOf(const SuitGroups& groups);

// The hand-rank table's rows by class: built once from a loaded table, then a lookup is one hash
// probe or a few.
class HandClassIndex {
  public:
    // Indexes every row of `table`, which must stay unchanged while this index is used. A row
    // whose class another row already holds is passed over (the first stays).
    void build(const HandRankTable& table);
    bool built() const { return table_ != nullptr; }

    // The row of the cards' class, or nullptr.
    const HandClassEntry* find(const Hand& cards) const;
    // The row's position in the table's file order (the equity file's order).
    std::size_t rowOf(const HandClassEntry& entry) const;

  private:
    const HandRankTable* table_ = nullptr;
    std::vector<std::uint32_t> slots_;  // row + 1, 0 = empty; size a power of two
    std::vector<std::uint64_t> keys_;   // the class key of every row
    std::uint64_t mask_ = 0;
};

// The equity side file: one line per row of the data file, in its order,
// "notation TAB equity in percent TAB its standard error".
class EquityTable {
  public:
    // Reads the file at `path` for `table`. False, with reason() saying why, when it is missing,
    // unreadable, or does not match the table row for row (then no equity is shown).
    bool load(const std::string& path, const HandRankTable& table);
    bool loaded() const { return !equity_.empty(); }
    const std::string& reason() const { return reason_; }
    // Equity in percent of row `row` (file order); empty when nothing is loaded.
    std::optional<float> equityOfRow(std::size_t row) const;
    // Same on text already in memory.
    bool loadFromText(std::string_view text, const HandRankTable& table);

  private:
    std::vector<float> equity_;
    std::string reason_;
};

// The equity side file beside a data file: "x.enc" -> "x.equity", any other name + ".equity".
std::string equityPathFor(const std::string& dataFile);

// A hand's standing in one spot.
struct SpotVerdict {
    int scenarioId = 0;
    Action action = Action::Fold;  // the recommended answer
    bool mixedZone = false;        // 3-bet and call are both correct ("Call/3B")
    ZoneKind zone = ZoneKind::Fold;
    float threshold = 0.0f;               // the nearest bound of the hand's zone
    bool thresholdAbove = true;           // it is the zone's upper bound (weaker hands beyond)
    ZoneKind otherSide = ZoneKind::Fold;  // the zone across that bound
    float distance = 0.0f;                // |percentile - threshold|, percentile points
};
SpotVerdict spotVerdict(const ScenarioDef& scenario, float percentile, bool isAAA);

// The verdicts of one spot type, as the review lists the types.
struct SpotGroup {
    ScenarioType type = ScenarioType::RaiseFirstIn;
    std::vector<SpotVerdict> spots;
};
// Every scenario of the mode (the rotation the tables deal), grouped by type in the order the
// types first appear in the catalogue, each group in catalogue order.
std::vector<SpotGroup> spotVerdictsForMode(GameMode mode, StackDepth depth, float percentile,
                                           bool isAAA);

// What the lookup shows for one entry.
struct LookupResult {
    bool ok = false;
    std::string error;  // one line when not ok
    Hand cards{};
    std::string notation;  // the class, as the data file writes it
    float percentile = 0.0f;
    float combos = 0.0f;
    bool isAAA = false;
    std::optional<float> equity;  // when the equity side file is loaded
    std::vector<SpotGroup> groups;
};

// The lookup over a loaded table: the class index and the equity file are made on first use.
class HandLookup {
  public:
    // `table` must be loaded and stay unchanged; `equityPath` may be empty (no equity).
    void attach(const HandRankTable& table, std::string equityPath);
    bool attached() const { return table_ != nullptr; }

    LookupResult lookUp(std::string_view text, GameMode mode, StackDepth depth);
    // The equity file's state after the first lookup: why equity is not shown (empty when it is).
    const std::string& equityNote() const { return equity_.reason(); }

  private:
    void prepare();

    const HandRankTable* table_ = nullptr;
    std::string equityPath_;
    HandClassIndex index_;
    EquityTable equity_;
    bool prepared_ = false;
};

}  // namespace rangedrill
