#pragma once
// The recent hands of the tables as the history lists show them: which hands the "Hand History"
// window lists (table by table, newest first, at most 50 rows) and the text of a row.

#include <array>
#include <cstddef>

#include "training/table_grid.h"

namespace rangedrill {

inline constexpr std::size_t kHistoryWindowRows = 50;

// One listed hand: the table (0-based) and the hand's place in that table's recent list
// (0 = newest), as restoreRecent takes it.
struct RecentHandRef {
    int table = 0;
    std::size_t index = 0;
};

// The hands of the history window. `total` counts every recent hand of every table; `rows`
// holds the first `shown` of them (at most 50) in table order, each table's newest first.
struct RecentHandList {
    std::size_t total = 0;
    std::size_t shown = 0;
    std::array<RecentHandRef, kHistoryWindowRows> rows{};
};

// Fills `list` from the tables (missing tables are skipped). Allocates nothing.
void collectRecentHands(const TableList& tables, RecentHandList& list);

// The row text of a recent hand: "<scenario> <percentile>%" with " AAA" after a three-aces
// hand, or "<scenario> fold" for a hand dealt without a hand class. Truncated to `size`.
void formatRecentHandText(char* out, std::size_t size, const DealtHand& hand);

}  // namespace rangedrill
