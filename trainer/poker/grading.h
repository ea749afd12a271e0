#pragma once

// Grading of one preflop decision against a scenario's thresholds, the strategy zones the
// feedback draws, and the severity of a mistake.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "poker/scenarios.h"

namespace rangedrill {

// The user's answer. A limp is Call.
enum class Action : std::uint8_t {
    Fold = 0,
    Raise = 1,
    Call = 2,
    ThreeBet = 3,
    Squeeze = 4,
    Check = 5,
};

inline constexpr std::size_t actionCount = 6;

// "Fold", "Raise", "Call", "3-Bet", "Squeeze", "Check"; "Unknown" for any other value.
const char* actionName(Action action);

// How bad a wrong answer was; None for a correct one.
enum class Severity : std::uint8_t { None = 0, Inaccuracy = 1, Mistake = 2, Blunder = 3 };

// The outcome of one answer.
struct GradeResult {
    bool correct = false;
    Action action = Action::Fold;       // the user's answer
    Action recommended = Action::Fold;  // fixed when the hand was dealt
    float percentile = 0.0f;            // of the dealt hand class
    float threshold = 0.0f;             // playThresholdFor(scenario, isAAA)
    float distance = 0.0f;              // |percentile - threshold|
    float responseMs = 0.0f;            // from dealing to the answer, paused time excluded
    std::int32_t scenarioId = 0;
    std::string notation;  // class notation; empty for a hand replayed from history
    bool isAAA = false;
};

// The answers a scenario type offers, in button order; empty for an unknown type.
struct OfferedAnswers {
    std::array<Action, 3> actions{};
    std::size_t count = 0;

    const Action* begin() const { return actions.data(); }
    const Action* end() const { return actions.data() + count; }
    bool contains(Action action) const;
};

// Types 0, 4: Fold, Raise. Types 1, 5: Fold, Call, ThreeBet. Type 2: Fold, Call, Squeeze.
// Type 3: Check, Raise. Type 6: Fold, Call (the limp), Raise.
OfferedAnswers offeredAnswers(ScenarioType type);

// Three-aces flag of a class notation or a twelve-character hand text: the character 'A' occurs
// exactly three times (suit letters are lower case; four aces do not count).
bool isThreeAces(std::string_view text);

// The answer the strategy recommends for a hand at percentile x. In a mixed zone it stays Call.
Action recommendedAction(const ScenarioDef& scenario, float x, bool isAAA);

// Whether `action` is a correct answer for a hand at percentile x; an answer the type does not
// offer is wrong. In a mixed zone both the aggressive answer and Call are correct.
bool isCorrect(const ScenarioDef& scenario, float x, Action action, bool isAAA);

// True when the scenario is mixed and aggressiveThreshold < x <= mixedZoneTop(scenario).
bool inMixedZone(const ScenarioDef& scenario, float x);

// Severity of an answer for the hand history: None when correct, otherwise by the distance of x
// to the boundary that matters for the recommended action.
Severity severity(const ScenarioDef& scenario, Action recommended, float x, bool correct);

// One band of the strategy bar, from strongest to weakest hands.
enum class ZoneKind : std::uint8_t {
    Raise = 0,
    ThreeBet = 1,  // pure 3-bet
    Squeeze = 2,
    Mix = 3,  // 3-bet or call both correct
    Call = 4,
    Limp = 5,
    Check = 6,
    Fold = 7,
};

inline constexpr std::size_t zoneKindCount = 8;

// "Raise", "3-Bet", "Squeeze", "Mix", "Call", "Limp", "Check", "Fold"; "Unknown" otherwise.
const char* zoneKindName(ZoneKind kind);

// A band of percentiles: lower < x <= upper (the first band includes 0, the last ends at 100).
struct Zone {
    ZoneKind kind = ZoneKind::Fold;
    float lower = 0.0f;
    float upper = 100.0f;
};

// The zones of a scenario, strongest first, covering 0..100 without gaps.
struct ZoneList {
    static constexpr std::size_t capacity = 4;
    std::array<Zone, capacity> zones{};
    std::size_t count = 0;
    // A three-aces hand in a "Raise First In" spot: the raise band ends at wideThreshold, and the
    // normal bound (playThreshold) is shown beside it.
    bool threeAcesBound = false;

    const Zone* begin() const { return zones.data(); }
    const Zone* end() const { return zones.data() + count; }
};

// The strategy zones of a scenario for the feedback and the preview:
//   0, 4:              Raise 0..P, Fold; a three-aces hand with W > 0: Raise 0..W, Fold
//   1, 5 not mixed:    3-Bet 0..A, Call A..P, Fold
//   1, 5 mixed, W > A: 3-Bet 0..A, Mix A..W, Call W..P, Fold
//   1, 5 mixed, W <= A: 3-Bet 0..A, Mix A..P, Fold
//   2:                 Squeeze 0..A, Call A..P, Fold
//   3:                 Raise 0..P, Check
//   6:                 Raise 0..A, Limp A..P, Fold
// An unknown type has a single Fold zone.
ZoneList strategyZones(const ScenarioDef& scenario, bool isAAA);

}  // namespace rangedrill
