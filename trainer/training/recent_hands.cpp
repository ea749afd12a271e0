/*
 * Lists the tables' recent hands for display and formats the text of one row. Collecting stores a
 * table number and a list index rather than the hand itself, so the list has to be collected again
 * after a table's recent hands change.
 */
#include "training/recent_hands.h"

#include <cstdio>

namespace rangedrill {

void collectRecentHands(const TableList& tables, RecentHandList& list) {
    list.total = 0;
    list.shown = 0;
    for (std::size_t t = 0; t < tables.size(); ++t) {
        if (!tables[t]) continue;
        const TrainingTable& table = tables[t]->table();
        for (std::size_t i = 0; i < table.recentCount(); ++i) {
            ++list.total;
            // Counting goes on once the rows are full: 60 recent hands give total 60 and shown 50.
            if (list.shown < list.rows.size()) {
                list.rows[list.shown++] = RecentHandRef{static_cast<int>(t), i};
            }
        }
    }
}

void formatRecentHandText(char* out, std::size_t size, const DealtHand& hand) {
    if (size == 0) return;
    const char* name = hand.scenario != nullptr ? hand.scenario->name : "";
    if (hand.entry == nullptr) {
        std::snprintf(out, size, "%s fold", name);
        return;
    }
    std::snprintf(out, size, "%s %.0f%%%s", name, static_cast<double>(hand.entry->percentile),
                  hand.isAAA ? " AAA" : "");
}

}  // namespace rangedrill
