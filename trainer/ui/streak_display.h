#pragma once
// The streak box of the header: six streak tiers with their pip row, glows and animation, the
// sparks flying off the top tiers, and the best-streak badge.

#include <imgui.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "ui/streak_style.h"

namespace rangedrill {

enum class StreakTier : std::uint8_t { Iron, Bronze, Silver, Gold, Diamond, Master };
inline constexpr int kStreakTierCount = 6;

inline constexpr std::size_t tierIndex(StreakTier tier) {
    return static_cast<std::size_t>(tier);
}

struct StreakTierDef {
    const char* name;
    int lowest;  // lowest streak of the tier
    float pulseSpeed;
    int pipSlots;
    int alwaysLit;  // pips lit as soon as the tier is reached
};

inline constexpr StreakTierDef kStreakTiers[] = {
    {"IRON", 0, 0.5f, 10, 0},  {"BRONZE", 10, 0.8f, 10, 5},  {"SILVER", 15, 1.0f, 10, 5},
    {"GOLD", 20, 2.0f, 10, 5}, {"DIAMOND", 25, 2.5f, 25, 0}, {"MASTER", 51, 3.0f, 25, 0},
};
static_assert(std::size(kStreakTiers) == kStreakTierCount);

static_assert(std::size(kStreakTierStyles) == kStreakTierCount);

inline constexpr const StreakTierDef& tierDef(StreakTier tier) {
    return kStreakTiers[tierIndex(tier)];
}
inline constexpr const StreakTierStyle& tierStyle(StreakTier tier) {
    return kStreakTierStyles[tierIndex(tier)];
}

// The sparks' own generator, so that nothing else drawing random numbers changes their paths
// and a seed reproduces them: the additive generator x[i] = x[i-3] + x[i-31] (mod 2^32) over a
// state filled by the minimal standard generator from the seed, giving x[i] >> 1. Its outputs
// are those of the C library's rand() after srand(seed) on glibc, the sparks' generator before
// they had their own, so they keep the paths they always had.
class SparkRandom {
  public:
    static constexpr int max = 0x7fffffff;

    explicit SparkRandom(std::uint32_t seed = 1);
    // The next value, 0..max.
    int next();

  private:
    std::array<std::uint32_t, 31> ring_{};
    std::size_t pos_ = 0;  // the slot of x[i-31], overwritten by x[i]
};

// At most 64 sparks in a fixed array; removal swaps the last one in, so nothing allocates.
class StreakSparks {
  public:
    static constexpr int capacity = 64;

    struct Spark {
        float x, y;
        float vx, vy;
        float life, lifeTotal;
        ImU32 colour;
    };

    explicit StreakSparks(std::uint32_t seed = 1) : random_(seed) {}

    // Emits up to n sparks at the point, stopping at the capacity. Draws three values of the
    // sparks' generator per spark: direction upward within +-20 degrees, speed 520..899 px/s,
    // life 0.9..1.59 s.
    void emit(ImVec2 point, int n, ImU32 colour);
    // Ages every spark by dt seconds, removes the expired ones and moves the rest (drag and an
    // 800 px/s^2 downward pull).
    void update(float dt);
    void draw(ImDrawList* dl) const;

    int count() const { return count_; }
    const Spark& spark(int i) const { return sparks_[static_cast<std::size_t>(i)]; }

  private:
    std::array<Spark, capacity> sparks_{};
    int count_ = 0;
    SparkRandom random_;
};

class StreakDisplay {
  public:
    // sparkSeed seeds the sparks' generator.
    explicit StreakDisplay(std::uint32_t sparkSeed = 1) : sparks_(sparkSeed) {}

    // Streak tier of a count of correct answers in a row; negative counts are Iron.
    static StreakTier tierOf(int streak);
    // Lit pips of the pip row for a shown streak: Iron 0..10, Bronze to Gold 5..10 from the
    // tier's lowest streak, Diamond S - 25 up to 25, Master all 25.
    static int litPips(int streak);

    // Paints the streak box at topLeft (width w, height h) for shown streak s and best streak b,
    // advancing the animation clock by dt seconds. Returns true when the hot theme is due (s >=
    // 200).
    bool paint(ImDrawList* dl, ImVec2 topLeft, float w, float h, int s, int b, float dt,
               bool largeLayout);

    // Whether the box painted last changes in the next frame by itself: a pulsing or shimmering
    // tier, a tier change's flash, sparks in flight. A box at rest (Iron, no pip lit) does not.
    bool moving() const { return moving_; }
    float clock() const { return clock_; }
    StreakTier lastTier() const { return lastTier_; }
    bool transitionActive() const { return transitionActive_; }
    float transitionProgress() const { return transitionProgress_; }
    float tierFlash() const { return tierFlash_; }
    const StreakSparks& sparks() const { return sparks_; }

  private:
    void advanceState(StreakTier tier, float dt);

    float clock_ = 0.0f;
    StreakTier lastTier_ = StreakTier::Iron;
    bool transitionActive_ = false;
    float transitionProgress_ = 1.0f;
    float tierFlash_ = 0.0f;
    bool moving_ = false;
    StreakSparks sparks_;
};

}  // namespace rangedrill
