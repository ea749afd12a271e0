#pragma once
// Long-term progress of the user: a rating per game mode with its tier, answer streaks per mode,
// the daily training streak and the achievement flags. Plain public data, so the progress file
// reader and writer can move every field directly.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "poker/scenarios.h"

namespace rangedrill {

// Which of the four ratings a table plays for; the value is the index into the per-slot arrays.
enum class RatingSlot : std::uint8_t {
    HeadsUp = 0,     // heads-up play, any stack depth
    SixMax100 = 1,   // six-max, 100bb stacks (the main rating)
    SixMax50 = 2,    // six-max, 50bb stacks
    SixMaxAnte = 3,  // six-max, 100bb stacks with antes
};

inline constexpr std::size_t ratingSlotCount = 4;
inline constexpr std::size_t achievementCount = 32;
inline constexpr std::size_t tierCount = 6;
inline constexpr float defaultRating = 500.0f;
inline constexpr float maxRating = 9999.0f;

// Index of a slot into the per-slot arrays (0..3 for the four named slots).
constexpr std::size_t slotIndex(RatingSlot slot) {
    return static_cast<std::size_t>(slot);
}

// The slot of a table's game settings: heads-up is slot 0 whatever the depth; six-max goes by the
// stack depth (Deep100 1, Short50 2, Ante 3; an unknown depth counts as Deep100).
RatingSlot slotFor(GameMode gameMode, StackDepth stackDepth);

// One rating tier: its display name, badge colour and the band [low, high) used for the progress
// bar (the top band is shown as 5000..6000 although it has no upper bound).
struct TierDef {
    const char* name;
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    float low;
    float high;
};

inline constexpr std::array<TierDef, tierCount> tierTable{{
    {"Iron", 128, 128, 140, 0.0f, 1000.0f},
    {"Bronze", 205, 127, 50, 1000.0f, 2000.0f},
    {"Silver", 192, 192, 192, 2000.0f, 3000.0f},
    {"Gold", 255, 215, 0, 3000.0f, 4000.0f},
    {"Diamond", 185, 242, 255, 4000.0f, 5000.0f},
    {"Master", 91, 48, 255, 5000.0f, 6000.0f},
}};
static_assert(std::size(tierTable) == tierCount);

// Tier index 0..5 of a rating: below 1000 Iron (0) ... 5000 and above Master (5). NaN is Iron.
int tierOf(float rating);

// Display name of a tier index; empty text for an index outside 0..5.
const char* tierNameOf(int tier);

// Progress of a rating through its tier band, (r - low) / (high - low) clamped to 0..1.
float tierProgress(float rating);

// Rating multiplier of the decision timer T in seconds (0 = no timer): 1.4 for 0 < T <= 10,
// 1.3 up to 15, 1.2 up to 20, 1.1 up to 30, otherwise 1.0.
float timerMultiplier(float timerSeconds);

// Rating multiplier of the number of tables in play: 1 + 0.1 * (n - 1), n clamped to 1..6 first.
float tablesMultiplier(int tableCount);

// The product of both multipliers as applied to an answer (float arithmetic), clamped to 0.5..3.
float totalMultiplier(float timerSeconds, int tableCount);

// Base points of one answer by the tier index of the rating before it: +6..+1 correct,
// -4..-9 wrong. A tier outside 0..5 is treated as the nearest valid tier.
int basePoints(int tier, bool correct);

struct ProgressRecord {
    float mainRating = defaultRating;  // mirror of ratings[1], kept equal on every change
    std::array<float, ratingSlotCount> ratings{defaultRating, defaultRating, defaultRating,
                                               defaultRating};
    std::array<std::int32_t, ratingSlotCount> bestStreak{};
    std::array<std::int32_t, ratingSlotCount> currentStreak{};
    std::int32_t dayStreak = 0;
    std::int32_t bestDayStreak = 0;
    std::int32_t freezes = 0;        // only ever lowered here; its value comes from the file
    std::int64_t lastActiveDay = 0;  // UTC day number of the last start-up
    std::int32_t handsToday = 0;     // rated answers since the day roll-over of this run
    std::array<bool, achievementCount> achievements{};
    std::vector<std::uint8_t> newlyUnlocked;  // ids unlocked since the list was last taken

    // Name of the tier of the slot's rating; empty text for a slot outside 0..3.
    const char* tierName(RatingSlot slot) const;

    // Rates one answer in the slot: base points of the slot's current tier times the total
    // multiplier, rounded half away from zero; the stored rating is clamped to 0..9999 (mirrored
    // into mainRating for slot 1) and handsToday counts up. Returns the new rating before
    // clamping. A slot outside 0..3 changes nothing and returns 0.
    float applyAnswer(bool correct, RatingSlot slot, float timerSeconds, int tableCount);

    // Extends the slot's answer run on a correct answer (raising bestStreak with it) or ends it
    // on a wrong one. A slot outside 0..3 changes nothing.
    void updateStreak(RatingSlot slot, bool correct);

    // The start-up day roll-over for the wall-clock time nowSeconds (seconds since 1970-01-01 UTC):
    // same day nothing; next day the streak grows; a longer gap is bridged by a freeze if one is
    // left, otherwise the streak restarts at 1. handsToday restarts at 0 on a new day.
    void rollDay(std::int64_t nowSeconds);

    // Sets the slot's rating as given (no clamping: the file reader repairs its own values);
    // slot 1 also sets mainRating. A slot outside 0..3 changes nothing.
    void setRating(RatingSlot slot, float value);

    // The statistics reset: ratings back to 500, every streak and day counter to 0, the newly
    // unlocked list emptied. Achievement flags are kept.
    void reset();
};

// The UTC day number of a wall-clock time in seconds since 1970-01-01 (truncated division).
constexpr std::int64_t dayNumber(std::int64_t seconds) {
    return seconds / 86400;
}

}  // namespace rangedrill
