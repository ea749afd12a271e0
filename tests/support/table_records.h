#pragma once
// The records the grid operations act on, held as the application holds them: the rank table,
// the user's records, the tables and the session whose mode and depth a replay switches. Test
// fixtures hold (derive from) one, and take the grid operations' context from it.

#include <memory>
#include <utility>

#include "poker/hand_rank_table.h"
#include "progress/progress_record.h"
#include "progress/stats_record.h"
#include "training/session_state.h"
#include "training/table_grid.h"

namespace rangedrill::testing {

struct TableRecords {
    std::unique_ptr<HandRankTable> rankTable;  // set by the test before any table is made
    StatsRecord stats;
    ProgressRecord progress;
    SettingsRecord settings;
    TableList tables;
    int tableCount = 1;
    SessionState session;

    // The grid operations over these records; every table answers into `answers` and reads
    // `clock`.
    TableGridContext gridContext(AnswerCallback answers = {}, NanoClock clock = steadyNanoClock()) {
        return TableGridContext{.tables = tables,
                                .tableCount = tableCount,
                                .settings = settings,
                                .gameMode = session.gameMode,
                                .stackDepth = session.stackDepth,
                                .rankTable = *rankTable,
                                .stats = stats,
                                .progress = progress,
                                .answerHandler = std::move(answers),
                                .clock = std::move(clock)};
    }
};

}  // namespace rangedrill::testing
