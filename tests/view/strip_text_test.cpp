// The texts the action bar, the feedback and the header carry: buttons and legends per scenario
// type, the feedback's zone line for every type and its variants, the recommended-answer line,
// the 3-bet frequency, the rating text fallbacks and the session clock.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "poker/grading.h"
#include "poker/scenarios.h"
#include "progress/progress_record.h"
#include "ui/action_bar.h"
#include "ui/feedback.h"
#include "ui/header_text.h"
#include "view/headless_imgui.h"

namespace rangedrill {
namespace {

// Builds a graded answer through the real grading functions, so the texts are tested against
// verdicts that grading can produce and not against flags set by hand.
GradeResult result(int id, float percentile, Action action, const std::string& notation,
                   bool aaaRules) {
    const ScenarioDef& sc = scenario(id);
    GradeResult r;
    r.scenarioId = id;
    r.percentile = percentile;
    r.action = action;
    r.notation = notation;
    // Set before the two calls below because both take it: the three-aces flag can change the
    // verdict and the recommended action. It needs the rule switched on as well as a matching
    // hand.
    r.isAAA = aaaRules && isThreeAces(notation);
    r.correct = isCorrect(sc, percentile, action, r.isAAA);
    r.recommended = recommendedAction(sc, percentile, r.isAAA);
    return r;
}

TEST(ActionBar, ButtonsPerScenarioType) {
    struct Case {
        ScenarioType type;
        std::vector<std::string> labels;
        std::vector<Action> actions;
    };
    using T = ScenarioType;
    using A = Action;
    const Case cases[] = {
        {T::RaiseFirstIn, {"Fold", "Raise"}, {A::Fold, A::Raise}},
        {T::HeadsUpRaiseFirstIn, {"Fold", "Raise"}, {A::Fold, A::Raise}},
        {T::CheckRaise, {"Check", "Raise"}, {A::Check, A::Raise}},
        {T::CallThreeBet, {"Fold", "Call", "3-Bet"}, {A::Fold, A::Call, A::ThreeBet}},
        {T::HeadsUpCallThreeBet, {"Fold", "Call", "3-Bet"}, {A::Fold, A::Call, A::ThreeBet}},
        {T::CallSqueeze, {"Fold", "Call", "Squeeze"}, {A::Fold, A::Call, A::Squeeze}},
        {T::RaiseLimp, {"Fold", "Limp", "Raise"}, {A::Fold, A::Call, A::Raise}},
    };
    for (const Case& c : cases) {
        const AnswerButtons b = answerButtons(c.type);
        // Stops the test on a mismatch, since the loop runs to the button count and would
        // otherwise read past the end of the expected labels.
        ASSERT_EQ(b.count, static_cast<int>(c.labels.size())) << typeName(c.type);
        const OfferedAnswers offered = offeredAnswers(c.type);
        for (int i = 0; i < b.count; ++i) {
            const auto k = static_cast<std::size_t>(i);
            EXPECT_EQ(b.buttons[k].label, c.labels[k]) << typeName(c.type) << " button " << i;
            EXPECT_EQ(b.buttons[k].action, c.actions[k]) << typeName(c.type) << " button " << i;
            // Ties the bar to grading: a button must not carry an action that the scenario type
            // does not offer as an answer. The Limp button, for example, carries Action::Call.
            EXPECT_TRUE(offered.contains(b.buttons[k].action)) << typeName(c.type);
        }
    }
    // Fold grey, the passive answers teal, the aggressive ones red-brown.
    EXPECT_FLOAT_EQ(answerRoleColour(answerButtons(T::RaiseLimp).buttons[1].role).y, 0.38f);
    // One channel of each colour is enough to tell the roles apart. Index 1 of RaiseLimp is Limp,
    // a passive answer, and index 2 of CallSqueeze is Squeeze, an aggressive one.
    EXPECT_FLOAT_EQ(answerRoleColour(answerButtons(T::CallSqueeze).buttons[2].role).x, 0.50f);
}

// Stands in for the library's key names, which the legend takes as a function. An unexpected code
// becomes "?" and so shows up in the compared text.
const char* testKeyName(int code) {
    switch (code) {
        case kKeyF:
            return "F";
        case kKeyC:
            return "C";
        case kKeyR:
            return "R";
        case kKeyX:
            return "X";
        case kKeySpace:
            return "Space";
        default:
            return "?";
    }
}

TEST(ActionBar, HotkeyLegendPerType) {
    using T = ScenarioType;
    // The two-button types name the raise first, the three-button types the fold. The three types
    // that answer a raise share one text, so the legend of CallSqueeze says 3-Bet while its button
    // is labelled Squeeze.
    const std::pair<T, const char*> cases[] = {
        {T::RaiseFirstIn, "R = Raise   F = Fold"},
        {T::HeadsUpRaiseFirstIn, "R = Raise   F = Fold"},
        {T::CheckRaise, "R = Raise   X = Check"},
        {T::RaiseLimp, "F = Fold   C = Limp   R = Raise"},
        {T::CallThreeBet, "F = Fold   C = Call   R = 3-Bet"},
        {T::CallSqueeze, "F = Fold   C = Call   R = 3-Bet"},
        {T::HeadsUpCallThreeBet, "F = Fold   C = Call   R = 3-Bet"},
    };
    char buf[96];
    for (const auto& [type, expected] : cases) {
        // A default TableHotkeys supplies the bindings, so the expected letters depend on its
        // defaults: F, C, R and X.
        formatHotkeyLegend(buf, sizeof buf, type, TableHotkeys{}, testKeyName);
        EXPECT_STREQ(buf, expected) << typeName(type);
    }
    // The library's own key names, as the trainer shows them.
    headless::Context ctx;
    EXPECT_STREQ(guiKeyName(kKeySpace), "Space");
    EXPECT_STREQ(guiKeyName(kKeyF), "F");
    // A code that is no key gives an empty text.
    EXPECT_STREQ(guiKeyName(-7), "");
}

TEST(ActionBar, MetricsForTwoAndThreeButtons) {
    // A third of 100 px would be about 33 px, but the width stays at 50. Three such buttons are
    // wider than the bar, and the indent then stops at 0 instead of turning negative.
    const ActionBarMetrics narrow = actionBarMetrics(3, 100, 1.0f);
    EXPECT_FLOAT_EQ(narrow.buttonWidth, 50.0f);
    EXPECT_FLOAT_EQ(narrow.indent, 0.0f);
    // With room to spare the width stops growing at 240 for scale 2. Three buttons and two gaps
    // take 720 + 24 = 744 px, and half of the remaining 256 is the indent of 128.
    const ActionBarMetrics wide = actionBarMetrics(3, 1000, 2.0f);
    EXPECT_FLOAT_EQ(wide.buttonWidth, 240.0f);
    EXPECT_FLOAT_EQ(wide.gap, 12.0f);
    EXPECT_FLOAT_EQ(wide.indent, (1000.0f - (24.0f + 720.0f)) / 2.0f);
    // Two buttons may be wider than three at the same scale, and their gap is 8: 2 * 280 + 8 =
    // 568, which leaves an indent of 216.
    const ActionBarMetrics two = actionBarMetrics(2, 1000, 1.0f);
    EXPECT_FLOAT_EQ(two.buttonWidth, 280.0f);
    EXPECT_FLOAT_EQ(two.indent, (1000.0f - 568.0f) / 2.0f);
}

TEST(Feedback, ZoneLineForEveryType) {
    struct Case {
        int id;
        float percentile;
        Action action;
        const char* notation;
        const char* zones;
    };
    // The first four rows settle when the three-aces limit is added: the hand must hold exactly
    // three aces and the scenario must have such a limit. The others cover the forms with a call,
    // limp, squeeze or check zone. Scenario 67 has a call zone beyond its mixed zone, while in
    // scenario 15 the mixed zone borders directly on the fold.
    const Case cases[] = {
        {0, 40.0f, Action::Fold, "AAAKQJ", "Raise: 0-18.2% (AAA: 0-57.7%)  |  Fold: >57.7%"},
        {0, 30.0f, Action::Fold, "[KQ][JT][98]", "Raise: 0-18.2%  |  Fold: >18.2%"},
        {0, 30.0f, Action::Fold, "AAAAKQ", "Raise: 0-18.2%  |  Fold: >18.2%"},   // four aces
        {4, 30.0f, Action::Raise, "AAAKQJ", "Raise: 0-37.7%  |  Fold: >37.7%"},  // W = 0
        {25, 50.0f, Action::Raise, "", "Raise: 0-77.3%  |  Fold: >77.3%"},
        {7, 10.0f, Action::Call, "", "3-Bet: 0-2.8%  |  Call: 2.8-30.0%  |  Fold: >30.0%"},
        {26, 30.0f, Action::Call, "", "3-Bet: 0-22.6%  |  Call: 22.6-63.7%  |  Fold: >63.7%"},
        {15, 4.0f, Action::Fold, "",
         "Pure 3B: 0-3.0%  |  Mix (3B/Call): 3.0-24.0%  |  Fold: >24.0%"},
        {67, 20.0f, Action::Call, "",
         "3B: 0-7.9%  |  Mix: 7.9-33.0%  |  Call: 33.0-61.6%  |  Fold: >61.6%"},
        {21, 10.0f, Action::Call, "", "Squeeze: 0-5.8%  |  Call: 5.8-14.8%  |  Fold: >14.8%"},
        {5, 45.0f, Action::Call, "", "Raise: 0-38.2%  |  Limp: 38.2-55.0%  |  Fold: >55.0%"},
        {6, 50.0f, Action::Check, "", "Raise: 0-43.0%  |  Check: >43.0%"},
    };
    for (const Case& c : cases) {
        // No value for the player's own 3-bet share is passed, and the zone line does not need
        // one.
        const FeedbackText t = feedbackText(
            scenario(c.id), result(c.id, c.percentile, c.action, c.notation, true), std::nullopt);
        EXPECT_STREQ(t.zones, c.zones) << "scenario " << c.id << " at " << c.percentile;
    }
}

TEST(Feedback, ThreeAcesFoldIsShownCorrectButCountsWrong) {
    // 40.0 lies between the ordinary raise limit of 18.2 and the three-aces limit of 57.7, so the
    // same fold is right by the first and wrong by the second.
    const GradeResult r = result(0, 40.0f, Action::Fold, "AAAKQJ", true);
    ASSERT_FALSE(r.correct) << "with the three-aces rule a 40 % hand must be raised";
    const FeedbackText t = feedbackText(scenario(0), r, std::nullopt);
    // The graded verdict and the displayed one are separate values. The correct line follows the
    // displayed one: it stays hidden here although r.correct is false.
    EXPECT_TRUE(t.displayCorrect);
    EXPECT_FALSE(t.showCorrectLine);
    EXPECT_STREQ(t.hand, "Hand: 40.0%");
    EXPECT_FALSE(t.showFrequency);
}

TEST(Feedback, MixedZoneHandAndTheCallOrThreeBetRule) {
    // BTN vs UTG: P 24, A 3, T 5; 4.0 lies in the mixed zone 3 < x <= 24.
    const FeedbackText fold =
        feedbackText(scenario(15), result(15, 4.0f, Action::Fold, "", true), std::nullopt);
    EXPECT_TRUE(fold.mixedZone);
    EXPECT_STREQ(fold.hand, "Hand: 4.0% (mixed zone)");
    EXPECT_FALSE(fold.displayCorrect);
    // In the mixed zone both a call and a 3-bet are accepted, so a wrong fold is answered with
    // both names instead of the single recommended action.
    EXPECT_STREQ(fold.correctLine, "Correct: Call/3B");
    EXPECT_TRUE(fold.showFrequency);
    // The line is split so that the player's own share can have its own colour. The left part
    // therefore ends inside an open bracket.
    EXPECT_STREQ(fold.frequencyLeft, "3B: 5.0% (you: ");
    EXPECT_STREQ(fold.frequencyMid, "\xE2\x80\x94") << "never answered: an em dash";
    EXPECT_EQ(fold.frequencyMidColour, IM_COL32(140, 140, 160, 255));

    // Outside the mixed zone the recommended answer is named.
    const FeedbackText strong =
        feedbackText(scenario(15), result(15, 2.0f, Action::Call, "", true), std::nullopt);
    // 2.0 is below the zone's lower end of 3, where the 3-bet is the one recommended answer.
    EXPECT_FALSE(strong.mixedZone);
    EXPECT_STREQ(strong.hand, "Hand: 2.0%");
    EXPECT_STREQ(strong.correctLine, "Correct: 3-Bet");
    const FeedbackText weak =
        feedbackText(scenario(7), result(7, 50.0f, Action::Call, "", true), std::nullopt);
    // Scenario 7 calls up to 30.0, so at 50.0 the fold is named.
    EXPECT_STREQ(weak.correctLine, "Correct: Fold");
    EXPECT_FALSE(weak.showFrequency) << "id 7 has no mixed zone";

    // A correct answer in the zone: no correct line.
    const FeedbackText ok =
        feedbackText(scenario(15), result(15, 10.0f, Action::ThreeBet, "", true), std::nullopt);
    // The 3-bet at 10.0 is one of the two accepted answers, so nothing has to be corrected.
    EXPECT_TRUE(ok.displayCorrect);
    EXPECT_FALSE(ok.showCorrectLine);
}

TEST(Feedback, FrequencyColourAgainstTheTarget) {
    const GradeResult r = result(15, 10.0f, Action::Call, "", true);  // target 5.0
    // The colour goes by the distance from the target of 5.0, on either side: 7.9 and 2.1 are both
    // 2.9 away and green. From a distance of 3 it is yellow, as at 8.0, and from 10 red, as at
    // 15.0.
    const std::pair<float, ImU32> cases[] = {
        {7.9f, IM_COL32(100, 200, 100, 255)},  {2.1f, IM_COL32(100, 200, 100, 255)},
        {8.0f, IM_COL32(200, 200, 100, 255)},  {14.9f, IM_COL32(200, 200, 100, 255)},
        {15.0f, IM_COL32(200, 100, 100, 255)},
    };
    for (const auto& [share, colour] : cases) {
        const FeedbackText t = feedbackText(scenario(15), r, share);
        char expected[16];
        std::snprintf(expected, sizeof expected, "%.1f%%", share);
        EXPECT_STREQ(t.frequencyMid, expected);
        EXPECT_EQ(t.frequencyMidColour, colour) << "share " << share;
    }
}

TEST(HeaderText, RatingBandsAndTextFallbacks) {
    // A band includes its lower end: exactly 1000 opens a new band with progress 0, while 999.6
    // still has the colour of the band before.
    const RatingBand thousand = ratingBand(1000.0f);
    EXPECT_FLOAT_EQ(thousand.lower, 1000.0f);
    EXPECT_FLOAT_EQ(thousand.progress, 0.0f);
    EXPECT_EQ(thousand.colour, IM_COL32(205, 127, 50, 255));
    EXPECT_EQ(ratingBand(999.6f).colour, IM_COL32(128, 128, 140, 255));
    // A rating beyond the last band stays in it. The upper end remains 6000 and the progress is
    // held at 1.
    const RatingBand top = ratingBand(7200.0f);
    EXPECT_FLOAT_EQ(top.progress, 1.0f);
    EXPECT_FLOAT_EQ(top.upper, 6000.0f);
    EXPECT_EQ(top.colour, IM_COL32(155, 48, 255, 255));
    // 4210 is 210 into a band that is 1000 wide.
    EXPECT_FLOAT_EQ(ratingBand(4210.0f).progress, 0.21f);

    char buf[48];
    // 999.6 rounds to 1000 in the text while the band (and the tier name) stay Iron.
    auto wide = [](const char*) { return 0.0f; };
    // This measure reports 0 for any text, so the full form fits and only the rounding is tested.
    // The tier name comes from the unrounded rating.
    EXPECT_STREQ(formatRatingText(buf, sizeof buf, 999.6f, tierNameOf(tierOf(999.6f)), 172, wide),
                 "1000 Iron");
    // Measured in characters: "4210 Diamond" (12) is too wide for 10, "4210 Dia." (9) fits.
    auto chars = [](const char* t) { return static_cast<float>(std::strlen(t)); };
    // The forms are tried from the longest to the shortest: full name, shortened name, then the
    // number alone. At a limit of 8 even the 9 characters of the shortened form are too many.
    EXPECT_STREQ(formatRatingText(buf, sizeof buf, 4210.0f, "Diamond", 10, chars), "4210 Dia.");
    EXPECT_STREQ(formatRatingText(buf, sizeof buf, 4210.0f, "Diamond", 8, chars), "4210");
    // A text exactly as wide as the limit still fits.
    EXPECT_STREQ(formatRatingText(buf, sizeof buf, 4210.0f, "Diamond", 12, chars), "4210 Diamond");
}

TEST(HeaderText, RatingTextInTheBoxFont) {
    headless::Context ctx;
    ctx.newFrame();
    const ImFont* f = ctx.fonts.font(20);  // Bold 30, the box value font
    ASSERT_NE(f, nullptr);
    const float size = ctx.fonts.size(20);
    // FLT_MAX as the maximum width and 0 as the wrap width measure the text as one unbroken line,
    // which is what has to fit in the box.
    auto measure = [&](const char* t) {
        return const_cast<ImFont*>(f)->CalcTextSizeA(size, FLT_MAX, 0.0f, t).x;
    };
    char buf[48];
    // The rating box is 180 wide; the text may use 172.
    const char* text = formatRatingText(buf, sizeof buf, 4210.0f, "Diamond", 172.0f, measure);
    // Which form is chosen depends on the font's glyph widths, so the test accepts whichever it is
    // and asks only that it fits and begins with the rating.
    EXPECT_LE(measure(text), 172.0f) << text;
    // A reverse search from position 0 can match only at the very start, which makes this a prefix
    // test.
    EXPECT_EQ(std::string(text).rfind("4210", 0), 0u) << text;
    ctx.endFrame();
}

TEST(HeaderText, AccuracyColoursAndClock) {
    // Both limits belong to the better colour: 80 is already green and 60 already yellow, while
    // 79.9 is not rounded up.
    EXPECT_EQ(accuracyColour(80.0f), IM_COL32(80, 200, 120, 255));
    EXPECT_EQ(accuracyColour(79.9f), IM_COL32(220, 180, 60, 255));
    EXPECT_EQ(accuracyColour(60.0f), IM_COL32(220, 180, 60, 255));
    EXPECT_EQ(accuracyColour(0.0f), IM_COL32(200, 80, 80, 255));
    char buf[16];
    // The fraction of a second is dropped, and minutes run on past 60 without turning into hours:
    // 3725 = 62 * 60 + 5. Seconds are padded to two digits, minutes are not.
    formatSessionClock(buf, sizeof buf, 3725.9f);
    EXPECT_STREQ(buf, "62:05");
    formatSessionClock(buf, sizeof buf, 0.0f);
    EXPECT_STREQ(buf, "0:00");
}

}  // namespace
}  // namespace rangedrill
