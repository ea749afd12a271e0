/*
 * Works out how answers and days change ratings, tiers and streaks. applyAnswer finds the tier of
 * the slot's rating, takes base points from the tables above and scales them by the timer and
 * table multipliers; updateStreak is a separate call for the run of correct answers. rollDay
 * clears handsToday on a new day, so it has to run before that day's answers are rated, or they
 * drop out of the count. Methods that take a slot check it before indexing.
 */
#include "progress/progress_record.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "progress/saturating.h"

namespace rangedrill {

namespace {

// Points per answer by tier index, rising losses and shrinking gains as the rating climbs.
constexpr std::array<int, tierCount> correctPoints{6, 5, 4, 3, 2, 1};
constexpr std::array<int, tierCount> wrongPoints{-4, -5, -6, -7, -8, -9};
static_assert(std::size(correctPoints) == std::size(tierTable));
static_assert(std::size(wrongPoints) == std::size(tierTable));

// The enum's underlying byte can hold values beyond the four named slots, so each index into the
// per-slot arrays is guarded by this.
bool validSlot(RatingSlot slot) {
    return slotIndex(slot) < ratingSlotCount;
}

}  // namespace

RatingSlot slotFor(GameMode gameMode, StackDepth stackDepth) {
    if (gameMode == GameMode::HeadsUp) return RatingSlot::HeadsUp;
    switch (stackDepth) {
        case StackDepth::Short50:
            return RatingSlot::SixMax50;
        case StackDepth::Ante:
            return RatingSlot::SixMaxAnte;
        case StackDepth::Deep100:
            break;
    }
    return RatingSlot::SixMax100;
}

int tierOf(float rating) {
    // Counting bands from the top keeps NaN (every comparison false) in the lowest tier.
    for (int tier = int(tierCount) - 1; tier > 0; --tier) {
        // The lower bound belongs to the band: 2000 gives tier 2, 1999.5 gives tier 1, and a
        // negative rating falls through to 0.
        if (rating >= tierTable[std::size_t(tier)].low) return tier;
    }
    return 0;
}

const char* tierNameOf(int tier) {
    if (tier < 0 || tier >= int(tierCount)) return "";
    return tierTable[std::size_t(tier)].name;
}

float tierProgress(float rating) {
    const TierDef& tier = tierTable[std::size_t(tierOf(rating))];
    // A rating of 2500 gives (2500 - 2000) / 1000 = 0.5; in the top band 7000 gives 2.0, which the
    // last line cuts to 1.
    const float progress = (rating - tier.low) / (tier.high - tier.low);
    if (!(progress > 0.0f)) return 0.0f;  // also maps NaN to 0
    return std::min(progress, 1.0f);
}

float timerMultiplier(float timerSeconds) {
    // Upper bounds are inclusive, so exactly 10 seconds earns 1.4, not 1.3; zero, negative and NaN
    // values match no range and get 1.0.
    if (timerSeconds > 0.0f && timerSeconds <= 10.0f) return 1.4f;
    if (timerSeconds > 10.0f && timerSeconds <= 15.0f) return 1.3f;
    if (timerSeconds > 15.0f && timerSeconds <= 20.0f) return 1.2f;
    if (timerSeconds > 20.0f && timerSeconds <= 30.0f) return 1.1f;
    return 1.0f;
}

float tablesMultiplier(int tableCount) {
    const int n = std::clamp(tableCount, 1, 6);
    return 1.0f + 0.1f * float(n - 1);
}

float totalMultiplier(float timerSeconds, int tableCount) {
    const float total = tablesMultiplier(tableCount) * timerMultiplier(timerSeconds);
    return std::clamp(total, 0.5f, 3.0f);
}

int basePoints(int tier, bool correct) {
    const auto index = std::size_t(std::clamp(tier, 0, int(tierCount) - 1));
    return correct ? correctPoints[index] : wrongPoints[index];
}

const char* ProgressRecord::tierName(RatingSlot slot) const {
    if (!validSlot(slot)) return "";
    return tierNameOf(tierOf(ratings[slotIndex(slot)]));
}

float ProgressRecord::applyAnswer(bool correct, RatingSlot slot, float timerSeconds,
                                  int tableCount) {
    if (!validSlot(slot)) return 0.0f;
    float& rating = ratings[slotIndex(slot)];
    const float total = totalMultiplier(timerSeconds, tableCount);
    const int base = basePoints(tierOf(rating), correct);
    // At rating 3000 with a 10 second timer and two tables the total is 1.1 * 1.4 = 1.54: a
    // correct answer gives 3 * 1.54 = 4.62, so +5, and a wrong one -7 * 1.54 = -10.78, so -11.
    const float delta = std::round(float(base) * total);
    const float unclamped = rating + delta;
    rating = std::clamp(unclamped, 0.0f, maxRating);
    if (slot == RatingSlot::SixMax100) mainRating = rating;
    ++handsToday;
    // Can differ from the stored rating: a plain loss of 4 at rating 3 returns -1 while 0 is
    // stored.
    return unclamped;
}

void ProgressRecord::updateStreak(RatingSlot slot, bool correct) {
    if (!validSlot(slot)) return;
    const std::size_t i = slotIndex(slot);
    if (correct) {
        ++currentStreak[i];
        bestStreak[i] = std::max(bestStreak[i], currentStreak[i]);
    } else {
        currentStreak[i] = 0;
    }
}

void ProgressRecord::rollDay(std::int64_t nowSeconds) {
    const std::int64_t today = dayNumber(nowSeconds);
    if (today == lastActiveDay) return;
    // The limit is tested first because adding 1 to the largest 64-bit value would be signed
    // overflow, which is undefined.
    const bool nextDay =
        lastActiveDay < std::numeric_limits<std::int64_t>::max() && today == lastActiveDay + 1;
    if (nextDay) {
        saturatingIncrement(dayStreak);
    } else if (freezes > 0) {
        --freezes;
        saturatingIncrement(dayStreak);
    } else {
        dayStreak = 1;
    }
    bestDayStreak = std::max(bestDayStreak, dayStreak);
    lastActiveDay = today;
    handsToday = 0;
}

void ProgressRecord::setRating(RatingSlot slot, float value) {
    if (!validSlot(slot)) return;
    ratings[slotIndex(slot)] = value;
    if (slot == RatingSlot::SixMax100) mainRating = value;
}

void ProgressRecord::reset() {
    ratings.fill(defaultRating);
    mainRating = defaultRating;
    bestStreak.fill(0);
    currentStreak.fill(0);
    dayStreak = 0;
    bestDayStreak = 0;
    freezes = 0;
    // With no freezes and day 0 stored, the next rollDay at a present-day date starts the streak
    // at 1, even if the reset happened that same day.
    lastActiveDay = 0;
    handsToday = 0;
    newlyUnlocked.clear();
}

}  // namespace rangedrill
