#pragma once
// progress.dat: ratings, best streaks, day-streak bookkeeping and achievement flags, one value per
// line after the version line "PLO6v5". Older layouts ("PLO6v4", "PLO6v3", "v2" and the
// unversioned one whose first line is a rating) are read and migrated; writes are always v5.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/user_file.h"

namespace rangedrill {

inline constexpr size_t progressFlagCount = 32;
inline constexpr float progressDefaultRating = 500.0f;

// The stored values of the progress record, preset to what a missing value means.
struct ProgressFileData {
    std::array<float, 4> ratings{progressDefaultRating, progressDefaultRating,
                                 progressDefaultRating, progressDefaultRating};
    int32_t dayStreak = 0;
    int32_t bestDayStreak = 0;
    int32_t freezes = 0;
    int64_t lastActiveDay = 0;
    std::array<int32_t, 4> bestStreaks{};
    // Earned flags in slot order as found (values other than 0/1 dropped, at most 32 kept);
    // slots beyond the list's end are not earned.
    std::vector<uint8_t> flags;

    bool operator==(const ProgressFileData&) const = default;
};

// Decodes the text of a progress.dat; empty when the version line is unknown and not a number, or
// a value of the layout is missing. Ratings outside 0..10000 or not a number become 500.
std::optional<ProgressFileData> decodeProgress(std::string_view text);
// The v5 text: version line, twelve values, the 32 flags (missing flags written as 0).
std::string encodeProgress(const ProgressFileData& data);

inline constexpr UserFileKind<ProgressFileData> progressFile{progressFileName, decodeProgress,
                                                             encodeProgress};

}  // namespace rangedrill
