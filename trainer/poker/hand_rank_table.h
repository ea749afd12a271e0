#pragma once

// The hand-rank table: every six-card hand class with its strength percentile (0 strongest,
// 100 weakest), read once from the hand-rank data file and read-only afterwards.
//
// Data file: single-byte text, LF line ends, one class per line as
//   index TAB notation TAB combos TAB percentile
// Empty lines are skipped (they still count for line numbers); anything after the percentile
// number (a CR, say) is ignored. The whole text is 10,485,760..314,572,800 bytes and starts with
// "1" TAB; a loaded table holds 600,000..1,100,000 rows.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "poker/cards.h"
#include "system/result.h"

namespace rangedrill {

// One row of the data file.
struct HandClassEntry {
    std::uint32_t index = 0;  // row number as written in the file (the first row is 1)
    HandRanks ranks{};        // the notation's six ranks
    SuitGroups suitGroups;    // the notation's suit groups
    float combos = 0;         // concrete hands the class stands for, as written
    float percentile = 0;     // 0..100, lower is stronger
    std::string notation;     // exactly as written in the file
};

class HandRankTable {
  public:
    // Reserve made before reading rows: a little above the 962,988 classes of the data file.
    static constexpr std::size_t expectedRows = 963000;

    // Reads the data file at `path`, replacing the table. `progress` (may be empty) is told 0.5
    // when the read starts and 1.0 when every row is parsed. A failure says why; the rows
    // appended before it stay (at most the largest valid count). The load is the whole work of
    // the loader thread, so it is where that thread's exceptions end: one from within (memory
    // running out, the progress callback) fails the load with its text ("load: out of memory").
    Status load(const std::string& path, const std::function<void(float)>& progress);

    // Same rules as load() on text already in memory (the file's whole content).
    Status loadFromText(std::string_view text, const std::function<void(float)>& progress);

    // Replaces the table by the given rows and sorts the percentile index, without the file's
    // size and row-count rules; for fixtures and tools that build small tables.
    void assign(std::vector<HandClassEntry> entries);

    // Number of rows.
    std::size_t count() const { return entries_.size(); }

    // The row at strength position `position` (0 = strongest), position < count().
    const HandClassEntry& entryAtRank(std::size_t position) const {
        return entries_[percentileIndex_[position]];
    }

    // The strength position whose percentile is nearest to `targetPercentile`; on equal
    // distance the higher position. 0 for a table of 0 or 1 rows.
    std::size_t nearestRank(float targetPercentile) const;

    // Rows in file order.
    const std::vector<HandClassEntry>& entries() const { return entries_; }
    // Positions into entries(), sorted by percentile ascending.
    const std::vector<std::uint32_t>& percentileIndex() const { return percentileIndex_; }

  private:
    // Runs a load, turning every exception into a failure with its text.
    template <typename Load>
    Status guardedLoad(Load&& load);
    Status loadFile(const std::string& path, const std::function<void(float)>& progress);
    // Structure rule, rows, row rule and index of a whole file's text; reports progress 1.0.
    Status parseText(std::string_view text, const std::function<void(float)>& progress);
    // Fills the percentile index; `rowsInOrder` says the rows are already in percentile order
    // (no row below the one before it), so the index is the row order.
    void sortIndex(bool rowsInOrder);

    std::vector<HandClassEntry> entries_;
    std::vector<std::uint32_t> percentileIndex_;
};

}  // namespace rangedrill
