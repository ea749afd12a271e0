#pragma once

// The built-in catalogue of 68 preflop spots and the lookups on it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace rangedrill {

// The user's seat or a villain's seat. Other values display as "??".
enum class Position : std::uint8_t { UTG = 0, MP = 1, CO = 2, BTN = 3, SB = 4, BB = 5 };

inline constexpr std::size_t positionCount = 6;

// What happened before the user acts; decides the answers offered and the grading rules.
enum class ScenarioType : std::uint8_t {
    RaiseFirstIn = 0,         // "Raise First In": Fold, Raise
    CallThreeBet = 1,         // "Call / 3-Bet": Fold, Call, ThreeBet
    CallSqueeze = 2,          // "Call / Squeeze": Fold, Call, Squeeze
    CheckRaise = 3,           // "Check / Raise": Check, Raise
    HeadsUpRaiseFirstIn = 4,  // "HU Raise First In": Fold, Raise
    HeadsUpCallThreeBet = 5,  // "HU Call / 3-Bet": Fold, Call, ThreeBet
    RaiseLimp = 6,            // "Raise / Limp": Fold, Limp (answered as Call), Raise
};

inline constexpr std::size_t scenarioTypeCount = 7;

// The application's choice of play.
enum class GameMode : std::uint8_t { SixMax = 0, HeadsUp = 1 };

// Stack depth of a six-max scenario; the heads-up scenarios carry Deep100.
enum class StackDepth : std::uint8_t {
    Deep100 = 0,  // six-max, 100 big-blind stacks
    Short50 = 1,  // six-max, 50 big-blind stacks
    Ante = 2,     // six-max, 100 big-blind stacks with antes
};

inline constexpr std::size_t stackDepthCount = 3;

// One catalogue row. Thresholds are hand-rank percentiles (0 strongest .. 100 weakest); a hand is
// inside a threshold when its percentile is less than or equal to it.
struct ScenarioDef {
    std::uint32_t id;
    ScenarioType type;
    Position hero;
    // The opener in types 1, 2, 5; the limper in type 3; the hero itself in types 0, 4, 6.
    Position firstVillain;
    // The caller in squeeze spots; otherwise firstVillain.
    Position secondVillain;
    const char* name;
    // Up to here the hand is played at all (raised, called, limped).
    float playThreshold;
    // Up to here the aggressive answer is required (3-bet, squeeze, the raise of "Raise / Limp").
    float aggressiveThreshold;
    // "Raise First In": the play threshold of a three-aces hand; "Call / 3-Bet": the top of the
    // mixed zone when greater than aggressiveThreshold; 0 where it does not apply.
    float wideThreshold;
    // Target share of all hands, in percent, that should be 3-bet or squeezed; 0 if not applicable.
    float targetThreeBetPct;
    // Offered by the scenario lists, so dealt in normal play.
    bool inRotation;
    StackDepth stackDepth;
};

inline constexpr std::size_t scenarioCount = 68;

// The catalogue, indexed by id. Row order is fixed and is the order of every scenario list; id 67
// (100bb "BB vs SB") stands last although it belongs to Deep100.
inline constexpr std::array<ScenarioDef, scenarioCount> scenarioCatalogue = [] {
    using T = ScenarioType;
    using P = Position;
    using D = StackDepth;
    constexpr bool yes = true;
    constexpr bool no = false;
    // clang-format off
    return std::array<ScenarioDef, scenarioCount>{{
        // id type                 hero    villain1 villain2 name             play   aggr   wide   3bet   rot  depth
        {0,  T::RaiseFirstIn,      P::UTG, P::UTG, P::UTG, "UTG",            18.2f, 0.0f,  57.7f, 0.0f,  yes, D::Deep100},
        {1,  T::RaiseFirstIn,      P::MP,  P::MP,  P::MP,  "MP",             24.1f, 0.0f,  60.0f, 0.0f,  yes, D::Deep100},
        {2,  T::RaiseFirstIn,      P::CO,  P::CO,  P::CO,  "CO",             30.2f, 0.0f,  65.0f, 0.0f,  yes, D::Deep100},
        {3,  T::RaiseFirstIn,      P::BTN, P::BTN, P::BTN, "BTN",            44.2f, 0.0f,  80.0f, 0.0f,  yes, D::Deep100},
        {4,  T::RaiseFirstIn,      P::SB,  P::SB,  P::SB,  "SB",             37.7f, 0.0f,  0.0f,  0.0f,  yes, D::Deep100},
        {5,  T::RaiseLimp,         P::SB,  P::SB,  P::SB,  "SB Limp",        55.0f, 38.2f, 0.0f,  0.0f,  no,  D::Deep100},
        {6,  T::CheckRaise,        P::BB,  P::SB,  P::SB,  "BB Iso",         43.0f, 0.0f,  0.0f,  0.0f,  no,  D::Deep100},
        {7,  T::CallThreeBet,      P::BB,  P::UTG, P::UTG, "BB vs UTG",      30.0f, 2.8f,  0.0f,  2.8f,  yes, D::Deep100},
        {8,  T::CallThreeBet,      P::BB,  P::MP,  P::MP,  "BB vs MP",       31.1f, 4.6f,  0.0f,  4.6f,  yes, D::Deep100},
        {9,  T::CallThreeBet,      P::BB,  P::CO,  P::CO,  "BB vs CO",       33.4f, 6.1f,  0.0f,  6.1f,  yes, D::Deep100},
        {10, T::CallThreeBet,      P::BB,  P::BTN, P::BTN, "BB vs BTN",      40.1f, 9.7f,  0.0f,  9.7f,  yes, D::Deep100},
        {11, T::CallThreeBet,      P::SB,  P::UTG, P::UTG, "SB vs UTG",      13.0f, 3.7f,  0.0f,  3.7f,  yes, D::Deep100},
        {12, T::CallThreeBet,      P::SB,  P::MP,  P::MP,  "SB vs MP",       14.1f, 4.8f,  0.0f,  4.8f,  yes, D::Deep100},
        {13, T::CallThreeBet,      P::SB,  P::CO,  P::CO,  "SB vs CO",       16.0f, 6.1f,  0.0f,  6.1f,  yes, D::Deep100},
        {14, T::CallThreeBet,      P::SB,  P::BTN, P::BTN, "SB vs BTN",      19.6f, 8.6f,  0.0f,  8.6f,  yes, D::Deep100},
        {15, T::CallThreeBet,      P::BTN, P::UTG, P::UTG, "BTN vs UTG",     24.0f, 3.0f,  0.0f,  5.0f,  yes, D::Deep100},
        {16, T::CallThreeBet,      P::BTN, P::MP,  P::MP,  "BTN vs MP",      24.0f, 3.9f,  0.0f,  6.5f,  yes, D::Deep100},
        {17, T::CallThreeBet,      P::BTN, P::CO,  P::CO,  "BTN vs CO",      25.0f, 4.9f,  0.0f,  8.1f,  yes, D::Deep100},
        {18, T::CallThreeBet,      P::CO,  P::UTG, P::UTG, "CO vs UTG",      16.0f, 3.1f,  0.0f,  5.2f,  yes, D::Deep100},
        {19, T::CallThreeBet,      P::CO,  P::MP,  P::MP,  "CO vs MP",       15.9f, 4.0f,  0.0f,  6.6f,  yes, D::Deep100},
        {20, T::CallThreeBet,      P::MP,  P::UTG, P::UTG, "MP vs UTG",      14.0f, 2.8f,  0.0f,  4.7f,  yes, D::Deep100},
        {21, T::CallSqueeze,       P::BTN, P::UTG, P::CO,  "BTN vs UTG+CO",  14.8f, 5.8f,  0.0f,  5.8f,  no,  D::Deep100},
        {22, T::CallSqueeze,       P::SB,  P::CO,  P::BTN, "SB vs CO+BTN",   15.2f, 7.0f,  0.0f,  7.0f,  no,  D::Deep100},
        {23, T::CallSqueeze,       P::BB,  P::CO,  P::BTN, "BB vs CO+BTN",   38.7f, 6.8f,  0.0f,  6.8f,  no,  D::Deep100},
        {24, T::CallSqueeze,       P::BB,  P::MP,  P::SB,  "BB vs MP+SB",    45.4f, 6.2f,  0.0f,  6.2f,  no,  D::Deep100},
        {25, T::HeadsUpRaiseFirstIn, P::SB, P::SB, P::SB,  "HU SB",          77.3f, 0.0f,  0.0f,  0.0f,  yes, D::Deep100},
        {26, T::HeadsUpCallThreeBet, P::BB, P::SB, P::SB,  "HU BB vs SB",    63.7f, 22.6f, 0.0f,  22.6f, yes, D::Deep100},
        {27, T::RaiseFirstIn,      P::UTG, P::UTG, P::UTG, "UTG",            18.5f, 0.0f,  48.7f, 0.0f,  yes, D::Short50},
        {28, T::RaiseFirstIn,      P::MP,  P::MP,  P::MP,  "MP",             22.4f, 0.0f,  52.8f, 0.0f,  yes, D::Short50},
        {29, T::RaiseFirstIn,      P::CO,  P::CO,  P::CO,  "CO",             27.1f, 0.0f,  57.4f, 0.0f,  yes, D::Short50},
        {30, T::RaiseFirstIn,      P::BTN, P::BTN, P::BTN, "BTN",            36.2f, 0.0f,  67.6f, 0.0f,  yes, D::Short50},
        {31, T::RaiseFirstIn,      P::SB,  P::SB,  P::SB,  "SB",             41.0f, 0.0f,  0.0f,  0.0f,  yes, D::Short50},
        {32, T::CallThreeBet,      P::BB,  P::UTG, P::UTG, "BB vs UTG",      34.0f, 5.8f,  0.0f,  5.8f,  yes, D::Short50},
        {33, T::CallThreeBet,      P::BB,  P::MP,  P::MP,  "BB vs MP",       35.2f, 6.9f,  0.0f,  6.9f,  yes, D::Short50},
        {34, T::CallThreeBet,      P::BB,  P::CO,  P::CO,  "BB vs CO",       37.4f, 8.4f,  0.0f,  8.4f,  yes, D::Short50},
        {35, T::CallThreeBet,      P::BB,  P::BTN, P::BTN, "BB vs BTN",      41.2f, 11.2f, 0.0f,  11.2f, yes, D::Short50},
        {36, T::CallThreeBet,      P::BB,  P::SB,  P::SB,  "BB vs SB",       67.5f, 10.0f, 0.0f,  10.0f, yes, D::Short50},
        {37, T::CallThreeBet,      P::SB,  P::UTG, P::UTG, "SB vs UTG",      13.4f, 6.6f,  0.0f,  6.6f,  yes, D::Short50},
        {38, T::CallThreeBet,      P::SB,  P::MP,  P::MP,  "SB vs MP",       14.7f, 7.8f,  0.0f,  7.8f,  yes, D::Short50},
        {39, T::CallThreeBet,      P::SB,  P::CO,  P::CO,  "SB vs CO",       16.1f, 9.3f,  0.0f,  9.3f,  yes, D::Short50},
        {40, T::CallThreeBet,      P::SB,  P::BTN, P::BTN, "SB vs BTN",      18.6f, 11.8f, 0.0f,  11.8f, yes, D::Short50},
        {41, T::CallThreeBet,      P::BTN, P::UTG, P::UTG, "BTN vs UTG",     18.8f, 5.2f,  0.0f,  5.2f,  yes, D::Short50},
        {42, T::CallThreeBet,      P::BTN, P::MP,  P::MP,  "BTN vs MP",      18.8f, 6.2f,  0.0f,  6.2f,  yes, D::Short50},
        {43, T::CallThreeBet,      P::BTN, P::CO,  P::CO,  "BTN vs CO",      19.3f, 7.5f,  0.0f,  7.5f,  yes, D::Short50},
        {44, T::CallThreeBet,      P::CO,  P::UTG, P::UTG, "CO vs UTG",      18.6f, 9.8f,  0.0f,  9.8f,  yes, D::Short50},
        {45, T::CallThreeBet,      P::CO,  P::MP,  P::MP,  "CO vs MP",       18.6f, 11.8f, 0.0f,  11.8f, yes, D::Short50},
        {46, T::CallThreeBet,      P::MP,  P::UTG, P::UTG, "MP vs UTG",      15.9f, 10.0f, 0.0f,  10.0f, yes, D::Short50},
        {47, T::RaiseFirstIn,      P::UTG, P::UTG, P::UTG, "UTG",            23.1f, 0.0f,  60.0f, 0.0f,  yes, D::Ante},
        {48, T::RaiseFirstIn,      P::MP,  P::MP,  P::MP,  "MP",             28.6f, 0.0f,  65.0f, 0.0f,  yes, D::Ante},
        {49, T::RaiseFirstIn,      P::CO,  P::CO,  P::CO,  "CO",             35.2f, 0.0f,  70.0f, 0.0f,  yes, D::Ante},
        {50, T::RaiseFirstIn,      P::BTN, P::BTN, P::BTN, "BTN",            49.6f, 0.0f,  85.0f, 0.0f,  yes, D::Ante},
        {51, T::RaiseFirstIn,      P::SB,  P::SB,  P::SB,  "SB",             46.2f, 0.0f,  0.0f,  0.0f,  no,  D::Ante},
        {52, T::CallThreeBet,      P::MP,  P::UTG, P::UTG, "MP vs UTG",      17.0f, 3.9f,  0.0f,  6.5f,  yes, D::Ante},
        {53, T::CallThreeBet,      P::CO,  P::UTG, P::UTG, "CO vs UTG",      21.3f, 3.9f,  0.0f,  6.4f,  yes, D::Ante},
        {54, T::CallThreeBet,      P::BTN, P::UTG, P::UTG, "BTN vs UTG",     33.1f, 3.7f,  0.0f,  6.1f,  yes, D::Ante},
        {55, T::CallThreeBet,      P::SB,  P::UTG, P::UTG, "SB vs UTG",      23.7f, 5.2f,  0.0f,  5.2f,  yes, D::Ante},
        {56, T::CallThreeBet,      P::BB,  P::UTG, P::UTG, "BB vs UTG",      48.6f, 4.4f,  0.0f,  4.4f,  yes, D::Ante},
        {57, T::CallThreeBet,      P::CO,  P::MP,  P::MP,  "CO vs MP",       21.4f, 4.6f,  0.0f,  7.6f,  yes, D::Ante},
        {58, T::CallThreeBet,      P::BTN, P::MP,  P::MP,  "BTN vs MP",      33.2f, 4.4f,  0.0f,  7.4f,  yes, D::Ante},
        {59, T::CallThreeBet,      P::SB,  P::MP,  P::MP,  "SB vs MP",       25.1f, 6.3f,  0.0f,  6.3f,  yes, D::Ante},
        {60, T::CallThreeBet,      P::BB,  P::MP,  P::MP,  "BB vs MP",       51.1f, 5.6f,  0.0f,  5.6f,  yes, D::Ante},
        {61, T::CallThreeBet,      P::BTN, P::CO,  P::CO,  "BTN vs CO",      33.5f, 5.4f,  0.0f,  9.0f,  yes, D::Ante},
        {62, T::CallThreeBet,      P::SB,  P::CO,  P::CO,  "SB vs CO",       26.4f, 7.7f,  0.0f,  7.7f,  yes, D::Ante},
        {63, T::CallThreeBet,      P::BB,  P::CO,  P::CO,  "BB vs CO",       53.6f, 7.4f,  0.0f,  7.4f,  yes, D::Ante},
        {64, T::CallThreeBet,      P::SB,  P::BTN, P::BTN, "SB vs BTN",      29.1f, 10.4f, 0.0f,  10.4f, yes, D::Ante},
        {65, T::CallThreeBet,      P::BB,  P::BTN, P::BTN, "BB vs BTN",      59.2f, 11.5f, 0.0f,  11.5f, yes, D::Ante},
        {66, T::CallThreeBet,      P::BB,  P::SB,  P::SB,  "BB vs SB",       75.5f, 7.5f,  30.0f, 12.5f, no,  D::Ante},
        {67, T::CallThreeBet,      P::BB,  P::SB,  P::SB,  "BB vs SB",       61.6f, 7.9f,  33.0f, 13.1f, yes, D::Deep100},
    }};
    // clang-format on
}();

// The row of `id`. Every caller checks an id from outside first (isValidScenarioId), so an id
// outside 0..67 is the caller's fault: it throws std::out_of_range "Invalid scenario id".
const ScenarioDef& scenario(int id);

// True for an id within 0..67.
constexpr bool isValidScenarioId(int id) {
    return id >= 0 && id < int(scenarioCount);
}

// The row's stack depth; Deep100 for an id outside 0..67.
StackDepth stackDepthOf(int id);

// True for the heads-up types 4 and 5.
bool isHeadsUpType(ScenarioType type);

// True for the facing-a-raise family: types 1, 2 and 5.
bool isFacingRaiseType(ScenarioType type);

// True when id is within 0..67 and its row is of a heads-up type.
bool isHeadsUp(int id);

// Ids, in catalogue order, of the rows in rotation with the given stack depth, only heads-up rows
// for gameMode 1 (HeadsUp) and only the others for 0 (SixMax); empty for any other value.
std::vector<int> scenariosForMode(int gameMode, int stackDepth);
std::vector<int> scenariosForMode(GameMode gameMode, StackDepth stackDepth);

// Ids, in catalogue order, of the rows in rotation of the given type, in every stack depth.
std::vector<int> scenariosOfType(ScenarioType type);

// "UTG", "MP", "CO", "BTN", "SB", "BB"; "??" for any other value.
const char* positionName(Position position);

// The type's display name ("Raise First In", "Call / 3-Bet", ...); "Unknown" for any other value.
const char* typeName(ScenarioType type);

// Threshold deciding play or fold: wideThreshold for a three-aces hand in types 0 and 4 when it
// is above 0; playThreshold otherwise.
float playThresholdFor(const ScenarioDef& scenario, bool isAAA);

// True when the spot has a mixed zone: type 1, 2 or 5 and targetThreeBetPct greater than
// aggressiveThreshold + 0.05 (in 32-bit floats).
bool isMixed(const ScenarioDef& scenario);

// Top of the mixed zone (which starts above aggressiveThreshold): wideThreshold when greater than
// aggressiveThreshold, else playThreshold. Meaningful only when isMixed(scenario).
float mixedZoneTop(const ScenarioDef& scenario);

}  // namespace rangedrill
