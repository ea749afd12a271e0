#include "persistence/progress_file.h"

#include <cmath>

#include "persistence/text_format.h"
#include "persistence/text_scan.h"

namespace rangedrill {
namespace {

// V3 also stands for files that begin with "v2", as both are read the same way.
enum class ProgressLayout { V5, V4, V3, Unversioned };

float repairedRating(float rating) {
    // NaN needs its own test because both comparisons are false for it; infinities are caught by
    // the range. For example, 10000 stays, while 10001 and -1 become 500.
    if (std::isnan(rating) || rating < 0.0f || rating > 10000.0f) return progressDefaultRating;
    return rating;
}

}  // namespace

std::optional<ProgressFileData> decodeProgress(std::string_view text) {
    TextScanner in(text);
    std::string first;
    if (!in.readLine(first)) return std::nullopt;

    ProgressFileData data;
    ProgressLayout layout;
    if (first == "PLO6v5") {
        layout = ProgressLayout::V5;
    } else if (first == "PLO6v4") {
        layout = ProgressLayout::V4;
    } else if (first == "PLO6v3" || first == "v2") {
        layout = ProgressLayout::V3;
    } else {
        // The oldest files had no version line: the first line is the one rating of that time.
        std::optional<float> rating = stringToFloat(first);
        if (!rating) return std::nullopt;
        layout = ProgressLayout::Unversioned;
        data.ratings[0] = data.ratings[1] = data.ratings[2] = *rating;
    }

    int ratingCount = layout == ProgressLayout::V5            ? 4
                      : layout == ProgressLayout::Unversioned ? 0
                                                              : 3;
    // A rating that is not a number is repaired below like one out of range.
    for (int i = 0; i < ratingCount; ++i)
        in.readFloatOrNonFinite(data.ratings[static_cast<size_t>(i)]);
    in.readInt32(data.dayStreak);
    in.readInt32(data.bestDayStreak);
    in.readInt32(data.freezes);
    in.readInt64(data.lastActiveDay);
    int streakCount = layout == ProgressLayout::V5 ? 4 : layout == ProgressLayout::V4 ? 3 : 0;
    for (int i = 0; i < streakCount; ++i) in.readInt32(data.bestStreaks[static_cast<size_t>(i)]);
    if (in.failed()) return std::nullopt;

    for (float& rating : data.ratings) rating = repairedRating(rating);

    // Flags: integers up to the first token that is not one; values other than 0 and 1 are
    // dropped without taking a slot.
    int32_t flag = 0;
    while (in.readInt32(flag)) {
        if ((flag == 0 || flag == 1) && data.flags.size() < progressFlagCount) {
            data.flags.push_back(static_cast<uint8_t>(flag));
        }
    }
    // The current layout ends with the line end of its flag line: a file without it was cut
    // inside that line, and its earned achievements would otherwise read as not earned.
    if (layout == ProgressLayout::V5 && !endsWithLineEnd(text)) return std::nullopt;
    return data;
}

std::string encodeProgress(const ProgressFileData& data) {
    std::ostringstream out = classicStream();
    out << "PLO6v5\n";
    for (float rating : data.ratings) out << rating << '\n';
    out << data.dayStreak << '\n' << data.bestDayStreak << '\n' << data.freezes << '\n';
    out << data.lastActiveDay << '\n';
    for (int32_t streak : data.bestStreaks) out << streak << '\n';
    // Writes all 32 slots whatever the list's length, so an empty list becomes 32 zeros.
    for (size_t i = 0; i < progressFlagCount; ++i) {
        bool earned = i < data.flags.size() && data.flags[i] != 0;
        out << (earned ? "1 " : "0 ");
    }
    out << '\n';
    return out.str();
}

}  // namespace rangedrill
