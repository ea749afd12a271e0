#pragma once
// The 32 built-in achievements, their unlock check, and the bookkeeping the frame loop runs once
// per answered hand (unlocks, the toast to show, and whether to save and write the checkpoint).

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "progress/progress_record.h"
#include "progress/stats_record.h"

namespace rangedrill {

// What an achievement's unlock condition measures; the row's threshold is inclusive (>=).
enum class AchievementRule : std::uint8_t {
    None = 0,          // no unlock rule: the row stays locked
    SessionHands,      // answered hands counted by the statistics this run
    HandsToday,        // rated answers today (ProgressRecord::handsToday)
    AnswerRun,         // the longer of the banks' current runs of correct answers
    DayStreak,         // consecutive training days
    BestTier,          // tier index of the highest of the four ratings
    AllRatingsMaster,  // every one of the four ratings at or above the threshold
};

struct AchievementDef {
    std::uint8_t id;  // equal to the row index
    const char* name;
    const char* description;
    AchievementRule rule;
    std::uint32_t threshold;  // meaning depends on the rule; unused for None
};

inline constexpr std::uint8_t noAchievement = 255;  // "no achievement" (toast hidden)
inline constexpr float achievementToastSeconds = 4.0f;
inline constexpr std::size_t rollingAccuracyWindow = 20;

// clang-format off
inline constexpr std::array<AchievementDef, achievementCount> achievementCatalogue{{
    {0, "First Steps", "Complete your first session", AchievementRule::SessionHands, 1},
    {1, "Century", "Train 100 hands", AchievementRule::SessionHands, 100},
    {2, "Dedicated", "Train 500 hands", AchievementRule::SessionHands, 500},
    {3, "Grinder", "Train 1,000 hands", AchievementRule::SessionHands, 1000},
    {4, "Committed", "Train 2,500 hands", AchievementRule::SessionHands, 2500},
    {5, "Elite Grinder", "Train 5,000 hands", AchievementRule::SessionHands, 5000},
    {6, "True Grinder", "Train 10,000 hands", AchievementRule::SessionHands, 10000},
    {7, "Daily Grind", "100 hands in one day", AchievementRule::HandsToday, 100},
    {8, "Intensive", "250 hands in one day", AchievementRule::HandsToday, 250},
    {9, "Marathon", "500 hands in one day", AchievementRule::HandsToday, 500},
    {10, "Warming Up", "5 correct in a row", AchievementRule::AnswerRun, 5},
    {11, "Hot Streak", "10 correct in a row", AchievementRule::AnswerRun, 10},
    {12, "On Fire", "25 correct in a row", AchievementRule::AnswerRun, 25},
    {13, "Unstoppable", "50 correct in a row", AchievementRule::AnswerRun, 50},
    {14, "Legendary", "100 correct in a row", AchievementRule::AnswerRun, 100},
    {15, "Weekly Warrior", "7 day training streak", AchievementRule::DayStreak, 7},
    {16, "Monthly Master", "30 day training streak", AchievementRule::DayStreak, 30},
    {17, "Silver Rank", "Reach Silver tier", AchievementRule::BestTier, 2},
    {18, "Gold Rank", "Reach Gold tier", AchievementRule::BestTier, 3},
    {19, "Platinum Rank", "Reach Platinum tier", AchievementRule::None, 0},  // no such tier
    {20, "Diamond Rank", "Reach Diamond tier", AchievementRule::BestTier, 4},
    {21, "Master Rank", "Reach Master tier", AchievementRule::BestTier, 5},
    {22, "Grandmaster", "Master in all modes", AchievementRule::AllRatingsMaster, 5000},
    {23, "Solid Player", "80%+ rolling accuracy", AchievementRule::None, 0},
    {24, "Sharp Mind", "90%+ rolling accuracy", AchievementRule::None, 0},
    {25, "Perfect 50", "100% over 50 hands", AchievementRule::None, 0},
    {26, "Flawless", "100% over 100 hands", AchievementRule::None, 0},
    {27, "Speed Demon", "Sub-2s avg response", AchievementRule::None, 0},
    {28, "Lightning", "Sub-1s avg response", AchievementRule::None, 0},
    {29, "Scenario Sweep", "Train every scenario type", AchievementRule::None, 0},
    {30, "BTN Master", "95%+ from Button", AchievementRule::None, 0},
    {31, "Leak Plugger", "Improve weak spot by 20%", AchievementRule::None, 0},
}};
// clang-format on
static_assert(std::size(achievementCatalogue) == achievementCount);

// The row of an id 0..31; for any other id an empty entry (id noAchievement, empty texts, no
// rule).
const AchievementDef& achievement(std::size_t id);

// True when the row can unlock at all (the analytics list shows exactly these rows).
bool hasUnlockRule(std::size_t id);

// The achievement flag of an id; false for an id outside 0..31.
bool isUnlocked(const ProgressRecord& record, std::size_t id);

// Evaluates every row in id order against these session figures and the record's handsToday,
// dayStreak and ratings; each row reached and not yet unlocked gets its flag set and its id
// appended to newlyUnlocked (so the list grows in ascending id order). rollingAccuracy,
// averageResponseMs and allTypesPlayed are accepted for rows that have no rule yet.
void checkAchievements(ProgressRecord& record, std::uint32_t sessionHands, std::int32_t answerRun,
                       float rollingAccuracy, float averageResponseMs, bool allTypesPlayed);

// The ids unlocked since the last call, ascending; the record's list is left empty.
std::vector<std::uint8_t> takeNewlyUnlocked(ProgressRecord& record);

// True when this run has answered hands (either bank) in scenarios of each of the types
// "Raise First In", "Call / 3-Bet" and "Call / Squeeze".
bool allTypesPlayed(const StatsRecord& stats);

// What the frame loop remembers between runs of the after-answer bookkeeping.
struct AfterAnswerState {
    std::uint32_t lastSeenSessionHands = 0;
};

// What the after-answer bookkeeping decided for this frame.
struct AfterAnswerDecision {
    bool acted = false;                             // the session hand count changed
    std::uint8_t toastAchievement = noAchievement;  // first new unlock, else noAchievement
    float toastSeconds = 0.0f;                      // 4.0 when toastAchievement is set
    bool saveAndCheckpoint = false;                 // save all files, then write the checkpoint
};

// Once per frame: when the statistics' session hand count differs from the one seen last time,
// remember it, check the achievements, announce the first newly unlocked id (further ids of the
// same check are dropped) and ask for a save and a checkpoint when the count grew to or past a
// multiple of 10 (a count that went down, after a statistics reset, saves nothing). Otherwise
// nothing changes and the decision is empty.
AfterAnswerDecision afterAnswerBookkeeping(AfterAnswerState& state, ProgressRecord& record,
                                           const StatsRecord& stats);

}  // namespace rangedrill
