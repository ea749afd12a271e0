/*
 * Turns a percentile and a scenario's thresholds into the recommended answer, a verdict on the
 * given one, a severity for a wrong one and the bands that picture the strategy. Lower percentiles
 * are stronger hands, and a value equal to a threshold belongs to the stronger side. The functions
 * share no state, and each switches on the scenario type by itself, so a changed boundary has to
 * be carried through recommendedAction, isCorrect, severity and strategyZones alike. severity
 * takes the recommendation and the verdict as arguments, so both must be worked out first, from
 * the same scenario and percentile.
 */
#include "poker/grading.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace rangedrill {

namespace {

// Indexed by the numeric value of Action, so the order must follow the enum; the assertion below
// catches a missing name but not two swapped ones.
constexpr const char* actionNames[] = {"Fold", "Raise", "Call", "3-Bet", "Squeeze", "Check"};
static_assert(std::size(actionNames) == actionCount);

constexpr const char* zoneKindNames[] = {"Raise", "3-Bet", "Squeeze", "Mix",
                                         "Call",  "Limp",  "Check",   "Fold"};
static_assert(std::size(zoneKindNames) == zoneKindCount);

// Shape of the severity curve: a wrong answer is an inaccuracy while base <= k * base^e and a
// mistake while base <= 2 * k * base^e, base being the distance to the boundary over 100.
constexpr float severityK = 0.1032f;
// With an exponent below 1 the curve lies above base near zero and falls behind as base grows.
// Solving base = k * base^e gives about 0.0064, and with 2 * k about 0.030, so an inaccuracy ends
// near 0.64 percentile points and a mistake near 3.0.
constexpr float severityE = 0.55f;

}  // namespace

const char* actionName(Action action) {
    const auto i = static_cast<std::size_t>(action);
    return i < actionCount ? actionNames[i] : "Unknown";
}

const char* zoneKindName(ZoneKind kind) {
    const auto i = static_cast<std::size_t>(kind);
    return i < zoneKindCount ? zoneKindNames[i] : "Unknown";
}

bool OfferedAnswers::contains(Action action) const {
    // The search stops at count, not at the end of the array: for Check, Raise the unused third
    // slot holds the zero value, which is Fold, and must not be found as an offered answer.
    return std::find(begin(), end(), action) != end();
}

OfferedAnswers offeredAnswers(ScenarioType type) {
    switch (type) {
        case ScenarioType::RaiseFirstIn:
        case ScenarioType::HeadsUpRaiseFirstIn:
            return {{Action::Fold, Action::Raise}, 2};
        case ScenarioType::CallThreeBet:
        case ScenarioType::HeadsUpCallThreeBet:
            return {{Action::Fold, Action::Call, Action::ThreeBet}, 3};
        case ScenarioType::CallSqueeze:
            return {{Action::Fold, Action::Call, Action::Squeeze}, 3};
        case ScenarioType::CheckRaise:
            return {{Action::Check, Action::Raise}, 2};
        case ScenarioType::RaiseLimp:
            return {{Action::Fold, Action::Call, Action::Raise}, 3};
    }
    return {};
}

bool isThreeAces(std::string_view text) {
    return std::count(text.begin(), text.end(), 'A') == 3;
}

Action recommendedAction(const ScenarioDef& scenario, float x, bool isAAA) {
    const float p = scenario.playThreshold;
    const float a = scenario.aggressiveThreshold;
    switch (scenario.type) {
        case ScenarioType::RaiseFirstIn:
        case ScenarioType::HeadsUpRaiseFirstIn:
            return x <= playThresholdFor(scenario, isAAA) ? Action::Raise : Action::Fold;
        case ScenarioType::CallThreeBet:
        case ScenarioType::HeadsUpCallThreeBet:
            // The aggressive bound is tested first, so Call is what remains up to p. With a = 5
            // and p = 20, x = 5 gives ThreeBet, 12 and 20 give Call, and 20.5 gives Fold.
            if (x <= a) return Action::ThreeBet;
            return x <= p ? Action::Call : Action::Fold;
        case ScenarioType::CallSqueeze:
            if (x <= a) return Action::Squeeze;
            return x <= p ? Action::Call : Action::Fold;
        case ScenarioType::CheckRaise:
            return x <= p ? Action::Raise : Action::Check;
        case ScenarioType::RaiseLimp:
            if (x <= a) return Action::Raise;
            return x <= p ? Action::Call : Action::Fold;
    }
    return Action::Fold;
}

bool isCorrect(const ScenarioDef& scenario, float x, Action action, bool isAAA) {
    const float p = scenario.playThreshold;
    const float a = scenario.aggressiveThreshold;
    // Open at a and closed at p, so a hand exactly at a is not a call; the range is empty when a
    // >= p.
    const bool called = a < x && x <= p;
    switch (scenario.type) {
        case ScenarioType::RaiseFirstIn:
        case ScenarioType::HeadsUpRaiseFirstIn: {
            const float limit = playThresholdFor(scenario, isAAA);
            if (action == Action::Raise) return x <= limit;
            if (action == Action::Fold) return x > limit;
            return false;
        }
        case ScenarioType::CallThreeBet:
        case ScenarioType::HeadsUpCallThreeBet: {
            // In a mixed spot the 3-bet stays correct up to the top of the mixed zone.
            const float threeBetTop = isMixed(scenario) ? mixedZoneTop(scenario) : a;
            // This range may overlap the calling range: with a = 5, p = 20 and a zone top of 10, x
            // = 8 accepts both ThreeBet and Call, while x = 4 accepts only ThreeBet.
            if (action == Action::ThreeBet) return x <= threeBetTop;
            if (action == Action::Call) return called;
            if (action == Action::Fold) return x > p;
            return false;
        }
        case ScenarioType::CallSqueeze: {
            const float squeezeTop = isMixed(scenario) ? scenario.targetThreeBetPct : a;
            if (action == Action::Squeeze) return x <= squeezeTop;
            if (action == Action::Call) return called;
            if (action == Action::Fold) return x > p;
            return false;
        }
        case ScenarioType::CheckRaise:
            if (action == Action::Raise) return x <= p;
            if (action == Action::Check) return x > p;
            return false;
        case ScenarioType::RaiseLimp:
            if (action == Action::Raise) return x <= a;
            if (action == Action::Call) return called;
            if (action == Action::Fold) return x > p;
            return false;
    }
    // An unknown type accepts Fold alone, in step with the fallback of recommendedAction.
    return action == Action::Fold;
}

bool inMixedZone(const ScenarioDef& scenario, float x) {
    return isMixed(scenario) && scenario.aggressiveThreshold < x && x <= mixedZoneTop(scenario);
}

Severity severity(const ScenarioDef& scenario, Action recommended, float x, bool correct) {
    // The verdict outranks the distance, so a 3-bet accepted in a mixed zone gets None although
    // Call was recommended.
    if (correct) return Severity::None;
    const float p = scenario.playThreshold;
    const float a = scenario.aggressiveThreshold;

    // Distance from the boundary that the recommendation rests on; the three-aces bound is not
    // used, so a raise recommended only by that rule gives a negative distance.
    float d = x - p;
    switch (scenario.type) {
        case ScenarioType::RaiseFirstIn:
        case ScenarioType::HeadsUpRaiseFirstIn:
            d = recommended == Action::Raise ? p - x : x - p;
            break;
        case ScenarioType::CheckRaise:
        case ScenarioType::RaiseLimp:
            // The passive answer (a fold, or a check in "Check / Raise") measures from the strong
            // end, the others from the weak end, so raising a weaker hand is never milder.
            d = (recommended == Action::Fold || recommended == Action::Check) ? x : 100.0f - x;
            break;
        case ScenarioType::CallThreeBet:
        case ScenarioType::CallSqueeze:
        case ScenarioType::HeadsUpCallThreeBet:
            if (recommended == Action::ThreeBet || recommended == Action::Squeeze) {
                d = a - x;
            } else if (recommended == Action::Call) {
                // A call has a boundary on either side and the nearer one counts. With a = 5, p =
                // 20 and x = 18, d is min(2, 13) = 2, so base is 0.02; the curve gives about 0.012
                // and its double 0.024, which makes a Mistake.
                d = std::min(p - x, x - a);
            } else {
                d = x - p;
            }
            break;
    }

    const float base = std::max(std::min(d / 100.0f, 1.0f), 0.0f);
    // A hand on its boundary, or beyond it with a negative distance clamped to 0, gets the mildest
    // grade.
    if (base <= 0.0f) return Severity::Inaccuracy;
    const float curve = severityK * std::pow(base, severityE);
    if (base <= curve) return Severity::Inaccuracy;
    if (base <= 2.0f * curve) return Severity::Mistake;
    return Severity::Blunder;
}

ZoneList strategyZones(const ScenarioDef& scenario, bool isAAA) {
    const float p = scenario.playThreshold;
    const float a = scenario.aggressiveThreshold;
    const float w = scenario.wideThreshold;
    ZoneList list;
    float lower = 0.0f;
    // Starting each band where the previous one ended is what leaves no gaps, so bands must be
    // added from strongest to weakest. The count is not checked against the capacity of 4, which
    // 3-Bet, Mix, Call and Fold already fill.
    const auto add = [&](ZoneKind kind, float upper) {
        list.zones[list.count++] = Zone{kind, lower, upper};
        lower = upper;
    };
    switch (scenario.type) {
        case ScenarioType::RaiseFirstIn:
        case ScenarioType::HeadsUpRaiseFirstIn:
            list.threeAcesBound = isAAA && w > 0.0f;
            add(ZoneKind::Raise, list.threeAcesBound ? w : p);
            break;
        case ScenarioType::CallThreeBet:
        case ScenarioType::HeadsUpCallThreeBet:
            add(ZoneKind::ThreeBet, a);
            if (!isMixed(scenario)) {
                add(ZoneKind::Call, p);
            } else if (w > a) {
                add(ZoneKind::Mix, w);
                add(ZoneKind::Call, p);
            } else {
                add(ZoneKind::Mix, p);
            }
            break;
        case ScenarioType::CallSqueeze:
            add(ZoneKind::Squeeze, a);
            add(ZoneKind::Call, p);
            break;
        case ScenarioType::CheckRaise:
            add(ZoneKind::Raise, p);
            add(ZoneKind::Check, 100.0f);
            // Check already reaches 100, so leaving here avoids a Fold band of zero width.
            return list;
        case ScenarioType::RaiseLimp:
            add(ZoneKind::Raise, a);
            add(ZoneKind::Limp, p);
            break;
    }
    add(ZoneKind::Fold, 100.0f);
    return list;
}

}  // namespace rangedrill
