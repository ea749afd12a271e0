#pragma once
// freq_stats.dat: the all-time answer counters per scenario, one row of five per scenario id after
// the line "PLO6FRQ4 68". Older layouts ("PLO6FRQ3", first token 2 or 1) carry four counters per
// row and are migrated with the correct count 0.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "persistence/user_file.h"

namespace rangedrill {

inline constexpr size_t frequencyRows = 68;  // one per scenario id
inline constexpr uint32_t maxFrequencyRowCount = 1000;

// Columns: 3-bets and squeezes, calls, folds, hands, correct answers.
enum class FrequencyColumn : uint8_t { ThreeBets, Calls, Folds, Hands, Correct };
inline constexpr size_t frequencyColumns = 5;

using FrequencyRow = std::array<uint32_t, frequencyColumns>;
using FrequencyTable = std::array<FrequencyRow, frequencyRows>;

// Empty when the first token is unknown, the row count is missing or above 1000, a counter of a
// counted row cannot be read, anything but whitespace follows the counted rows (a count that is
// too small), or a current file does not end with its line end (cut inside its last number).
// Rows beyond the first 68 are read as far as the file holds them and ignored; rows a smaller
// count leaves out stay zero.
std::optional<FrequencyTable> decodeFrequencies(std::string_view text);
std::string encodeFrequencies(const FrequencyTable& table);

inline constexpr UserFileKind<FrequencyTable> frequencyFile{frequencyFileName, decodeFrequencies,
                                                            encodeFrequencies};

}  // namespace rangedrill
