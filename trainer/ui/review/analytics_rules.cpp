/*
 * Turns the stored statistics into the figures, rows and colours of the analytics window, and
 * carries out the full reset. A mode number goes through analyticsModeIndex before it selects
 * anything, so a stray value behaves like mode 0 throughout. Session figures are read from one
 * bank per kind of game, all-time figures from arrays indexed by scenario id alone. Apart from
 * resetAllStats, the functions change none of their arguments.
 */
#include "ui/review/analytics_rules.h"

#include <algorithm>
#include <cmath>

#include "gui/theme.h"
#include "persistence/user_data.h"
#include "persistence/user_data_store.h"
#include "progress/achievements.h"

namespace rangedrill {
namespace {

bool headsUpMode(int32_t mode) {
    return analyticsModes[static_cast<std::size_t>(analyticsModeIndex(mode))].headsUp;
}

// The three six-max modes share one bank; what separates their figures is the choice of scenarios,
// not the bank.
int bankOf(int32_t mode) {
    return headsUpMode(mode) ? bankFor(GameMode::HeadsUp) : bankFor(GameMode::SixMax);
}

// Divides without a check, so whole must not be zero; the callers test for that first. 45 of 60
// gives 75.
float percent(std::uint32_t part, std::uint32_t whole) {
    return static_cast<float>(part) / static_cast<float>(whole) * 100.0f;
}

}  // namespace

int32_t analyticsModeIndex(int32_t selectedMode) {
    // A value past the end goes to the first mode, not to the nearest one: with four modes, both 4
    // and -1 give 0.
    if (selectedMode < 0 || selectedMode >= static_cast<int32_t>(analyticsModes.size())) return 0;
    return selectedMode;
}

bool countsInAnalyticsMode(const ScenarioDef& def, int32_t mode) {
    const AnalyticsModeDef& m = analyticsModes[static_cast<std::size_t>(analyticsModeIndex(mode))];
    if (m.headsUp) return isHeadsUpType(def.type);
    if (isHeadsUpType(def.type) || def.stackDepth != m.depth) return false;
    // A six-max scenario of another type counts in no mode, even when its stack depth matches.
    return def.type == ScenarioType::RaiseFirstIn || def.type == ScenarioType::CallThreeBet;
}

float AnalyticsTotals::sessionAccuracy() const {
    return sessionHands == 0 ? 0.0f : percent(sessionCorrect, sessionHands);
}

std::optional<float> AnalyticsTotals::allTimeAccuracy() const {
    if (allTimeHands == 0) return std::nullopt;
    return percent(allTimeCorrect, allTimeHands);
}

AnalyticsTotals analyticsTotals(const StatsRecord& stats, int32_t mode) {
    AnalyticsTotals t;
    const int bank = bankOf(mode);
    for (const ScenarioDef& def : scenarioCatalogue) {
        if (!countsInAnalyticsMode(def, mode)) continue;
        const int id = static_cast<int>(def.id);
        const ScenarioCounters c = scenarioCounters(stats, bank, id);
        t.sessionHands += c.hands;
        t.sessionCorrect += c.correct;
        t.allTimeHands += stats.freqHands[def.id];
        t.allTimeCorrect += stats.freqCorrect[def.id];
    }
    return t;
}

ImVec4 analyticsAccuracyColour(float accuracyPercent) {
    if (accuracyPercent >= 70.0f) return theme::accuracyGood;
    if (accuracyPercent >= 50.0f) return theme::text;
    return theme::accuracyPoor;
}

ScenarioTableRows scenarioTableRows(int32_t mode) {
    ScenarioTableRows out;
    const AnalyticsModeDef& m = analyticsModes[static_cast<std::size_t>(analyticsModeIndex(mode))];
    const std::array<ScenarioType, 2> types =
        m.headsUp ? std::array{ScenarioType::HeadsUpRaiseFirstIn, ScenarioType::HeadsUpCallThreeBet}
                  : std::array{ScenarioType::RaiseFirstIn, ScenarioType::CallThreeBet};
    for (ScenarioType type : types) {
        const int headingAt = out.count;
        bool any = false;
        for (const ScenarioDef& def : scenarioCatalogue) {
            if (def.type != type || !def.inRotation) continue;
            if (!m.headsUp && def.stackDepth != m.depth) continue;
            if (!any) {
                // The heading is written just before the type's first matching scenario, so a type
                // without one leaves no heading. Its id is -1 and must not be used for a lookup.
                out.rows[static_cast<std::size_t>(out.count++)] = {true, type, -1};
                any = true;
            }
            out.rows[static_cast<std::size_t>(out.count++)] = {false, type,
                                                               static_cast<int>(def.id)};
        }
        if (!any) out.count = headingAt;
    }
    return out;
}

ScenarioRowFigures scenarioRowFigures(const StatsRecord& stats, int32_t mode, int scenarioId) {
    const ScenarioCounters c = scenarioCounters(stats, bankOf(mode), scenarioId);
    ScenarioRowFigures f;
    f.hands = c.hands;
    if (c.hands > 0) f.accuracy = percent(c.correct, c.hands);
    return f;
}

const std::array<int, 6>* threeBetColumns(int32_t mode) {
    // Static, because the caller receives a pointer that has to outlive the call.
    static constexpr std::array<int, 6> deep{15, 16, 17, 18, 19, 20};
    static constexpr std::array<int, 6> ante{52, 53, 54, 57, 58, 61};
    // The cases are positions in analyticsModes, so reordering that list means changing them too.
    switch (analyticsModeIndex(mode)) {
        case 0:
            return &deep;
        case 1:
            return &ante;
        default:
            return nullptr;
    }
}

ImVec4 threeBetShareColour(float share, float target) {
    switch (shareBand(share, target)) {
        case ShareBand::Close:
            return theme::shareCloseText;
        case ShareBand::Near:
            return theme::shareNearText;
        case ShareBand::Far:
            break;
    }
    return theme::shareFarText;
}

const std::array<std::uint8_t, shownAchievementCount>& shownAchievements() {
    static const std::array<std::uint8_t, shownAchievementCount> ids = [] {
        std::array<std::uint8_t, shownAchievementCount> out{};
        std::size_t n = 0;
        for (std::size_t id = 0; id < achievementCount; ++id) {
            if (!hasUnlockRule(id)) continue;  // 19 and 23..31 can never be earned
            // The bound check keeps a longer list of unlockable slots from writing past the array.
            // Slots 0 to 22 without 19 fill the 22 places.
            if (n < out.size()) out[n] = static_cast<std::uint8_t>(id);
            ++n;
        }
        return out;
    }();
    return ids;
}

void resetAllStats(StatsRecord& stats, ProgressRecord& progress, const UserDataStore& store,
                   AnalyticsView& view) {
    stats.reset();
    // Has to come before the files are handled, because the fresh progress.dat is written from
    // this record.
    progress.reset();
    // The four statistics files removed, then a fresh progress.dat of the reset record.
    resetStatisticsFiles(store, progress);
    view.confirmingReset = false;
    // Calling an empty std::function throws, so the callback is tested first.
    if (view.onDataReset) view.onDataReset();
}

}  // namespace rangedrill
