/*
 * Checks the grading functions that turn a scenario row, a hand percentile and a three-aces flag
 * into a recommended action, a set of accepted answers, a mistake severity and a list of strategy
 * zones. Hand-written tables pin the results at each kind of threshold and at the next float above
 * it. Two sweeps over the whole catalogue then check that the functions agree with one another, so
 * a rule changed in one of them but not in the others shows up even for rows the tables leave out.
 * Small helpers collect the accepted answers into a set, build rows the catalogue lacks and choose
 * the percentiles to probe.
 */
#include "poker/grading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace rangedrill {
namespace {

// Both correctActions and the offered-answer check see only the actions listed here. An action
// added to the enum but not to this array could be wrongly accepted without failing a test.
constexpr Action allActions[] = {Action::Fold,     Action::Raise,   Action::Call,
                                 Action::ThreeBet, Action::Squeeze, Action::Check};

// The next float above a threshold: the first percentile outside an inclusive range.
float above(float threshold) {
    // The second argument only gives the direction of the step, so it must lie above any threshold
    // passed in. Adding a fixed epsilon instead would skip floats just past a small threshold or
    // round away at a large one.
    return std::nextafter(threshold, 1000.0f);
}

// Asks isCorrect about each action and keeps the accepted ones. Comparing the whole set catches an
// answer accepted by mistake as well as one that is missing: row 15 at 10 must give exactly 3-bet
// and call.
std::set<Action> correctActions(const ScenarioDef& s, float x, bool isAAA) {
    std::set<Action> out;
    for (const Action a : allActions) {
        if (isCorrect(s, x, a, isAAA)) out.insert(a);
    }
    return out;
}

// Used only in failure messages. Names come out in enum order, each followed by a space, and an
// empty set gives an empty text.
std::string actionsText(const std::set<Action>& actions) {
    std::string text;
    for (const Action a : actions) text += std::string(actionName(a)) + " ";
    return text;
}

TEST(ActionTest, NamesAndOfferedAnswers) {
    const char* names[] = {"Fold", "Raise", "Call", "3-Bet", "Squeeze", "Check"};
    // Casting the loop index ties each name to the numeric value of its action, so reordering the
    // enum without the names fails here.
    for (int i = 0; i < 6; ++i) EXPECT_STREQ(actionName(Action(i)), names[i]);
    // Values outside the enum must give a printable name: 6 is the first one past Check, and 255
    // lies far beyond it.
    EXPECT_STREQ(actionName(Action(6)), "Unknown");
    EXPECT_STREQ(actionName(Action(255)), "Unknown");

    using A = Action;
    // The answers are compared as a sequence, so their order matters as well as their content. The
    // last entry casts 7, a value with no scenario type, which must offer nothing.
    const struct {
        ScenarioType type;
        std::vector<Action> answers;
    } cases[] = {
        {ScenarioType::RaiseFirstIn, {A::Fold, A::Raise}},
        {ScenarioType::CallThreeBet, {A::Fold, A::Call, A::ThreeBet}},
        {ScenarioType::CallSqueeze, {A::Fold, A::Call, A::Squeeze}},
        {ScenarioType::CheckRaise, {A::Check, A::Raise}},
        {ScenarioType::HeadsUpRaiseFirstIn, {A::Fold, A::Raise}},
        {ScenarioType::HeadsUpCallThreeBet, {A::Fold, A::Call, A::ThreeBet}},
        {ScenarioType::RaiseLimp, {A::Fold, A::Call, A::Raise}},
        {ScenarioType(7), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        // The result is kept in a variable because begin() and end() must come from the same
        // object. Two separate calls would give iterators into two different temporaries.
        const OfferedAnswers offered = offeredAnswers(c.type);
        EXPECT_EQ(std::vector<Action>(offered.begin(), offered.end()), c.answers);
        // The contains() lookup must agree with the iterated list for offered and absent actions
        // alike. For a "Check / Raise" row, for example, it must be true for Check and Raise and
        // false for the other four.
        for (const Action a : allActions) {
            EXPECT_EQ(offered.contains(a),
                      std::find(c.answers.begin(), c.answers.end(), a) != c.answers.end());
        }
    }
}

// What counts is the number of capital A characters in the whole text, not parsed cards.
// "[AK][AQ]AJ" has one in each bracket and one after them, so three; "[AK][AQ]AA" has four and is
// refused.
TEST(ThreeAcesTest, ExactlyThreeUpperCaseAces) {
    const struct {
        const char* text;
        bool threeAces;
    } cases[] = {
        {"AsAhAdKsQsJs", true},  {"[AK][AQ]AJ", true},  {"AAAKQJ", true},
        {"AsAhAdAcKsQs", false}, {"[AK][AQ]AA", false}, {"AsAhKsQsJsTs", false},
        {"KsQsJsTs9s8s", false}, {"", false},           {"aaaKQJ", false},
        {"AsAhKdKcQsQh", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(isThreeAces(c.text), c.threeAces);
    }
}

// A row of a scenario type no catalogue row has, to exercise the fallbacks.
ScenarioDef unknownTypeRow() {
    // Only the type of this copy changes; the thresholds of row 7 stay. At percentile 1 the
    // original row recommends a 3-bet, so a fold here can come only from the unknown type.
    ScenarioDef s = scenario(7);
    s.type = ScenarioType(7);
    return s;
}

// A "Call / Squeeze" row with a mixed zone (none in the catalogue): squeezing stays correct up to
// the target share.
ScenarioDef mixedSqueezeRow() {
    // Starts from a real squeeze row so that the type is right, then replaces its limits. Squeeze
    // alone is correct up to 5, squeeze or call up to 8, call alone up to 20, and fold above that.
    ScenarioDef s = scenario(21);
    s.playThreshold = 20.0f;
    s.aggressiveThreshold = 5.0f;
    s.targetThreeBetPct = 8.0f;
    return s;
}

// In the row notes, P is playThreshold, A is aggressiveThreshold and T is targetThreeBetPct.
// Limits are inclusive: for row 0, 18.2 is still a raise and the very next float is a fold.
// Testing both sides of a limit tells "<=" from "<", which a probe such as 18.3 alone cannot do.
TEST(GradingTest, EveryThresholdBoundary) {
    using A = Action;
    const struct {
        const char* what;
        // Held by value, so that altered rows from the helpers can stand beside catalogue rows.
        ScenarioDef s;
        float x;
        // The flag is also set in places where it must change nothing, such as the small blind row
        // 4, which folds above 37.7 even with three aces.
        bool isAAA;
        Action recommended;
        // The full set of accepted answers, which must include the recommended one. Two entries
        // mean a mixed zone, where the recommendation is call but the aggressive action is
        // accepted too.
        std::set<Action> correct;
    } cases[] = {
        // "Raise First In" UTG (P 18.2, W 57.7).
        {"RFI 0", scenario(0), 0.0f, false, A::Raise, {A::Raise}},
        {"RFI at P", scenario(0), 18.2f, false, A::Raise, {A::Raise}},
        {"RFI above P", scenario(0), above(18.2f), false, A::Fold, {A::Fold}},
        {"RFI 18.3", scenario(0), 18.3f, false, A::Fold, {A::Fold}},
        {"RFI AAA 40", scenario(0), 40.0f, true, A::Raise, {A::Raise}},
        {"RFI AAA at W", scenario(0), 57.7f, true, A::Raise, {A::Raise}},
        {"RFI AAA above W", scenario(0), above(57.7f), true, A::Fold, {A::Fold}},
        {"RFI 40", scenario(0), 40.0f, isThreeAces("AsAhAdAcKsQs"), A::Fold, {A::Fold}},
        {"RFI 100", scenario(0), 100.0f, false, A::Fold, {A::Fold}},
        // SB (P 37.7, no three-aces range).
        {"RFI SB AAA at P", scenario(4), 37.7f, true, A::Raise, {A::Raise}},
        {"RFI SB AAA above P", scenario(4), above(37.7f), true, A::Fold, {A::Fold}},
        // Heads-up SB (P 77.3).
        {"HU RFI at P", scenario(25), 77.3f, false, A::Raise, {A::Raise}},
        {"HU RFI above P", scenario(25), above(77.3f), true, A::Fold, {A::Fold}},
        // "Call / 3-Bet" BB vs UTG (A 2.8, P 30, not mixed).
        {"C3B 0", scenario(7), 0.0f, false, A::ThreeBet, {A::ThreeBet}},
        {"C3B at A", scenario(7), 2.8f, false, A::ThreeBet, {A::ThreeBet}},
        {"C3B above A", scenario(7), above(2.8f), false, A::Call, {A::Call}},
        {"C3B 2.9", scenario(7), 2.9f, false, A::Call, {A::Call}},
        {"C3B at P", scenario(7), 30.0f, true, A::Call, {A::Call}},
        {"C3B above P", scenario(7), above(30.0f), false, A::Fold, {A::Fold}},
        {"C3B 30.1", scenario(7), 30.1f, false, A::Fold, {A::Fold}},
        // Mixed BTN vs UTG (A 3, P 24, W 0): 3-bet or call from A to P.
        {"mixed 2", scenario(15), 2.0f, false, A::ThreeBet, {A::ThreeBet}},
        {"mixed at A", scenario(15), 3.0f, false, A::ThreeBet, {A::ThreeBet}},
        {"mixed above A", scenario(15), above(3.0f), false, A::Call, {A::ThreeBet, A::Call}},
        {"mixed 10", scenario(15), 10.0f, false, A::Call, {A::ThreeBet, A::Call}},
        {"mixed at P", scenario(15), 24.0f, false, A::Call, {A::ThreeBet, A::Call}},
        {"mixed above P", scenario(15), above(24.0f), false, A::Fold, {A::Fold}},
        // Mixed 100bb BB vs SB (A 7.9, P 61.6, W 33): 3-bet or call from A to W.
        {"wide mixed at A", scenario(67), 7.9f, false, A::ThreeBet, {A::ThreeBet}},
        {"wide mixed 20", scenario(67), 20.0f, false, A::Call, {A::ThreeBet, A::Call}},
        {"wide mixed at W", scenario(67), 33.0f, false, A::Call, {A::ThreeBet, A::Call}},
        {"wide mixed above W", scenario(67), above(33.0f), false, A::Call, {A::Call}},
        {"wide mixed 40", scenario(67), 40.0f, false, A::Call, {A::Call}},
        {"wide mixed at P", scenario(67), 61.6f, false, A::Call, {A::Call}},
        {"wide mixed 62", scenario(67), 62.0f, false, A::Fold, {A::Fold}},
        // Heads-up BB vs SB (A 22.6, P 63.7, not mixed).
        {"HU C3B at A", scenario(26), 22.6f, false, A::ThreeBet, {A::ThreeBet}},
        {"HU C3B above A", scenario(26), above(22.6f), false, A::Call, {A::Call}},
        {"HU C3B at P", scenario(26), 63.7f, false, A::Call, {A::Call}},
        {"HU C3B above P", scenario(26), above(63.7f), false, A::Fold, {A::Fold}},
        // "Call / Squeeze" BTN vs UTG+CO (A 5.8, P 14.8).
        {"squeeze at A", scenario(21), 5.8f, false, A::Squeeze, {A::Squeeze}},
        {"squeeze above A", scenario(21), above(5.8f), false, A::Call, {A::Call}},
        {"squeeze at P", scenario(21), 14.8f, false, A::Call, {A::Call}},
        {"squeeze above P", scenario(21), above(14.8f), false, A::Fold, {A::Fold}},
        // Mixed squeeze (A 5, P 20, T 8).
        {"mixed squeeze at A", mixedSqueezeRow(), 5.0f, false, A::Squeeze, {A::Squeeze}},
        {"mixed squeeze at T", mixedSqueezeRow(), 8.0f, false, A::Call, {A::Squeeze, A::Call}},
        {"mixed squeeze above T", mixedSqueezeRow(), above(8.0f), false, A::Call, {A::Call}},
        // "Check / Raise" BB Iso (P 43).
        {"check/raise 0", scenario(6), 0.0f, false, A::Raise, {A::Raise}},
        {"check/raise at P", scenario(6), 43.0f, true, A::Raise, {A::Raise}},
        {"check/raise above P", scenario(6), above(43.0f), false, A::Check, {A::Check}},
        // "Raise / Limp" SB Limp (A 38.2, P 55).
        {"raise/limp at A", scenario(5), 38.2f, false, A::Raise, {A::Raise}},
        {"raise/limp above A", scenario(5), above(38.2f), false, A::Call, {A::Call}},
        {"raise/limp at P", scenario(5), 55.0f, false, A::Call, {A::Call}},
        {"raise/limp above P", scenario(5), above(55.0f), false, A::Fold, {A::Fold}},
        // An unknown type accepts only a fold.
        {"unknown type", unknownTypeRow(), 1.0f, false, A::Fold, {A::Fold}},
        {"unknown type AAA", unknownTypeRow(), 90.0f, true, A::Fold, {A::Fold}},
    };
    for (const auto& c : cases) {
        // The label is needed next to x because std::to_string prints six decimals: 2.8f and the
        // next float above it both appear as 2.800000.
        SCOPED_TRACE(std::string(c.what) + " x=" + std::to_string(c.x));
        EXPECT_EQ(recommendedAction(c.s, c.x, c.isAAA), c.recommended)
            << actionName(recommendedAction(c.s, c.x, c.isAAA));
        EXPECT_EQ(correctActions(c.s, c.x, c.isAAA), c.correct)
            << "correct: " << actionsText(correctActions(c.s, c.x, c.isAAA));
    }
}

// Percentiles to probe every catalogue row with: a grid plus each threshold and its neighbours.
std::vector<float> probePercentiles(const ScenarioDef& s) {
    std::vector<float> xs;
    // Counting in integers and dividing once keeps rounding errors from adding up. 182 / 10 gives
    // the same float as the literal 18.2f, so the grid also lands exactly on thresholds with one
    // decimal.
    for (int i = 0; i <= 1000; ++i) xs.push_back(float(i) / 10.0f);
    for (const float t :
         {s.playThreshold, s.aggressiveThreshold, s.wideThreshold, s.targetThreeBetPct}) {
        // The three probes per threshold are the value itself and its nearest float on either
        // side, where an inclusive and an exclusive comparison give different answers.
        for (const float x : {t, above(t), std::nextafter(t, -1000.0f)}) {
            // Neighbours can leave the percentile range: the float below a threshold of 0 is
            // negative, and the float above 100 is too large. Values already on the grid are added
            // again, which only repeats a check.
            if (x >= 0.0f && x <= 100.0f) xs.push_back(x);
        }
    }
    return xs;
}

// Needs no expected values per row. It checks rules that must hold for each catalogue row, with
// and without three aces, so rows added later are covered without editing this test.
TEST(GradingTest, RecommendationIsCorrectAndOnlyMixedZonesAcceptTwo) {
    for (const ScenarioDef& s : scenarioCatalogue) {
        for (const bool isAAA : {false, true}) {
            for (const float x : probePercentiles(s)) {
                SCOPED_TRACE(std::to_string(s.id) + " x=" + std::to_string(x) +
                             (isAAA ? " AAA" : ""));
                const Action rec = recommendedAction(s, x, isAAA);
                const std::set<Action> correct = correctActions(s, x, isAAA);
                EXPECT_TRUE(correct.count(rec)) << actionName(rec);
                // Ties isCorrect to inMixedZone: two accepted answers inside the mixed zone and
                // exactly one outside it. No percentile may be left without a correct answer.
                EXPECT_EQ(correct.size(), inMixedZone(s, x) ? 2u : 1u) << actionsText(correct);
                // A recommendation outside the offered answers could never be chosen by the
                // player.
                EXPECT_TRUE(offeredAnswers(s.type).contains(rec));
                // "Check" belongs to "Check / Raise" alone, which never takes a 3-bet.
                if (s.type != ScenarioType::CheckRaise) {
                    EXPECT_FALSE(correct.count(Action::Check));
                }
                // "Raise / Limp" offers fold, call and raise, so its aggressive answer is a raise
                // and a 3-bet must not be accepted there either.
                if (s.type == ScenarioType::CheckRaise || s.type == ScenarioType::RaiseLimp) {
                    EXPECT_FALSE(correct.count(Action::ThreeBet));
                }
                // An answer marked correct has no severity, whatever its distance from a
                // threshold.
                EXPECT_EQ(severity(s, rec, x, true), Severity::None);
            }
        }
    }
}

// The mixed zone excludes its lower limit A and includes its upper one. Row 15 runs from just
// above 3 to 24, its P, because its W of 0 is below A; row 67 ends at its W of 33 although its P
// is 61.6. Rows 0, 7 and 26 have no mixed zone at all.
TEST(GradingTest, MixedZoneLimits) {
    const struct {
        int id;
        float x;
        bool inside;
    } cases[] = {
        {15, 3.0f, false}, {15, above(3.0f), true},   {15, 10.0f, true},
        {15, 24.0f, true}, {15, above(24.0f), false}, {67, 7.9f, false},
        {67, 20.0f, true}, {67, 33.0f, true},         {67, above(33.0f), false},
        {66, 30.0f, true}, {66, above(30.0f), false}, {7, 10.0f, false},
        {0, 10.0f, false}, {26, 30.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " x=" + std::to_string(c.x));
        EXPECT_EQ(inMixedZone(scenario(c.id), c.x), c.inside);
    }
}

// The bounds of the severity curve solved for base: base = f * k * base^e gives
// base = (f * k)^(1/(1-e)); in percentile points about 0.6430 (inaccuracy, f = 1) and 3.00008
// (mistake, f = 2).
double severityBound(double factor) {
    // The exponent is 1 / 0.45, about 2.222, so doubling the factor multiplies the bound by about
    // 4.67, which takes 0.643 to 3.0. The leading 100 turns the base, a fraction, into percentile
    // points.
    return 100.0 * std::pow(factor * 0.1032, 1.0 / (1.0 - 0.55));
}

TEST(SeverityTest, FollowsTheCurveNotRoundedBounds) {
    const double inaccuracyBound = severityBound(1.0);
    const double mistakeBound = severityBound(2.0);
    // The table below is built from these two bounds, so the test stops here if the formula no
    // longer gives the expected numbers, instead of reporting misleading severities.
    ASSERT_NEAR(inaccuracyBound, 0.6430, 0.0001);
    ASSERT_NEAR(mistakeBound, 3.00008, 0.00001);

    // A wrong raise in a "Raise First In" spot at distance d above P = 5 (recommendation Fold).
    // The float error of 5 + d is below 5e-7 points, far inside the margins used here.
    ScenarioDef s = scenario(0);
    // Changes a local copy only. With P at 5 and a fold recommended, the distance is simply x - 5,
    // so d can be chosen freely.
    s.playThreshold = 5.0f;
    const struct {
        double d;
        Severity severity;
    } cases[] = {
        {0.0005, Severity::Inaccuracy},
        {inaccuracyBound - 0.0005, Severity::Inaccuracy},
        {0.642, Severity::Inaccuracy},  // a rounded bound of 0.64 would call it a mistake
        {inaccuracyBound + 0.0005, Severity::Mistake},
        {2.0, Severity::Mistake},
        {3.00004, Severity::Mistake},  // a rounded bound of 3.0 would call it a blunder
        {mistakeBound + 0.00004, Severity::Blunder},
        {50.0, Severity::Blunder},
        {150.0, Severity::Blunder},  // base is limited to 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("d=" + std::to_string(c.d));
        // The sum is formed in double and rounded to float once. The closest cases lie about
        // 0.00004 from a bound, so they survive that rounding.
        EXPECT_EQ(severity(s, Action::Fold, float(5.0 + c.d), false), c.severity);
        // The same distances with a correct answer must all give None, even at 50 points.
        EXPECT_EQ(severity(s, Action::Fold, float(5.0 + c.d), true), Severity::None);
    }
}

// The distance depends on the scenario type and the recommended action. The action actually played
// is not passed to severity, so the labels only describe a situation: in row 7 at 28, folding and
// 3-betting a recommended call get the same grade.
TEST(SeverityTest, DistanceByTypeAndRecommendation) {
    using A = Action;
    using S = Severity;
    const struct {
        const char* what;
        int id;
        // Passed straight to severity rather than computed, so a row can pair a percentile with a
        // recommendation that grading would not give there. Row 5 at 98 is a fold by its
        // thresholds, yet the table tests a recommended call; the expected mistake fits a distance
        // of 100 - 98 = 2.
        Action recommended;
        float x;
        Severity severity;
    } cases[] = {
        // RFI UTG (P 18.2): d = x - P for a fold, P - x for a raise.
        {"raised at 19", 0, A::Fold, 19.0f, S::Mistake},       // d 0.8, base 0.008
        {"raised at 18.5", 0, A::Fold, 18.5f, S::Inaccuracy},  // base 0.003
        {"raised at 25", 0, A::Fold, 25.0f, S::Blunder},
        {"folded at 18", 0, A::Raise, 18.0f, S::Inaccuracy},
        {"folded at 17", 0, A::Raise, 17.0f, S::Mistake},
        {"folded at 5", 0, A::Raise, 5.0f, S::Blunder},
        // A fold recommended against only through the three-aces range: d = P - x < 0.
        {"folded AAA at 40", 0, A::Raise, 40.0f, S::Inaccuracy},
        {"HU folded at 70", 25, A::Raise, 70.0f, S::Blunder},
        // "Call / 3-Bet" BB vs UTG (A 2.8, P 30).
        {"called at 2.5", 7, A::ThreeBet, 2.5f, S::Inaccuracy},  // d = A - x = 0.3
        {"called at 1", 7, A::ThreeBet, 1.0f, S::Mistake},
        {"3-bet at 29.9", 7, A::Call, 29.9f, S::Inaccuracy},  // min(P - x, x - A) = 0.1
        {"3-bet at 3.0", 7, A::Call, 3.0f, S::Inaccuracy},    // x - A = 0.2
        {"3-bet at 16", 7, A::Call, 16.0f, S::Blunder},       // min(14, 13.2)
        {"folded at 28", 7, A::Call, 28.0f, S::Mistake},      // P - x = 2
        {"called at 31", 7, A::Fold, 31.0f, S::Mistake},      // x - P = 1
        {"called at 40", 7, A::Fold, 40.0f, S::Blunder},
        // "Call / Squeeze" BTN vs UTG+CO (A 5.8, P 14.8).
        {"called at 5.5", 21, A::Squeeze, 5.5f, S::Inaccuracy},
        {"folded at 12", 21, A::Call, 12.0f, S::Mistake},  // min(2.8, 6.2)
        // "Check / Raise" (P 43): d = 100 - x when a raise was recommended, d = x when a check
        // was: raising the weakest hand is a blunder, not an inaccuracy.
        {"checked at 10", 6, A::Raise, 10.0f, S::Blunder},
        {"checked at 42.9", 6, A::Raise, 42.9f, S::Blunder},
        {"raised at 99.8", 6, A::Check, 99.8f, S::Blunder},
        {"raised at 43.1", 6, A::Check, 43.1f, S::Blunder},
        // "Raise / Limp": d = x for a fold recommendation.
        {"limp fold at 0.3", 5, A::Fold, 0.3f, S::Inaccuracy},
        {"limp fold at 60", 5, A::Fold, 60.0f, S::Blunder},
        {"limp call at 98", 5, A::Call, 98.0f, S::Mistake},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The last argument is false throughout, because the distance matters only for a wrong
        // answer.
        EXPECT_EQ(severity(scenario(c.id), c.recommended, c.x, false), c.severity);
    }
}

// Follows one hand through the steps in order: detect three aces, recommend, grade the fold, then
// rate it. At 40 the distance is 18.2 - 40 = -21.8, and a negative distance gets the mildest grade
// rather than a blunder.
TEST(SeverityTest, WrongFoldOfAThreeAcesRaiseIsAnInaccuracy) {
    const ScenarioDef& utg = scenario(0);
    const bool aaa = isThreeAces("AsAhAdKsQhJd");
    // The remaining checks make sense only for a three-aces hand, so a failure here ends the test.
    ASSERT_TRUE(aaa);
    const Action rec = recommendedAction(utg, 40.0f, aaa);
    EXPECT_EQ(rec, Action::Raise);
    const bool correct = isCorrect(utg, 40.0f, Action::Fold, aaa);
    EXPECT_FALSE(correct);
    // Without the three-aces rule the fold would have been right.
    EXPECT_TRUE(isCorrect(utg, 40.0f, Action::Fold, false));
    EXPECT_EQ(severity(utg, rec, 40.0f, correct), Severity::Inaccuracy);
}

// Expects touching zones that run from 0 to 100 in order of percentile. A mixed row gets a
// separate call zone only when W is above A: row 67 has Mix to 33 and Call to 61.6, while row 15
// goes from Mix straight to Fold at 24.
TEST(ZonesTest, EveryTypeAndVariant) {
    using K = ZoneKind;
    const struct {
        const char* what;
        ScenarioDef s;
        bool isAAA;
        // True only when the three-aces range really moved the limit. Row 0 goes from 18.2 to 57.7
        // and sets it; row 4 keeps 37.7 with three aces and does not.
        bool threeAcesBound;
        std::vector<Zone> zones;
    } cases[] = {
        {"RFI", scenario(0), false, false, {{K::Raise, 0, 18.2f}, {K::Fold, 18.2f, 100}}},
        {"RFI AAA", scenario(0), true, true, {{K::Raise, 0, 57.7f}, {K::Fold, 57.7f, 100}}},
        {"RFI SB AAA", scenario(4), true, false, {{K::Raise, 0, 37.7f}, {K::Fold, 37.7f, 100}}},
        {"HU RFI", scenario(25), false, false, {{K::Raise, 0, 77.3f}, {K::Fold, 77.3f, 100}}},
        {"C3B",
         scenario(7),
         false,
         false,
         {{K::ThreeBet, 0, 2.8f}, {K::Call, 2.8f, 30}, {K::Fold, 30, 100}}},
        {"mixed W<=A",
         scenario(15),
         false,
         false,
         {{K::ThreeBet, 0, 3}, {K::Mix, 3, 24}, {K::Fold, 24, 100}}},
        {"mixed W>A",
         scenario(67),
         true,
         false,
         {{K::ThreeBet, 0, 7.9f}, {K::Mix, 7.9f, 33}, {K::Call, 33, 61.6f}, {K::Fold, 61.6f, 100}}},
        {"HU C3B",
         scenario(26),
         false,
         false,
         {{K::ThreeBet, 0, 22.6f}, {K::Call, 22.6f, 63.7f}, {K::Fold, 63.7f, 100}}},
        {"squeeze",
         scenario(21),
         false,
         false,
         {{K::Squeeze, 0, 5.8f}, {K::Call, 5.8f, 14.8f}, {K::Fold, 14.8f, 100}}},
        {"check/raise", scenario(6), false, false, {{K::Raise, 0, 43}, {K::Check, 43, 100}}},
        {"raise/limp",
         scenario(5),
         false,
         false,
         {{K::Raise, 0, 38.2f}, {K::Limp, 38.2f, 55}, {K::Fold, 55, 100}}},
        {"unknown", unknownTypeRow(), false, false, {{K::Fold, 0, 100}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ZoneList list = strategyZones(c.s, c.isAAA);
        EXPECT_EQ(list.threeAcesBound, c.threeAcesBound);
        // Must stop the test on a mismatch, because the loop below uses list.count to index the
        // expected vector and could read past its end.
        ASSERT_EQ(list.count, c.zones.size());
        for (std::size_t i = 0; i < list.count; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(list.zones[i].kind, c.zones[i].kind) << zoneKindName(list.zones[i].kind);
            // Exact float comparison is intended: a zone limit has to be the very threshold used
            // for grading, or a hand on the limit could be explained differently from how it was
            // graded.
            EXPECT_EQ(list.zones[i].lower, c.zones[i].lower);
            EXPECT_EQ(list.zones[i].upper, c.zones[i].upper);
        }
    }
    EXPECT_STREQ(zoneKindName(ZoneKind::Mix), "Mix");
    EXPECT_STREQ(zoneKindName(ZoneKind::ThreeBet), "3-Bet");
    EXPECT_STREQ(zoneKindName(ZoneKind(8)), "Unknown");
}

// The answers a zone stands for, as the feedback explains it.
std::set<Action> zoneAnswers(ZoneKind kind) {
    // There is no default case, so compilers that warn about unhandled enum values can point here
    // when a zone kind is added.
    switch (kind) {
        case ZoneKind::Raise:
            return {Action::Raise};
        case ZoneKind::ThreeBet:
            return {Action::ThreeBet};
        case ZoneKind::Squeeze:
            return {Action::Squeeze};
        case ZoneKind::Mix:
            // Fits 3-bet rows only. The kind alone does not tell a mixed squeeze apart, so a
            // catalogue row of that sort would accept squeeze and call and fail the comparison in
            // the sweep below.
            return {Action::ThreeBet, Action::Call};
        case ZoneKind::Call:
        // Limping has no action of its own; the player answers it with Call.
        case ZoneKind::Limp:
            return {Action::Call};
        case ZoneKind::Check:
            return {Action::Check};
        case ZoneKind::Fold:
            return {Action::Fold};
    }
    // Reached only for a value outside the enum. The empty set then differs from the accepted
    // answers, so the comparison fails visibly.
    return {};
}

// Checks that the zones shown for a row and the answers accepted for it tell the same story at
// each probed percentile, with and without three aces.
TEST(ZonesTest, ZonesAgreeWithGradingOverTheCatalogue) {
    for (const ScenarioDef& s : scenarioCatalogue) {
        for (const bool isAAA : {false, true}) {
            const ZoneList list = strategyZones(s, isAAA);
            SCOPED_TRACE(std::to_string(s.id) + (isAAA ? " AAA" : ""));
            // Must come before the next two lines, since an empty list has no first zone and count
            // - 1 would be no valid index.
            ASSERT_GT(list.count, 0u);
            EXPECT_EQ(list.zones[0].lower, 0.0f);
            EXPECT_EQ(list.zones[list.count - 1].upper, 100.0f);
            for (std::size_t i = 1; i < list.count; ++i) {
                // Together with the 0 and 100 checks above, equal neighbouring limits prove that
                // the zones cover the range without gaps or overlaps.
                EXPECT_EQ(list.zones[i].lower, list.zones[i - 1].upper);
            }
            for (const float x : probePercentiles(s)) {
                const Zone* zone = nullptr;
                for (const Zone& z : list) {
                    // A zone excludes its lower limit and includes its upper one, matching the
                    // inclusive thresholds. In row 7, 30 belongs to Call (2.8 to 30) and not to
                    // Fold (30 to 100). Percentile 0 needs the extra condition, as it is not above
                    // the lower limit of the first zone.
                    if ((x > z.lower || (x == 0.0f && z.lower == 0.0f)) && x <= z.upper) {
                        zone = &z;
                        break;
                    }
                }
                // Guards the dereferences below and prints the percentile that no zone covers.
                ASSERT_NE(zone, nullptr) << x;
                EXPECT_EQ(correctActions(s, x, isAAA), zoneAnswers(zone->kind))
                    << "x=" << x << " zone " << zoneKindName(zone->kind);
                // inMixedZone takes no three-aces flag, so the mixed zone has to sit in the same
                // place on both passes of the isAAA loop.
                EXPECT_EQ(inMixedZone(s, x), zone->kind == ZoneKind::Mix) << "x=" << x;
            }
        }
    }
}

}  // namespace
}  // namespace rangedrill
