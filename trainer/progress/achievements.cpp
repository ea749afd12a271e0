/*
 * Turns session statistics and the long-term record into unlocked achievements, one check per
 * change of the session hand count. afterAnswerBookkeeping drives the rest: it compares the count
 * with the one kept in AfterAnswerState, lets checkAchievements set flags and queue ids in the
 * record, then drains that queue through takeNewlyUnlocked to pick the toast. An answer must be in
 * both records before it runs, because a later frame with the same count returns early. Flags are
 * set here but not cleared.
 */
#include "progress/achievements.h"

#include <algorithm>
#include <utility>

namespace rangedrill {

namespace {

// Has static storage, so achievement() can hand out a reference to it; its rule None makes
// hasUnlockRule false for an unknown id.
constexpr AchievementDef emptyAchievement{noAchievement, "", "", AchievementRule::None, 0};

// Ids must match row positions: the flags in the progress file are stored by position.
constexpr bool idsMatchRows() {
    for (std::size_t i = 0; i < achievementCatalogue.size(); ++i) {
        if (achievementCatalogue[i].id != i) return false;
    }
    return true;
}
static_assert(idsMatchRows());

struct CheckInputs {
    std::uint32_t sessionHands;
    std::int32_t answerRun;
    std::int32_t handsToday;
    std::int32_t dayStreak;
    int bestTier;
    float lowestRating;
};

bool reached(const AchievementDef& def, const CheckInputs& in) {
    // Both sides widen to 64 bits because the signed figures meet an unsigned threshold: a run of
    // -1 against 5 would otherwise convert to 4294967295 and pass.
    const auto atLeast = [&](std::int64_t value) { return value >= std::int64_t(def.threshold); };
    switch (def.rule) {
        case AchievementRule::None:
            return false;
        case AchievementRule::SessionHands:
            return atLeast(in.sessionHands);
        case AchievementRule::HandsToday:
            return atLeast(in.handsToday);
        case AchievementRule::AnswerRun:
            return atLeast(in.answerRun);
        case AchievementRule::DayStreak:
            return atLeast(in.dayStreak);
        case AchievementRule::BestTier:
            return atLeast(in.bestTier);
        case AchievementRule::AllRatingsMaster:
            // Testing the lowest rating covers all four: 5200, 5100, 4999 and 6000 fail a
            // threshold of 5000 because of the 4999.
            return in.lowestRating >= float(def.threshold);
    }
    return false;
}

}  // namespace

const AchievementDef& achievement(std::size_t id) {
    return id < achievementCount ? achievementCatalogue[id] : emptyAchievement;
}

bool hasUnlockRule(std::size_t id) {
    return achievement(id).rule != AchievementRule::None;
}

bool isUnlocked(const ProgressRecord& record, std::size_t id) {
    return id < achievementCount && record.achievements[id];
}

void checkAchievements(ProgressRecord& record, std::uint32_t sessionHands, std::int32_t answerRun,
                       float /*rollingAccuracy*/, float /*averageResponseMs*/,
                       bool /*allTypesPlayed*/) {
    // The result is a pair of iterators; dereferencing them below is valid because the ratings
    // array has a fixed, non-zero size.
    const auto [lowest, highest] =
        std::minmax_element(record.ratings.begin(), record.ratings.end());
    const CheckInputs inputs{sessionHands,     answerRun,        record.handsToday,
                             record.dayStreak, tierOf(*highest), *lowest};
    for (const AchievementDef& def : achievementCatalogue) {
        // The flag is tested first, so an unlock survives a later fall in rating or a new day and
        // is not queued twice.
        if (record.achievements[def.id] || !reached(def, inputs)) continue;
        record.achievements[def.id] = true;
        record.newlyUnlocked.push_back(def.id);
    }
}

std::vector<std::uint8_t> takeNewlyUnlocked(ProgressRecord& record) {
    return std::exchange(record.newlyUnlocked, {});
}

bool allTypesPlayed(const StatsRecord& stats) {
    bool raiseFirstIn = false;
    bool callThreeBet = false;
    bool callSqueeze = false;
    for (const ScenarioDef& def : scenarioCatalogue) {
        // Reads this run's counters of both banks, not the all-time frequency counts, so the
        // result starts over after a statistics reset.
        if (stats.scenarioTotals(int(def.id)).hands == 0) continue;
        switch (def.type) {
            case ScenarioType::RaiseFirstIn:
                raiseFirstIn = true;
                break;
            case ScenarioType::CallThreeBet:
                callThreeBet = true;
                break;
            case ScenarioType::CallSqueeze:
                callSqueeze = true;
                break;
            default:
                break;
        }
    }
    return raiseFirstIn && callThreeBet && callSqueeze;
}

AfterAnswerDecision afterAnswerBookkeeping(AfterAnswerState& state, ProgressRecord& record,
                                           const StatsRecord& stats) {
    AfterAnswerDecision decision;
    const std::uint32_t hands = stats.sessionHands();
    // Tests for a difference, not for growth, so that a reset from 57 to 0 is remembered too and
    // the next answer is seen as 0 to 1.
    if (hands == state.lastSeenSessionHands) return decision;
    const std::uint32_t previous = state.lastSeenSessionHands;
    state.lastSeenSessionHands = hands;
    decision.acted = true;

    checkAchievements(record, hands, stats.answerRun(),
                      stats.rollingAccuracy(rollingAccuracyWindow), stats.averageResponseMs(),
                      allTypesPlayed(stats));
    // The queue is emptied even though one id is shown: if hand 100 also makes 100 hands today,
    // ids 1 and 7 both get flags, but only 1 gets the toast.
    const std::vector<std::uint8_t> unlocked = takeNewlyUnlocked(record);
    if (!unlocked.empty()) {
        decision.toastAchievement = unlocked.front();
        decision.toastSeconds = achievementToastSeconds;
    }
    // Every tenth hand saves. Tables that answer in the same frame can step the count over a
    // multiple of ten (9 -> 11); that frame saves too, so no ten hands go unsaved. A count that
    // went down was a statistics reset, not an answer: its 0 is no tenth hand, and saving then
    // would write back, empty, the files the reset has just removed.
    decision.saveAndCheckpoint = hands > previous && hands / 10 != previous / 10;
    return decision;
}

}  // namespace rangedrill
