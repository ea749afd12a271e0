#pragma once
// The dealing engine of one training table: which scenario comes next, which hand class and cards
// are dealt, the grading of the answer, the last twenty answered hands and the replay queue.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string_view>
#include <vector>

#include "persistence/hand_history_store.h"
#include "poker/cards.h"
#include "poker/grading.h"
#include "poker/hand_rank_table.h"
#include "poker/scenarios.h"
#include "progress/stats_record.h"

namespace rangedrill {

// Monotonic time in nanoseconds. Tables read time only through such a clock, so the application
// passes the steady clock and tests a hand-driven one.
using NanoClock = std::function<std::int64_t()>;

// The steady clock's current time in nanoseconds.
std::int64_t steadyNowNs();

// A NanoClock reading the steady clock.
NanoClock steadyNanoClock();

// The hand on a table; copied whole into the recent list and back.
struct DealtHand {
    const HandClassEntry* entry = nullptr;  // none for a hand from the replay queue
    int scenarioId = 0;
    const ScenarioDef* scenario = &scenarioCatalogue[0];  // never null
    Action recommended = Action::Fold;  // fixed at deal time (stored value for a replay)
    Hand cards{};                       // notation order, or sorted when `sorted`
    bool sorted = false;                // the table's sort-cards flag at deal time
    float percentile = 0.0f;
    bool isAAA = false;
};

// True when a replay entry can be dealt: its scenario id lies in the catalogue and its hand text
// holds six cards whose rank characters are all valid. Entries read from a damaged history fail.
bool isDealableReplayEntry(const ReplayHandEntry& entry);

inline constexpr std::size_t kRecentHandsLimit = 20;
inline constexpr float kDefaultTargetingProbability = 0.4f;
inline constexpr float kTargetSpread = 5.0f;  // standard deviation of a targeted draw

class TrainingTable {
  public:
    // A table over the application's rank table and statistics (both must outlive it), reading
    // time from `clock`. The generator is seeded with the low 32 bits of the clock, or with `seed`
    // when given. Nothing is dealt yet.
    TrainingTable(const HandRankTable& rankTable, StatsRecord& stats,
                  NanoClock clock = steadyNanoClock());
    TrainingTable(const HandRankTable& rankTable, StatsRecord& stats, NanoClock clock,
                  std::uint32_t seed);
    TrainingTable(const TrainingTable&) = delete;
    TrainingTable& operator=(const TrainingTable&) = delete;

    // ---- Dealing and answering ------------------------------------------------------------
    // Deals the next hand (from the replay queue while it holds entries, else fresh), sets
    // awaiting answer and stamps the deal time. Returns a copy of the new hand.
    DealtHand deal();

    // Grades `action` against the hand on the table. Unless the hand is a replay, the answer is
    // recorded in the statistics and the hand joins the recent list. Without a hand awaiting an
    // answer: correct off, recommended Fold, numbers zero, nothing recorded.
    GradeResult answer(Action action);

    // Milliseconds since the hand was dealt, paused time excluded (microsecond resolution).
    float elapsedMs() const;

    // Moves the deal time forward by `ms` milliseconds (time the table stood paused).
    void pauseClock(float ms);

    const DealtHand& current() const { return current_; }
    bool awaitingAnswer() const { return awaitingAnswer_; }
    bool replaying() const { return replaying_; }

    // Share of draws aimed at a target percentile; the slot sets it to 0 before every deal.
    float targetingProbability() const { return targetingProbability_; }
    void setTargetingProbability(float p) { targetingProbability_ = p; }

    // ---- Recent hands (newest first, at most 20) ------------------------------------------
    std::size_t recentCount() const { return recent_.size(); }
    // The n-th newest answered hand; nullptr when n is out of range.
    const DealtHand* recentHand(std::size_t n) const;
    // Whether the answer to recent hand n was correct; false when n is out of range.
    bool recentCorrect(std::size_t n) const;
    // A number that stays with recent hand n while it moves down the list (1 for the first hand
    // the table ever kept, counting up); 0 when n is out of range. recentIndexOf finds the hand
    // of a serial again, while it is still kept.
    std::uint64_t recentSerial(std::size_t n) const;
    std::optional<std::size_t> recentIndexOf(std::uint64_t serial) const;
    // Puts a copy of recent hand n back on the table as a replay awaiting an answer. False, and
    // nothing changes, when n is out of range.
    bool restoreRecent(std::size_t n);

    // ---- Scenario selection ---------------------------------------------------------------
    // None of these deals; callers deal afterwards where the flow asks for it.
    void selectAll();             // no restriction
    void selectNone();            // explicitly cleared
    void selectOnly(int id);      // the set becomes {id}; none-selected is kept
    void toggleScenario(int id);  // none-selected off; id in or out
    // False while none-selected is on; true with an empty set; else membership.
    bool isSelected(int id) const;
    // Takes another table's selection and none-selected flag.
    void copySelection(const std::set<int>& selected, bool noneSelected);
    const std::set<int>& selectedScenarios() const { return selected_; }
    bool noneSelected() const { return noneSelected_; }
    // True when the table deals from its normal rotation: empty set, none-selected off.
    bool inNormalRotation() const { return selected_.empty() && !noneSelected_; }

    // Both store the value, empty the selection and clear none-selected; neither deals.
    void setGameMode(GameMode mode);
    void setStackDepth(StackDepth depth);
    GameMode gameMode() const { return gameMode_; }
    StackDepth stackDepth() const { return stackDepth_; }

    bool sortCards() const { return sortCards_; }
    void setSortCards(bool on) { sortCards_ = on; }

    // ---- Replay queue ---------------------------------------------------------------------
    // Replaces the queue with the dealable entries of `entries` (others are skipped) and
    // restarts it. While the queue holds entries every deal comes from it, cycling.
    void setReplayQueue(const std::vector<ReplayHandEntry>& entries);
    // Empties the queue; the hand on the table stays, the next deal is fresh.
    void clearReplayQueue();
    const std::vector<ReplayHandEntry>& replayQueue() const { return replayQueue_; }
    std::size_t replayCursor() const { return replayCursor_; }

    // ---- Draws (exposed for the dealing tests) --------------------------------------------
    void seed(std::uint32_t value) { generator_.seed(value); }
    std::mt19937& generator() { return generator_; }
    // Uniform fraction in [0, 1) with 24 bits.
    float uniformFraction();
    // Uniform percentage in [0, 100).
    float uniformPercent();
    // Uniform integer in [0, n), n > 0 (multiply-and-reject).
    std::uint32_t uniformBelow(std::uint32_t n);
    // Normal value around `mean` with standard deviation 5.
    float normalAround(float mean);

    // With probability about p a class near `target` (normal spread 5, clamped to 0..100),
    // otherwise a uniformly random class.
    const HandClassEntry& drawNear(float target, float p);
    // A class whose percentile is at most `limit` (the strongest class when even that is above).
    const HandClassEntry& drawAtOrBelow(float limit, float p);
    // A class whose percentile exceeds `limit` (the weakest class when none does).
    const HandClassEntry& drawAbove(float limit);
    // The scenario of the next fresh deal: a selected one matching the game mode's heads-up
    // flag, else one in rotation for the mode and depth, else any id.
    int chooseScenario();

  private:
    void dealFresh();
    void dealReplay();
    void dealEntry(const ScenarioDef& scenario, const HandClassEntry& entry);
    void dealOutOfRange(const ScenarioDef& scenario);
    float percentileAt(std::size_t position) const;
    void stampDeal();

    const HandRankTable& rankTable_;
    StatsRecord& stats_;
    NanoClock clock_;
    std::mt19937 generator_;
    DealtHand current_;
    std::deque<DealtHand> recent_;
    std::uint64_t recentKept_ = 0;  // hands ever kept in the recent list: the newest one's serial
    std::deque<bool> recentResults_;
    bool awaitingAnswer_ = false;
    bool replaying_ = false;
    float targetingProbability_ = kDefaultTargetingProbability;
    bool sortCards_ = true;
    std::set<int> selected_;
    bool noneSelected_ = false;
    GameMode gameMode_ = GameMode::SixMax;
    StackDepth stackDepth_ = StackDepth::Deep100;
    std::int64_t dealtAtNs_ = 0;
    std::vector<ReplayHandEntry> replayQueue_;
    std::size_t replayCursor_ = 0;
};

}  // namespace rangedrill
