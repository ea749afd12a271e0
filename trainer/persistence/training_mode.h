#pragma once
// The training mode of the history and review windows (not the rating slot numbering): which
// scenarios the review's lists, badges, graph and due hands cover.

#include <cstddef>
#include <cstdint>

namespace rangedrill {

enum class TrainingMode : std::int32_t { SixMax100 = 0, SixMax50 = 1, HeadsUp = 2, SixMaxAnte = 3 };
inline constexpr std::int32_t trainingModeCount = 4;

// The mode's place in arrays of one entry per mode.
constexpr std::size_t modeIndex(TrainingMode mode) {
    return static_cast<std::size_t>(mode);
}

// True when scenario `id` belongs to training mode `mode`; false for ids outside 0..67 and for
// a value no mode has.
bool scenarioInTrainingMode(int scenarioId, TrainingMode mode);

}  // namespace rangedrill
