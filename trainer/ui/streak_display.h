#pragma once
// The streak box of the header: six streak tiers with their pip row, glows and animation, the
// sparks flying off the top tiers, and the best-streak badge.

#include <imgui.h>

#include <array>
#include <cstdint>

namespace rangedrill {

struct StreakTier {
    const char* name;
    int lowest;  // lowest streak of the tier
    float pulseSpeed;
    int pipSlots;
    int alwaysLit;  // pips lit as soon as the tier is reached
};

inline constexpr StreakTier kStreakTiers[] = {
    {"IRON", 0, 0.5f, 10, 0},  {"BRONZE", 10, 0.8f, 10, 5},  {"SILVER", 15, 1.0f, 10, 5},
    {"GOLD", 20, 2.0f, 10, 5}, {"DIAMOND", 25, 2.5f, 25, 0}, {"MASTER", 51, 3.0f, 25, 0},
};
inline constexpr int kStreakTierCount = 6;
static_assert(std::size(kStreakTiers) == kStreakTierCount);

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

    // Emits up to n sparks at the point, stopping at the capacity. Draws rand() three times per
    // spark: direction upward within +-20 degrees, speed 520..899 px/s, life 0.9..1.59 s.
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
};

class StreakDisplay {
  public:
    // Streak tier (0..5) of a count of correct answers in a row; negative counts are tier 0.
    static int tierOf(int streak);
    // Lit pips of the pip row for a shown streak: Iron 0..10, Bronze to Gold 5..10 from the
    // tier's lowest streak, Diamond S - 25 up to 25, Master all 25.
    static int litPips(int streak);

    // Paints the streak box at topLeft (width w, height h) for shown streak s and best streak b,
    // advancing the animation clock by dt seconds. Returns true when the hot theme is due (s >=
    // 200).
    bool paint(ImDrawList* dl, ImVec2 topLeft, float w, float h, int s, int b, float dt,
               bool largeLayout);

    float clock() const { return clock_; }
    int lastTier() const { return lastTier_; }
    bool transitionActive() const { return transitionActive_; }
    float transitionProgress() const { return transitionProgress_; }
    float tierFlash() const { return tierFlash_; }
    const StreakSparks& sparks() const { return sparks_; }

  private:
    void advanceState(int tier, float dt);
    void drawMasterTitle(ImDrawList* dl, ImVec2 boxMin, float boxW, float textBottom, int s) const;

    float clock_ = 0.0f;
    int lastTier_ = 0;
    bool transitionActive_ = false;
    float transitionProgress_ = 1.0f;
    float tierFlash_ = 0.0f;
    StreakSparks sparks_;
};

}  // namespace rangedrill
