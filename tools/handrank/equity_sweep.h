#pragma once

// All-in equity of every hand class against one uniformly random six-card hand, under Omaha
// rules (two hole cards and three board cards), estimated over a shared set of boards.
//
// Boards: every five-card board (or every stride-th in lexicographic order for a quick run).
// For each board its opponents are drawn from the 47 cards off the board with a generator
// seeded by the run's seed and the board's number, so the result does not depend on the number
// of threads. Each class is evaluated with one representative hand; a board that shares a card
// with it, and an opponent that shares a card with it, are skipped for that class, which is
// exact conditioning on the class's cards. All counts are integers, summed in any order.

#include <cstdint>
#include <functional>
#include <vector>

#include "hand_classes.h"

namespace rangedrill::handrank {

inline constexpr int maxOpponentsPerBoard = 8;

struct SweepSettings {
    std::uint64_t seed = 1;
    int opponentsPerBoard = 4;  // 1..maxOpponentsPerBoard
    int boardStride = 1;        // 1 = every board
    int threads = 1;
    bool allowWideVectors = true;  // use the 256-bit kernel where the processor has it
};

// Counts of one class. An outcome is 1 for a win, 1/2 for a tie, 0 for a loss.
struct ClassTally {
    std::uint32_t samples = 0;  // (board, opponent) showdowns used
    std::uint32_t wins = 0;
    std::uint32_t ties = 0;
    // Boards on which the first two opponents were both used, and the sum over those boards of
    // (2 x outcome1 - 2 x outcome2)^2: the spread of outcomes on one board, for the error.
    std::uint32_t pairedBoards = 0;
    std::uint32_t pairedSquares = 0;
};

struct ClassEstimate {
    double equity = 0;         // 0..1
    double standardError = 0;  // of equity, 0..1
};

// Number of boards a sweep with this stride visits.
std::uint32_t boardsVisited(int boardStride);

// Runs the sweep over all classes (in the order given). `progress` is called from the calling
// thread now and then with the number of boards done.
std::vector<ClassTally> runSweep(const std::vector<HandClass>& classes,
                                 const SweepSettings& settings,
                                 const std::function<void(std::uint32_t boardsDone)>& progress);

// Equity and its standard error under the sweep's settings. With every board visited the boards
// are the whole population and the error comes from the opponents alone: the spread of outcomes
// on a board (from the first two opponents) and the chance number of usable opponents per
// board. With a subset of boards it is the plain sampling error of all outcomes.
ClassEstimate estimate(const ClassTally& tally, const SweepSettings& settings);

}  // namespace rangedrill::handrank
