#pragma once

// Turning class estimates into the hand-rank data file and its equity side file.
//
// Data file rows, strongest class first, numbered from 1:
//   index TAB notation TAB combos TAB percentile LF
// where percentile = 100 x (combos of the stronger classes + own combos) / 20,358,520, written
// with six decimals (neighbouring rows differ by at least 4 / 20,358,520 x 100 = 0.0000196, so
// rows with different values never print alike). Equity side file, same row order:
//   notation TAB equity in percent TAB its standard error in percent LF

#include <cstdint>
#include <string>
#include <vector>

#include "equity_sweep.h"
#include "hand_classes.h"

namespace rangedrill::handrank {

// Class positions from strongest to weakest: by estimated equity (compared exactly as the
// fractions of counts), equal equities by canonical class index.
std::vector<std::uint32_t> strengthOrder(const std::vector<ClassTally>& tallies);

// The data file text for the classes in the given order.
std::string rankFileText(const std::vector<HandClass>& classes,
                         const std::vector<std::uint32_t>& order);

// The equity side file text for the classes in the given order.
std::string equityFileText(const std::vector<HandClass>& classes,
                           const std::vector<std::uint32_t>& order,
                           const std::vector<ClassEstimate>& estimates);

// Writes `text` to `path` through a temporary file and a rename. False on any I/O failure.
bool writeFileReplacing(const std::string& path, const std::string& text);

}  // namespace rangedrill::handrank
