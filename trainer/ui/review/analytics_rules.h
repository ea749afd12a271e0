#pragma once
// The analytics window's rules, apart from its drawing: the mode list of the Scenarios tab, the
// session and all-time totals of a mode, the rows of the per-scenario table, the 3-bet
// frequency columns, the accuracy and distance colours, the achievements listed, the help
// texts, and "Reset All Stats" with its fixed order of effects.

#include <imgui.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "gui/theme.h"
#include "poker/scenarios.h"
#include "progress/progress_record.h"
#include "progress/stats_record.h"

namespace rangedrill {

class UserDataStore;

// The analytics window's own state (owned by the application).
struct AnalyticsView {
    int32_t selectedMode = 0;  // index into analyticsModes
    bool confirmingReset = false;
    std::function<void()> onDataReset;  // run after a reset; installed to empty the history
};

struct AnalyticsModeDef {
    const char* label;
    bool headsUp;
    StackDepth depth;  // of the six-max modes
};

inline constexpr std::array<AnalyticsModeDef, 4> analyticsModes{{
    {"6-Max 100BB", false, StackDepth::Deep100},
    {"6-Max 100BB A", false, StackDepth::Ante},
    {"6-Max 50BB", false, StackDepth::Short50},
    {"Heads-Up", true, StackDepth::Deep100},
}};

// The mode index clamped into the list (a stray value reads as the first mode).
int32_t analyticsModeIndex(int32_t selectedMode);

// True when the scenario's figures count in the mode's totals: six-max modes take the
// "Raise First In" and "Call / 3-Bet" scenarios of their stack depth, heads-up both heads-up
// types.
bool countsInAnalyticsMode(const ScenarioDef& def, int32_t mode);

struct AnalyticsTotals {
    std::uint32_t sessionHands = 0;
    std::uint32_t sessionCorrect = 0;
    std::uint32_t allTimeHands = 0;
    std::uint32_t allTimeCorrect = 0;

    // Percent, 0 without hands.
    float sessionAccuracy() const;
    // Percent; empty without all-time hands (shown as "-").
    std::optional<float> allTimeAccuracy() const;
};

// Session figures from the mode's bank (heads-up bank for "Heads-Up", else six-max), all-time
// figures from the frequency arrays, over the scenarios that count in the mode.
AnalyticsTotals analyticsTotals(const StatsRecord& stats, int32_t mode);

// Accuracy colour: 70% or more green, 50% or more white, else red.
ImVec4 analyticsAccuracyColour(float accuracyPercent);

// One row of the per-scenario table: a type heading or a scenario.
struct ScenarioTableRow {
    bool heading = false;
    ScenarioType type = ScenarioType::RaiseFirstIn;
    int scenarioId = -1;  // for a scenario row
};
struct ScenarioTableRows {
    std::array<ScenarioTableRow, scenarioCount + 4> rows{};
    int count = 0;
};
// "Raise First In" and "Call / 3-Bet" (six-max) or the two heads-up types, each with at least
// one scenario: the heading, then the type's scenarios in rotation (six-max: of the mode's
// stack depth) in catalogue order.
ScenarioTableRows scenarioTableRows(int32_t mode);

// The session figures of a scenario row: hands of the mode's bank, accuracy or none ("-").
struct ScenarioRowFigures {
    std::uint32_t hands = 0;
    std::optional<float> accuracy;
};
ScenarioRowFigures scenarioRowFigures(const StatsRecord& stats, int32_t mode, int scenarioId);

// The scenario ids of the "3-Bet IP Frequencies" columns: 15-20 for "6-Max 100BB", 52, 53, 54,
// 57, 58, 61 for "6-Max 100BB A"; nullptr for the other modes (no table).
const std::array<int, 6>* threeBetColumns(int32_t mode);
// The "You" cell's colour by the share's distance from the target: under 3 points green, under
// 10 yellow, else red.
ImVec4 threeBetShareColour(float share, float target);

// The achievements the tab lists, in slot order: every slot that can unlock (all but 19 and
// 23 to 31).
inline constexpr int shownAchievementCount = 22;
const std::array<std::uint8_t, shownAchievementCount>& shownAchievements();

// A collapsible section of a help pop-up.
struct HelpSection {
    const char* title;
    const char* body;
    bool defaultOpen;
};
inline constexpr std::array<HelpSection, 2> analyticsHelpSections{{
    {"Overview",
     "Track your performance across\ndifferent game modes:\n\n  - 6-Max 100bb\n"
     "  - 6-Max 100bb A\n  - 6-Max 50bb\n  - Heads-Up",
     true},
    {"Tabs", "Scenarios:\n  Breakdown by scenario type\n\nAchievements:\n  Unlockable milestones",
     false},
}};

// "Yes, Reset Everything", in this order: the statistics reset, the progress record back to its
// defaults (earned achievements stay earned), the statistics files removed, a fresh progress.dat
// (ratings 500, zero streaks, the earned achievements) written, the confirmation cleared, then
// onDataReset. settings.dat and the session checkpoint are not touched.
void resetAllStats(StatsRecord& stats, ProgressRecord& progress, const UserDataStore& store,
                   AnalyticsView& view);

}  // namespace rangedrill
