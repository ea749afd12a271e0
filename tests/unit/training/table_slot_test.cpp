// The answer flow of one table slot: the bookkeeping of an answer, the hotkeys, the decision
// timer, the pauses and the advance after the feedback, driven by a hand-made clock.

#include <gtest/gtest.h>

#include <vector>

#include "training/table_slot.h"
#include "training_fixture.h"

namespace rangedrill {
namespace {

using fixture::makeRankTable;
using fixture::ManualClock;
using fixture::uniformRows;

// The tests drive a TableSlot through answers, keys and frames, then read back what each answer
// leaves behind: the callback records, the shared stats and progress, and the slot's own state. A
// slot deals in its constructor, so a test can answer at once; an accepted answer moves it from
// Awaiting to Feedback, and a deal moves it back. Time passes only when a test advances the manual
// clock, while the feedback countdown runs on the seconds handed to update(), so both have to move
// together for frames to look real. Tests that need untouched ratings build a second slot over a
// fresh ProgressRecord.
struct RecordedAnswer {
    int scenarioId;
    std::string handText;
    Action answer;
    Action recommended;
    bool correct;
    float percentile;
};

// Member order matters here: the slot is built from the clock, the rank table, the stats and the
// progress, so those four must be declared before it. The initializer list names only two members,
// but construction still follows the declarations.
class SlotTest : public ::testing::Test {
  protected:
    SlotTest()
        : rankTable(makeRankTable(uniformRows(200))),
          slot(0, *rankTable, stats, progress, clock.clock(), 4242) {
        // Installed in the constructor body, when `answers` already exists although it is declared
        // after the slot. The deal made during the slot's construction is therefore never
        // recorded, and a test starts with an empty list.
        slot.setAnswerCallback([this](int id, const std::string& text, Action answer,
                                      Action recommended, bool correct, float percentile) {
            answers.push_back({id, text, answer, recommended, correct, percentile});
        });
    }

    // Runs frames of `frameMs` for `totalMs`, moving the clock with them.
    void runFrames(int totalMs, int frameMs = 250) {
        // A total that is no multiple of the frame is rounded up to whole frames: 1100 ms at 250
        // ms would run five frames, or 1250 ms. The tests pass multiples of 250 so that their
        // deadlines fall exactly on a frame.
        for (int t = 0; t < totalMs; t += frameMs) {
            // The clock moves first, so update() already sees the time at the end of its frame.
            // With the two swapped, each timeout would be noticed one frame later than the tests
            // expect.
            clock.advanceMs(frameMs);
            slot.update(static_cast<float>(frameMs) / 1000.0f);
        }
    }

    // A wrong answer for the hand on the table.
    Action wrongAction() const {
        const DealtHand& hand = slot.table().current();
        // Goes through the answers the scenario type offers and returns the first that isCorrect()
        // rejects, so the result is a legal answer that still breaks the streak. The percentile
        // and the three-aces flag are passed along because correctness depends on the hand as well
        // as the scenario.
        for (Action a : offeredAnswers(hand.scenario->type)) {
            if (!isCorrect(*hand.scenario, hand.percentile, a, hand.isAAA)) return a;
        }
        return Action::Check;  // never offered where every offered answer is right
    }

    ManualClock clock;
    std::unique_ptr<HandRankTable> rankTable;
    StatsRecord stats;
    ProgressRecord progress;
    TableSlot slot;
    // Filled by the callback in order of arrival; tests that loop over cases clear it before each
    // one so that a size of 1 means one answer for that case.
    std::vector<RecordedAnswer> answers;
};

TEST_F(SlotTest, ConstructionDealsAtOnceWithTheDefaults) {
    EXPECT_EQ(slot.state(), SlotState::Awaiting);
    EXPECT_TRUE(slot.isAwaiting());
    EXPECT_TRUE(slot.table().awaitingAnswer());
    EXPECT_EQ(slot.table().targetingProbability(), 0.0f);
    EXPECT_EQ(slot.name(), "Table 1");
    // The order is fold, call, raise, check, next, the same as in setHotkeys().
    EXPECT_EQ(slot.hotkeys(), (TableHotkeys{551, 548, 563, 569, 524}));
    EXPECT_EQ(slot.decisionTimer(), 0.0f);
    EXPECT_TRUE(slot.manualAdvance());
    EXPECT_EQ(slot.tableCount(), 1);
    EXPECT_TRUE(slot.sortCards());

    // The name counts from one while the index counts from zero, so index 2 gives "Table 3".
    TableSlot third(2, *rankTable, stats, progress, clock.clock());
    EXPECT_EQ(third.name(), "Table 3");
    EXPECT_EQ(third.index(), 2);
}

TEST_F(SlotTest, AnswerMovesStreakAndRatingAndReachesTheCallbackOnce) {
    // A copy, so the later comparisons hold the hand as it was dealt, whatever submitting does to
    // the table.
    const DealtHand hand = slot.table().current();
    clock.advanceMs(800);
    ASSERT_TRUE(slot.submitAnswer(hand.recommended));
    EXPECT_EQ(slot.state(), SlotState::Feedback);
    EXPECT_FALSE(slot.isAwaiting());
    // The countdown is loaded with 1.5 s even though manual advance is on by default; that setting
    // decides whether its end deals a hand, not whether it starts.
    EXPECT_FLOAT_EQ(slot.advanceCountdown(), 1.5f);
    EXPECT_TRUE(slot.lastResult().correct);
    EXPECT_FLOAT_EQ(slot.lastResult().responseMs, 800.0f);
    // Index 1 is the rating slot for six-max at 100bb, the mode and depth a new slot starts with.
    EXPECT_EQ(progress.currentStreak[1], 1);
    EXPECT_FLOAT_EQ(progress.ratings[1], 506.0f);  // Iron +6, no timer, one table
    EXPECT_FLOAT_EQ(progress.mainRating, 506.0f);
    EXPECT_EQ(stats.sessionHands(), 1u);

    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].scenarioId, hand.scenarioId);
    EXPECT_EQ(answers[0].handText, handToText(hand.cards));
    EXPECT_EQ(answers[0].answer, hand.recommended);
    EXPECT_EQ(answers[0].recommended, hand.recommended);
    EXPECT_TRUE(answers[0].correct);
    EXPECT_FLOAT_EQ(answers[0].percentile, hand.percentile);

    // One answer per dealt hand: whatever else arrives is ignored until the next deal.
    EXPECT_FALSE(slot.submitAnswer(Action::Fold));
    // All four answer keys are down but Next stays up, because Next would be honoured during
    // feedback and deal a new hand, which would hide whether the answer keys were ignored.
    slot.handleKeys(true, true, true, true, false);
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(progress.currentStreak[1], 1);
    EXPECT_FLOAT_EQ(progress.ratings[1], 506.0f);
    EXPECT_EQ(stats.sessionHands(), 1u);
    EXPECT_TRUE(slot.lastResult().correct);

    // The second answer needs a new deal first, since submitAnswer() refuses while the feedback
    // shows. The wrong answer then clears the current streak, leaves the best streak at 1 and
    // takes the rating from 506 to 502.
    slot.dealNext();
    ASSERT_TRUE(slot.submitAnswer(wrongAction()));
    EXPECT_EQ(progress.currentStreak[1], 0);
    EXPECT_EQ(progress.bestStreak[1], 1);
    EXPECT_FLOAT_EQ(progress.ratings[1], 502.0f);  // Iron -4
    EXPECT_EQ(answers.size(), 2u);
}

TEST_F(SlotTest, TheRatingSlotFollowsModeAndDepthAndTheMultipliersApply) {
    struct Case {
        GameMode mode;
        StackDepth depth;
        std::size_t ratingSlot;
    };
    // Heads-up has one rating slot and six-max has one for each depth. The cases cover all four.
    for (const Case c : {Case{GameMode::HeadsUp, StackDepth::Deep100, 0},
                         Case{GameMode::SixMax, StackDepth::Deep100, 1},
                         Case{GameMode::SixMax, StackDepth::Short50, 2},
                         Case{GameMode::SixMax, StackDepth::Ante, 3}}) {
        // A new record for each case keeps every rating at its starting 500, so the loop below can
        // check both the one slot that moves and the three that must not.
        ProgressRecord fresh;
        TableSlot s(0, *rankTable, stats, fresh, clock.clock(), 7);
        s.setStackDepth(c.depth);
        s.setGameMode(c.mode);
        s.setDecisionTimer(10.0f);
        s.setTableCount(3);
        // This slot has no answer callback, which also shows that an answer is accepted without
        // one.
        ASSERT_TRUE(s.submitAnswer(s.table().current().recommended));
        for (std::size_t i = 0; i < ratingSlotCount; ++i) {
            // Correct at Iron with a 10 s timer on three tables: round(6 x 1.4 x 1.2) = 10.
            EXPECT_FLOAT_EQ(fresh.ratings[i], i == c.ratingSlot ? 510.0f : 500.0f)
                << "slot " << i << " for mode " << int(c.mode) << " depth " << int(c.depth);
            EXPECT_EQ(fresh.currentStreak[i], i == c.ratingSlot ? 1 : 0) << "slot " << i;
        }
    }
}

TEST_F(SlotTest, AnswersUnderAFilterMoveTheStreakButNotTheRating) {
    // The two passes leave the normal rotation in different ways, one by picking a single scenario
    // and one by clearing the selection. In both, three right answers bring the streak to 3 while
    // the rating stays at 500 and the hands of the day at 0.
    for (int pass = 0; pass < 2; ++pass) {
        ProgressRecord fresh;
        TableSlot s(0, *rankTable, stats, fresh, clock.clock(), 11);
        if (pass == 0) {
            s.selectScenario(7);
        } else {
            s.table().selectNone();  // cleared explicitly: not the normal rotation either
            // Clearing through the table does not replace the hand already lying there, so the
            // test deals one under the new selection before it answers.
            s.dealNext();
        }
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(s.submitAnswer(s.table().current().recommended));
            s.dealNext();
        }
        EXPECT_EQ(fresh.currentStreak[1], 3) << "pass " << pass;
        EXPECT_FLOAT_EQ(fresh.ratings[1], 500.0f) << "pass " << pass;
        EXPECT_EQ(fresh.handsToday, 0) << "pass " << pass;
    }
    // Back to all scenarios the rating moves again.
    ProgressRecord fresh;
    TableSlot s(0, *rankTable, stats, fresh, clock.clock(), 12);
    s.selectScenario(7);
    // Passing -1 drops the single choice and returns to the normal rotation, so the next right
    // answer earns the usual 6 points.
    s.selectScenario(-1);
    ASSERT_TRUE(s.submitAnswer(s.table().current().recommended));
    EXPECT_FLOAT_EQ(fresh.ratings[1], 506.0f);
}

TEST_F(SlotTest, ReplayedHandsMoveNothingButStillReachTheCallback) {
    // The queue only takes effect at the next deal, which is why dealNext() follows before
    // replaying() is checked.
    slot.table().setReplayQueue({{7, "AsKhQdJcTs9h", Action::Call, 12.5f}});
    slot.dealNext();
    ASSERT_TRUE(slot.table().replaying());
    ASSERT_TRUE(slot.submitAnswer(Action::Call));
    EXPECT_TRUE(slot.lastResult().correct);
    EXPECT_EQ(progress.currentStreak[1], 0);
    EXPECT_FLOAT_EQ(progress.ratings[1], 500.0f);
    EXPECT_EQ(stats.sessionHands(), 0u);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].scenarioId, 7);
    // The queued text is parsed, sorted and written out again, because the slot sorts cards by
    // default and the callback reports the hand as it lies on the table rather than the text that
    // was queued.
    EXPECT_EQ(answers[0].handText, handToText(sortHand(*handFromText("AsKhQdJcTs9h"))));

    // "Replay previous hand" is a replay too.
    slot.table().clearReplayQueue();
    // An ordinary hand is needed in between: its right answer moves the streak and the session
    // count to 1, giving the replay below values that it could disturb.
    slot.dealNext();
    ASSERT_TRUE(slot.submitAnswer(slot.table().current().recommended));
    const float rating = progress.ratings[1];
    ASSERT_TRUE(slot.replayPrevious());
    ASSERT_TRUE(slot.submitAnswer(Action::Fold));
    EXPECT_FLOAT_EQ(progress.ratings[1], rating);
    EXPECT_EQ(progress.currentStreak[1], 1);
    EXPECT_EQ(stats.sessionHands(), 1u);
    // Three records: the queued hand, the ordinary one and its replay. Replays skip the
    // bookkeeping, not the callback.
    EXPECT_EQ(answers.size(), 3u);
}

// ---- Hotkeys ---------------------------------------------------------------------------------

struct KeyCase {
    int scenarioId;
    // Same order as the first four arguments of handleKeys(); the test always passes false for the
    // fifth, Next.
    bool raise, fold, call, check;
    bool answers;  // false: the keys do not belong to the type
    // Read only when `answers` is true; the other rows carry Fold just to fill the field.
    Action expected;
};

TEST_F(SlotTest, HotkeysFollowThePriorityOfTheScenarioType) {
    // Rows with several keys down fix the priority within a type, and rows with a foreign key show
    // that it is ignored. For scenario 6 with Raise, Fold and Check down, Fold does not belong to
    // the type and drops out, then Raise wins over Check.
    const KeyCase cases[] = {
        // "Call / 3-Bet": Call beats Raise/3B; Fold beats both.
        {7, true, false, true, false, true, Action::Call},
        {7, true, false, false, false, true, Action::ThreeBet},
        {7, true, true, true, false, true, Action::Fold},
        {7, false, false, false, true, false, Action::Fold},
        // "HU Call / 3-Bet".
        {26, true, false, true, false, true, Action::Call},
        {26, true, false, false, false, true, Action::ThreeBet},
        // "Call / Squeeze".
        {21, true, false, true, false, true, Action::Call},
        {21, true, false, false, false, true, Action::Squeeze},
        // "Check / Raise": no Fold key; Raise beats Check.
        {6, false, true, false, false, false, Action::Fold},
        {6, true, true, false, true, true, Action::Raise},
        {6, false, true, false, true, true, Action::Check},
        // "Raise / Limp": Raise beats the limp.
        {5, true, false, true, false, true, Action::Raise},
        {5, false, false, true, false, true, Action::Call},
        {5, true, true, true, false, true, Action::Fold},
        // "Raise First In": only Raise and Fold.
        {0, true, false, false, false, true, Action::Raise},
        {0, false, true, false, false, true, Action::Fold},
        {0, false, false, true, true, false, Action::Fold},
        {25, true, false, false, false, true, Action::Raise},
    };
    for (const KeyCase& c : cases) {
        answers.clear();
        // The mode has to fit the scenario before it is selected. Both setters also deal, which
        // takes the slot out of the feedback left by the row before; without that the keys would
        // be ignored.
        slot.setGameMode(isHeadsUp(c.scenarioId) ? GameMode::HeadsUp : GameMode::SixMax);
        slot.selectScenario(c.scenarioId);
        ASSERT_EQ(slot.table().current().scenarioId, c.scenarioId);
        slot.handleKeys(c.raise, c.fold, c.call, c.check, false);
        // Spells the pressed keys for the failure message, for example "RC" for Raise and Call,
        // with X standing for Check.
        const std::string keys = std::string(c.raise ? "R" : "") + (c.fold ? "F" : "") +
                                 (c.call ? "C" : "") + (c.check ? "X" : "");
        if (c.answers) {
            ASSERT_EQ(answers.size(), 1u) << "scenario " << c.scenarioId << " keys " << keys;
            EXPECT_EQ(answers[0].answer, c.expected)
                << "scenario " << c.scenarioId << " keys " << keys;
            EXPECT_EQ(slot.state(), SlotState::Feedback);
        } else {
            EXPECT_TRUE(answers.empty()) << "scenario " << c.scenarioId << " keys " << keys;
            EXPECT_TRUE(slot.isAwaiting());
        }
    }
}

TEST_F(SlotTest, NextDealsOnlyWhileTheFeedbackShows) {
    const Hand first = slot.table().current().cards;
    // Next while a hand waits must neither answer nor skip it, so the cards stay the same and
    // nothing is recorded.
    slot.handleKeys(false, false, false, false, true);
    EXPECT_TRUE(slot.isAwaiting());
    EXPECT_EQ(slot.table().current().cards, first);
    EXPECT_TRUE(answers.empty());

    slot.submitAnswer(Action::Fold);
    // Some time has to pass before the deal; otherwise an elapsed time of zero would not tell a
    // new hand from the old one.
    clock.advanceMs(50);
    slot.handleKeys(false, false, false, false, true);
    EXPECT_TRUE(slot.isAwaiting());
    EXPECT_FLOAT_EQ(slot.table().elapsedMs(), 0.0f);  // a new deal

    // Next is looked at after the answer keys: an answer and Next in one frame answer once and
    // deal the next hand.
    clock.advanceMs(50);
    slot.handleKeys(false, true, false, false, true);
    EXPECT_EQ(answers.size(), 2u);
    EXPECT_TRUE(slot.isAwaiting());
    EXPECT_FLOAT_EQ(slot.table().elapsedMs(), 0.0f);
}

TEST_F(SlotTest, KeyCodesAreMatchedAgainstTheSlotsHotkeys) {
    // Scenario 7 accepts both Call and Raise, which the two-key press below relies on.
    slot.selectScenario(7);
    slot.setHotkeys({10, 11, 12, 13, 14});  // fold, call, raise, check, next
    const std::vector<int> defaults{kKeyF, kKeyC, kKeyR};
    slot.handleKeys(defaults);
    EXPECT_TRUE(answers.empty());
    // Raise comes first in the list and 99 is bound to nothing, yet the answer is Call: the
    // priority of the scenario type decides, not the order of the codes, and unknown codes are
    // skipped.
    const std::vector<int> callAndRaise{12, 99, 11};
    slot.handleKeys(callAndRaise);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].answer, Action::Call);
    const std::vector<int> next{14};
    slot.handleKeys(next);
    EXPECT_TRUE(slot.isAwaiting());
}

// ---- Timer, pauses and advance ---------------------------------------------------------------

TEST_F(SlotTest, TheDecisionTimerFoldsAfterItsTimeOfUnpausedPlay) {
    slot.setDecisionTimer(10.0f);
    slot.dealNext();
    // The limit is exclusive. At 10 000 ms the remaining share is already 0 but the hand still
    // waits; the next frame, at 10 250 ms, folds it.
    runFrames(10000);  // exactly 10 000 ms: not yet beyond the limit
    ASSERT_TRUE(slot.isAwaiting());
    EXPECT_NEAR(slot.timerRemainingShare(), 0.0f, 1e-6f);
    runFrames(250);
    ASSERT_EQ(slot.state(), SlotState::Feedback);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].answer, Action::Fold);
    // The response time is the time really taken up to the frame that noticed the timeout, not the
    // 10 000 ms limit.
    EXPECT_FLOAT_EQ(slot.lastResult().responseMs, 10250.0f);
    const DealtHand& hand = slot.table().current();
    // A timeout is judged like a Fold given by the player, so it counts as correct wherever
    // folding is right for the hand.
    EXPECT_EQ(slot.lastResult().correct,
              isCorrect(*hand.scenario, hand.percentile, Action::Fold, hand.isAAA));
}

TEST_F(SlotTest, ANewTimerSettingCountsFromTheMomentItChanges) {
    // The hand has waited `waitedMs` under the old setting when the new one arrives; the new
    // deadline runs from then, unless the setting did not change at all.
    struct Case {
        float before, after;
        int waitedMs;
        int foldsAfterMs;  // further unpaused time until the timer answers
    };
    // In the first case the hand has already waited 45 s when a 30 s limit arrives; counted from
    // the deal it would fold on the next frame, but it gets a full 30 s more. In the third case 30
    // s is set again, so the old deadline stands: 20 000 + 10 250 = 30 250 ms, the first frame
    // beyond 30 s. A negative value means that the timer never answers.
    for (Case c : {Case{0, 30, 45000, 30250}, Case{30, 10, 8000, 10250}, Case{30, 30, 20000, 10250},
                   Case{20, 0, 19000, -1}}) {
        SCOPED_TRACE(testing::Message() << c.before << " s -> " << c.after << " s");
        answers.clear();
        slot.setDecisionTimer(c.before);
        // Starts the waiting time at zero under the old setting, whichever state the case before
        // ended in.
        slot.dealNext();
        runFrames(c.waitedMs);
        ASSERT_TRUE(slot.isAwaiting());
        slot.setDecisionTimer(c.after);
        if (c.foldsAfterMs < 0) {
            runFrames(60000);
            EXPECT_TRUE(slot.isAwaiting()) << "no timer, no fold";
            continue;
        }
        // Stops one frame short, exactly on the limit, so the next single frame pins the moment of
        // the fold.
        runFrames(c.foldsAfterMs - 250);
        EXPECT_TRUE(slot.isAwaiting());
        runFrames(250);
        ASSERT_EQ(slot.state(), SlotState::Feedback);
        EXPECT_EQ(answers.size(), 1u);
    }
}

TEST_F(SlotTest, HoldingTheTableForThreeSecondsMovesTheDeadline) {
    slot.setDecisionTimer(10.0f);
    slot.dealNext();
    runFrames(2000);
    EXPECT_FLOAT_EQ(slot.timerRemainingShare(), 0.8f);
    // The pause flags are plain public fields that the slot reads for itself; no setter call goes
    // with them.
    slot.hoverPause = true;
    runFrames(3000);
    EXPECT_FLOAT_EQ(slot.timerRemainingShare(), 0.8f);  // the bar stood still
    slot.hoverPause = false;
    runFrames(8000);  // 13 000 ms of wall time, 10 000 ms unpaused
    ASSERT_TRUE(slot.isAwaiting());
    runFrames(250);
    ASSERT_EQ(slot.state(), SlotState::Feedback);
    // The three held seconds are left out of the response time as well: 13 250 ms on the clock
    // minus 3000 ms gives 10 250 ms.
    EXPECT_FLOAT_EQ(slot.lastResult().responseMs, 10250.0f);
}

TEST_F(SlotTest, ASessionPauseFreezesTimerAndFeedbackCountdown) {
    slot.setManualAdvance(false);
    slot.setDecisionTimer(10.0f);
    slot.dealNext();
    slot.sessionPause = true;
    // Twice the length of the timer, so a fold would certainly show if the paused time counted.
    runFrames(20000);
    EXPECT_TRUE(slot.isAwaiting());
    EXPECT_FLOAT_EQ(slot.table().elapsedMs(), 0.0f);

    slot.sessionPause = false;
    slot.submitAnswer(Action::Fold);
    slot.sessionPause = true;
    runFrames(5000);
    EXPECT_EQ(slot.state(), SlotState::Feedback);
    EXPECT_FLOAT_EQ(slot.advanceCountdown(), 1.5f);
    slot.sessionPause = false;
    // Six frames of 0.25 s use up the countdown. A quarter second is exact in binary, so the sum
    // reaches zero without a rounding error and the deal comes on the sixth frame.
    runFrames(1500);
    EXPECT_TRUE(slot.isAwaiting());
}

TEST_F(SlotTest, WithoutManualAdvanceTheNextHandComesAfterOneAndAHalfSeconds) {
    slot.setManualAdvance(false);
    slot.submitAnswer(Action::Fold);
    runFrames(1250);
    EXPECT_EQ(slot.state(), SlotState::Feedback);
    // Five frames of 0.25 s leave 0.25 of the 1.5 s; the next frame takes it to zero and deals.
    EXPECT_FLOAT_EQ(slot.advanceCountdown(), 0.25f);
    runFrames(250);
    EXPECT_TRUE(slot.isAwaiting());
    EXPECT_FLOAT_EQ(slot.table().elapsedMs(), 0.0f);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(SlotTest, WithManualAdvanceTheFeedbackStaysUntilNext) {
    ASSERT_TRUE(slot.manualAdvance());
    slot.submitAnswer(Action::Fold);
    runFrames(10000);
    EXPECT_EQ(slot.state(), SlotState::Feedback);
    // The countdown keeps running below zero under manual advance, so its value alone must not be
    // read as a reason to deal.
    EXPECT_LT(slot.advanceCountdown(), 0.0f);
    slot.handleKeys(false, false, false, false, true);
    EXPECT_TRUE(slot.isAwaiting());
}

TEST_F(SlotTest, TheTimerCannotAnswerAHandAnsweredInTheSameFrame) {
    slot.setDecisionTimer(10.0f);
    slot.dealNext();
    // The clock moves without an update, so nothing has looked at the deadline yet; the timer acts
    // inside update() only. The key therefore answers first, and the update that follows finds the
    // slot in feedback and leaves it alone.
    clock.advanceMs(10500);  // the deadline has passed, and a key comes in before the update
    slot.handleKeys(false, true, false, false, false);
    slot.update(0.016f);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(stats.sessionHands(), 1u);
    EXPECT_EQ(slot.state(), SlotState::Feedback);
}

// ---- Replay previous and the setters ---------------------------------------------------------

TEST_F(SlotTest, ReplayPreviousWalksBackThroughTheRecentHandsAndWraps) {
    EXPECT_FALSE(slot.replayPrevious());  // nothing answered yet
    EXPECT_TRUE(slot.isAwaiting());

    // The cards are copied because each later deal or replay replaces the table's current hand.
    const Hand older = slot.table().current().cards;
    slot.submitAnswer(Action::Fold);
    slot.dealNext();
    const Hand newer = slot.table().current().cards;
    slot.submitAnswer(Action::Fold);
    ASSERT_EQ(slot.state(), SlotState::Feedback);

    // With two recent hands the walk goes newer, older, newer: the first call starts at the
    // newest, and the third has run past the oldest and begins again. After it the cursor stands
    // at 1, one step past the newest hand. Calls two and three also show that a replay can be
    // requested while a hand still waits.
    ASSERT_TRUE(slot.replayPrevious());
    EXPECT_EQ(slot.table().current().cards, newer);
    EXPECT_TRUE(slot.isAwaiting());
    ASSERT_TRUE(slot.replayPrevious());
    EXPECT_EQ(slot.table().current().cards, older);
    ASSERT_TRUE(slot.replayPrevious());
    EXPECT_EQ(slot.table().current().cards, newer);
    EXPECT_EQ(slot.replayPreviousCursor(), 1u);

    // An answer starts the walk again from the newest hand.
    slot.submitAnswer(Action::Fold);
    EXPECT_EQ(slot.replayPreviousCursor(), 0u);
}

TEST_F(SlotTest, RestoreRecentAwaitsTheRestoredHand) {
    const Hand first = slot.table().current().cards;
    slot.submitAnswer(Action::Fold);
    // Index 0 is the newest hand, so with one hand answered index 1 does not exist. The refusal
    // leaves the feedback on screen instead of changing the state first and failing later.
    EXPECT_FALSE(slot.restoreRecent(1));
    EXPECT_EQ(slot.state(), SlotState::Feedback);
    ASSERT_TRUE(slot.restoreRecent(0));
    EXPECT_TRUE(slot.isAwaiting());
    EXPECT_EQ(slot.table().current().cards, first);
}

TEST_F(SlotTest, ModeDepthAndSelectionSettersDealFromEitherState) {
    // Each answer puts the slot into feedback, so the setter after it must deal to get back to
    // Awaiting. The depth setter below is called right after the mode setter and so covers the
    // waiting state.
    slot.submitAnswer(Action::Fold);
    slot.setGameMode(GameMode::HeadsUp);
    EXPECT_TRUE(slot.isAwaiting());
    EXPECT_TRUE(isHeadsUp(slot.table().current().scenarioId));

    slot.submitAnswer(Action::Fold);
    slot.setGameMode(GameMode::SixMax);
    slot.setStackDepth(StackDepth::Short50);
    EXPECT_TRUE(slot.isAwaiting());
    EXPECT_EQ(slot.table().current().scenario->stackDepth, StackDepth::Short50);

    slot.submitAnswer(Action::Fold);
    slot.selectScenario(3);
    EXPECT_TRUE(slot.isAwaiting());
    EXPECT_EQ(slot.table().current().scenarioId, 3);
    EXPECT_EQ(slot.table().selectedScenarios(), (std::set<int>{3}));
    slot.selectScenario(-1);
    EXPECT_TRUE(slot.table().inNormalRotation());

    // The setting is read back from the table, because the slot hands it on.
    slot.setSortCards(false);
    EXPECT_FALSE(slot.table().sortCards());
}

TEST_F(SlotTest, SelectionChangedNotificationReachesItsCallback) {
    int calls = 0;
    // Must be harmless without a callback; the count checked at the end includes only the second
    // notification.
    slot.notifySelectionChanged();  // no callback installed: nothing happens
    slot.setSelectionChangedCallback([&calls] { ++calls; });
    slot.notifySelectionChanged();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace rangedrill
