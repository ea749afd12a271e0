/*
 * Answers questions about the fixed scenario catalogue: row lookup by id, lists for a game mode or
 * type, display names and grading thresholds. Nothing here changes state, so calls may come in any
 * order. Ids are checked before they index the catalogue, while the threshold functions take a row
 * the caller has already looked up.
 */
#include "poker/scenarios.h"

#include <iterator>
#include <stdexcept>

namespace rangedrill {

namespace {

// Indexed by the enum's numeric value, so the order must follow Position; the assertion below
// catches a wrong count but not swapped names.
constexpr const char* positionNames[] = {"UTG", "MP", "CO", "BTN", "SB", "BB"};
static_assert(std::size(positionNames) == positionCount);

constexpr const char* typeNames[] = {
    "Raise First In",    "Call / 3-Bet",    "Call / Squeeze", "Check / Raise",
    "HU Raise First In", "HU Call / 3-Bet", "Raise / Limp",
};
static_assert(std::size(typeNames) == scenarioTypeCount);

// Every row sits at the index of its id, so a lookup is a plain index.
constexpr bool idsMatchRows() {
    // Runs at compile time: inserting or moving a row without renumbering the ids stops the build.
    for (std::size_t i = 0; i < scenarioCatalogue.size(); ++i) {
        if (scenarioCatalogue[i].id != i) return false;
    }
    return true;
}
static_assert(idsMatchRows());

}  // namespace

const ScenarioDef& scenario(int id) {
    if (!isValidScenarioId(id)) throw std::out_of_range("Invalid scenario id");
    return scenarioCatalogue[static_cast<std::size_t>(id)];
}

StackDepth stackDepthOf(int id) {
    return isValidScenarioId(id) ? scenarioCatalogue[static_cast<std::size_t>(id)].stackDepth
                                 : StackDepth::Deep100;
}

bool isHeadsUpType(ScenarioType type) {
    return type == ScenarioType::HeadsUpRaiseFirstIn || type == ScenarioType::HeadsUpCallThreeBet;
}

bool isFacingRaiseType(ScenarioType type) {
    return type == ScenarioType::CallThreeBet || type == ScenarioType::CallSqueeze ||
           type == ScenarioType::HeadsUpCallThreeBet;
}

bool isHeadsUp(int id) {
    return isValidScenarioId(id) &&
           isHeadsUpType(scenarioCatalogue[static_cast<std::size_t>(id)].type);
}

std::vector<int> scenariosForMode(int gameMode, int stackDepth) {
    std::vector<int> ids;
    if (gameMode != int(GameMode::SixMax) && gameMode != int(GameMode::HeadsUp)) return ids;
    const bool headsUp = gameMode == int(GameMode::HeadsUp);
    for (const ScenarioDef& s : scenarioCatalogue) {
        // Heads-up rows carry Deep100, so HeadsUp with depth 0 gives ids 25 and 26, and with any
        // other depth an empty list. Comparing as int lets an unknown depth simply match nothing.
        if (s.inRotation && int(s.stackDepth) == stackDepth && isHeadsUpType(s.type) == headsUp) {
            ids.push_back(int(s.id));
        }
    }
    return ids;
}

std::vector<int> scenariosForMode(GameMode gameMode, StackDepth stackDepth) {
    return scenariosForMode(int(gameMode), int(stackDepth));
}

std::vector<int> scenariosOfType(ScenarioType type) {
    std::vector<int> ids;
    for (const ScenarioDef& s : scenarioCatalogue) {
        // The squeeze, check-raise and raise/limp rows are all out of rotation, so those types
        // give an empty list.
        if (s.inRotation && s.type == type) ids.push_back(int(s.id));
    }
    return ids;
}

const char* positionName(Position position) {
    const auto i = static_cast<std::size_t>(position);
    return i < positionCount ? positionNames[i] : "??";
}

const char* typeName(ScenarioType type) {
    const auto i = static_cast<std::size_t>(type);
    return i < scenarioTypeCount ? typeNames[i] : "Unknown";
}

float playThresholdFor(const ScenarioDef& scenario, bool isAAA) {
    const bool raiseFirstIn = scenario.type == ScenarioType::RaiseFirstIn ||
                              scenario.type == ScenarioType::HeadsUpRaiseFirstIn;
    // Row 0 gives 57.7 with three aces and 18.2 without; row 4 has a wide threshold of 0, so it
    // stays at 37.7 either way.
    if (raiseFirstIn && isAAA && scenario.wideThreshold > 0.0f) return scenario.wideThreshold;
    return scenario.playThreshold;
}

bool isMixed(const ScenarioDef& scenario) {
    // The 0.05 margin keeps equal thresholds from counting as mixed: row 15 is mixed (5.0 against
    // 3.05), row 7 is not (2.8 against 2.85).
    return isFacingRaiseType(scenario.type) &&
           scenario.targetThreeBetPct > scenario.aggressiveThreshold + 0.05f;
}

float mixedZoneTop(const ScenarioDef& scenario) {
    // Row 67 gives 33.0, its wide threshold; row 15 has none and falls back to 24.0.
    return scenario.wideThreshold > scenario.aggressiveThreshold ? scenario.wideThreshold
                                                                 : scenario.playThreshold;
}

}  // namespace rangedrill
