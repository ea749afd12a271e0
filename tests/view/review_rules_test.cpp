// The mistake review's rules without drawing: the heat map's counts, colours and clicks, the
// mode and severity badges (checked against the history's own filter), the spot list's order and
// fit, the two explanation lines of every kind of mistake, and the preview's zones, labels,
// legend, action colours and scale.
#include <gtest/gtest.h>

#include <limits>

#include <string>
#include <vector>

#include "persistence/user_data_store.h"
#include "ui/review/review_rules.h"
#include "view/review_history.h"

namespace rangedrill {
namespace {

using testing::addRecords;
using testing::RecordSpec;

// Checks the review's rules as plain functions over crafted histories, with no frame drawn.
// Records go into the history, the tally counts them by mode, cell and severity, and clicks change
// the history's filter, whose filtered rows must agree with those counts. The tally has to be
// updated after the history changes and before it is read, and the filtered view refreshed before
// rows are selected. The selection copies a record's spot and cards for the preview, and an anchor
// moves it along when rows shift. The later tests turn spot definitions and mistakes into zones,
// labels, legend lines, colours and sentences.
class ReviewRules : public ::testing::Test {
  protected:
    // Must stay above the history, which is built from it: members are created in the order of
    // their declaration.
    UserDataStore store;
    HandHistoryStore history{store};
    ReviewSelection selection;
    MistakeTally tally;
};

// A history over every mode with the kinds of records the counts must leave out.
void craftMixedHistory(HandHistoryStore& h) {
    // The 100bb records add up to 3 + 2 + 1 + 1 + 150 + 2 = 159 mistakes, and the totals in the
    // tests below rest on this sum. Fields not named keep the defaults of RecordSpec, so each of
    // these is a fold unless it says otherwise.
    addRecords(h, {.scenarioId = 0, .correct = Action::Raise, .severity = 3}, 3);      // UTG RFI
    addRecords(h, {.scenarioId = 18, .correct = Action::ThreeBet, .severity = 2}, 2);  // CO vs UTG
    addRecords(h, {.scenarioId = 18, .correct = Action::Call, .severity = 1});
    addRecords(h, {.scenarioId = 18, .correct = Action::Fold, .severity = 3});
    addRecords(h, {.scenarioId = 67, .correct = Action::Fold, .severity = 3}, 150);  // BB vs SB
    addRecords(h, {.scenarioId = 21, .correct = Action::Call, .severity = 2}, 2);    // a squeeze
    addRecords(h, {.scenarioId = 27, .correct = Action::Raise, .severity = 1}, 5);   // 50bb
    addRecords(h, {.scenarioId = 25, .correct = Action::Raise, .severity = 2}, 4);   // HU
    addRecords(h, {.scenarioId = 47, .correct = Action::Raise, .severity = 2});      // ante
    // Never counted: correct answers, an id outside the catalogue, and the damaged records of
    // a history file (a severity out of range, a percentile that is no number or out of range,
    // cards that are not six different cards).
    addRecords(h, {.scenarioId = 0, .taken = Action::Raise, .wasCorrect = true}, 10);
    // These damaged records would land in the 100bb mode or outside every table if they were
    // counted. The four with spot 2 would show up in the CO row's RFI cell, which the heat map
    // test expects to be 0.
    addRecords(h, {.scenarioId = 99, .severity = 3}, 3);
    addRecords(h, {.scenarioId = 2, .correct = Action::Raise, .severity = 7});  // CO RFI
    addRecords(h, {.scenarioId = 2,
                   .correct = Action::Raise,
                   .severity = 3,
                   .percentile = std::numeric_limits<float>::quiet_NaN()});
    addRecords(h, {.scenarioId = 2, .correct = Action::Raise, .severity = 3, .percentile = 140});
    // The text has the right length and each card can be read, so only the check for six different
    // cards can refuse it.
    addRecords(h,
               {.scenarioId = 2, .correct = Action::Raise, .severity = 3, .hand = "AsAsAsAsAsAs"});
}

TEST_F(ReviewRules, HeatMapCountsByPositionAndColumnOfTheModeOnly) {
    craftMixedHistory(history);
    tally.update(history);
    // All cells start at 0, so the comparison also proves that nothing was counted in the cells
    // not set below. The columns are RFI, 3-bet and flat; a mistake whose right answer was a call
    // or a fold belongs to flat.
    HeatCounts expected{};
    expected[0] = {3, 0, 0};    // UTG: the three RFI blunders
    expected[2] = {0, 2, 2};    // CO: 3-bet mistakes, the call and the fold
    expected[5] = {0, 0, 150};  // BB: BB vs SB, correct fold
    EXPECT_EQ(tally.heatMap(TrainingMode::SixMax100), expected)
        << "squeezes, other modes and unusable records leak";
    HeatCounts fiftyBb{};
    fiftyBb[0] = {5, 0, 0};
    EXPECT_EQ(tally.heatMap(TrainingMode::SixMax50), fiftyBb);

    // Clicking a cell lists exactly the mistakes the cell counts.
    for (int row = 0; row < heatRows; ++row) {
        for (int c = 0; c < heatColumns; ++c) {
            // Every cell starts from a fresh filter, so no restriction from the previous click can
            // hide a wrong one. The history's mode is set as well, because a click on a cell
            // applies to the mode being shown.
            history.filter = HistoryFilter{};
            history.trainingMode = TrainingMode::SixMax100;
            clickHeatCell(history, {row, static_cast<HeatColumn>(c)});
            EXPECT_EQ(static_cast<int>(history.filtered.size()), expected[row][c])
                << heatRowLabels[row] << " " << heatColumnLabels[c];
        }
    }
}

TEST_F(ReviewRules, HeatCellColoursAndShownCount) {
    struct Case {
        int count;
        bool hovered;
        ImU32 colour;
    };
    // The steps are 0, 1 to 2, 3 to 5, 6 to 10, and 11 or more, tested on both sides of each
    // border. Hovering replaces the step's colour whatever the count.
    const Case cases[] = {
        {0, false, ui::rgba(35, 32, 50)},    {1, false, ui::rgba(70, 60, 50)},
        {2, false, ui::rgba(70, 60, 50)},    {3, false, ui::rgba(100, 70, 50)},
        {5, false, ui::rgba(100, 70, 50)},   {6, false, ui::rgba(140, 70, 50)},
        {10, false, ui::rgba(140, 70, 50)},  {11, false, ui::rgba(180, 60, 50)},
        {150, false, ui::rgba(180, 60, 50)}, {0, true, ui::rgba(100, 90, 140)},
        {150, true, ui::rgba(100, 90, 140)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(heatCellColour(c.count, c.hovered), c.colour) << c.count << " " << c.hovered;
    }
    // Counts above 99 are shown as 99, so the text never needs a third digit; the colour still
    // uses the real count.
    EXPECT_EQ(heatCellShownCount(150), 99);
    EXPECT_EQ(heatCellShownCount(99), 99);
    EXPECT_EQ(heatCellShownCount(42), 42);
    EXPECT_EQ(heatCellTextColour(0), ui::rgba(140, 135, 165));
    EXPECT_NE(heatCellTextColour(1), heatCellTextColour(0));
}

TEST_F(ReviewRules, ClickingTheOutlinedCellAgainClearsTheRestriction) {
    craftMixedHistory(history);
    history.trainingMode = TrainingMode::SixMax100;
    // A spot and a row are chosen beforehand, so that the click has something to drop: the old
    // spot could contradict the new cell, and the old row number would point at another mistake in
    // the new list.
    history.filter.trainingMode = TrainingMode::SixMax100;
    history.filter.scenarioId = 18;
    selection.setRow(history, 2);
    clickHeatCell(history, {2, HeatColumn::ThreeBet});
    EXPECT_EQ(history.filter.position, Position::CO);
    EXPECT_EQ(history.filter.scenarioType, ScenarioType::CallThreeBet);
    EXPECT_EQ(history.filter.correctActionGroup, ActionGroup::ThreeBet);
    EXPECT_EQ(history.filter.scenarioId, -1);
    // The click is not handed the selection, so the row has to be dropped by way of the history,
    // which both setRow and row take.
    EXPECT_EQ(selection.row(history), -1);
    EXPECT_EQ(chosenHeatCell(history.filter), (HeatCell{2, HeatColumn::ThreeBet}));

    clickHeatCell(history, {2, HeatColumn::Flat});  // another cell moves the outline
    EXPECT_EQ(chosenHeatCell(history.filter), (HeatCell{2, HeatColumn::Flat}));
    // The one mistake with a right call and the one with a right fold, both in spot 18.
    EXPECT_EQ(history.filtered.size(), 2u);

    clickHeatCell(history, {2, HeatColumn::Flat});  // the outlined one clears it
    EXPECT_FALSE(chosenHeatCell(history.filter).has_value());
    EXPECT_EQ(history.filter.position, std::nullopt);
    EXPECT_EQ(history.filter.scenarioType, std::nullopt);
    EXPECT_EQ(history.filter.correctActionGroup, std::nullopt);
    // Only the cell's three restrictions go; the mode stays, which is why the count below is 159.
    // That includes the two squeeze mistakes, which belong to no cell.
    EXPECT_EQ(history.filter.trainingMode, TrainingMode::SixMax100);
    EXPECT_EQ(history.filtered.size(), 159u) << "every mistake of the mode again";
}

TEST_F(ReviewRules, BadgesPerModeMatchTheHistoryFilter) {
    craftMixedHistory(history);
    tally.update(history);
    // 159 mistakes less the two in the squeeze spot, which the mode badge leaves out but the
    // severity badges include.
    EXPECT_EQ(tally.modeBadge(TrainingMode::SixMax100), 157) << "without the squeeze spot";
    EXPECT_EQ(tally.modeBadge(TrainingMode::SixMax50), 5);
    EXPECT_EQ(tally.modeBadge(TrainingMode::HeadsUp), 4);
    EXPECT_EQ(tally.modeBadge(TrainingMode::SixMaxAnte), 1);
    // One row per mode and one column per severity button: the full range, then severity 3, 2 and
    // 1. For 100bb, severity 3 is 3 + 1 + 150 = 154 and severity 2 is 2 + 2 = 4. The loops below
    // run over the real number of modes and buttons, so a new one needs a new row or column here.
    const int expected[4][4] = {{159, 154, 4, 1}, {5, 0, 0, 5}, {4, 0, 4, 0}, {1, 0, 1, 0}};
    for (int32_t mode = 0; mode < trainingModeCount; ++mode) {
        for (std::size_t b = 0; b < severityButtons.size(); ++b) {
            const SeverityButtonDef& button = severityButtons[b];
            HistoryFilter only;
            only.trainingMode = static_cast<TrainingMode>(mode);
            only.minSeverity = button.minSeverity;
            only.maxSeverity = button.maxSeverity;
            EXPECT_EQ(tally.severityBadge(*only.trainingMode, button), expected[mode][b])
                << "mode " << mode << " " << button.label;
            // The same number is taken from the history's own filter, so a badge cannot promise
            // more or fewer rows than the list shows after a click.
            EXPECT_EQ(tally.severityBadge(*only.trainingMode, button),
                      static_cast<int>(history.filterRecords(only).size()))
                << "mode " << mode << " " << button.label;
        }
    }
}

TEST_F(ReviewRules, TallyFollowsTheHistoryAndItsReset) {
    addRecords(history, {.scenarioId = 0}, 4);
    tally.update(history);
    EXPECT_EQ(tally.modeBadge(TrainingMode::SixMax100), 4);
    // Hands can arrive by direct append, as above, or through the history's own method; the tally
    // has to notice both, and the reset as well.
    history.addHandAt(1700000100, 1, "AsKhQdJcTs9h", Action::Fold, Action::Raise, false, 10.0f);
    tally.update(history);
    EXPECT_EQ(tally.modeBadge(TrainingMode::SixMax100), 5);
    history.clearHistory();
    tally.update(history);
    EXPECT_EQ(tally.modeBadge(TrainingMode::SixMax100), 0);
    EXPECT_EQ(tally.heatMap(TrainingMode::SixMax100), HeatCounts{});
}

TEST_F(ReviewRules, SeverityButtonIsActiveOnlyWithItsRangeAndNoPosition) {
    HistoryFilter f;
    EXPECT_TRUE(severityButtonActive(f, severityButtons[0]));
    EXPECT_FALSE(severityButtonActive(f, severityButtons[1]));
    // A single severity is a range with equal ends. A chosen position then switches the highlight
    // off, although the severity range still fits the button.
    f.minSeverity = f.maxSeverity = 3;
    EXPECT_TRUE(severityButtonActive(f, severityButtons[1]));
    f.position = Position::SB;
    EXPECT_FALSE(severityButtonActive(f, severityButtons[1]));
}

TEST_F(ReviewRules, SpotListOrdersByCountThenIdWithinTheCellAndGroup) {
    // A right fold counts as flat, so this spot takes part in the flat list with 2.
    addRecords(history, {.scenarioId = 67, .correct = Action::Fold}, 2);
    addRecords(history, {.scenarioId = 10, .correct = Action::Call}, 5);
    addRecords(history, {.scenarioId = 8, .correct = Action::Call}, 5);
    addRecords(history, {.scenarioId = 8, .correct = Action::ThreeBet}, 3);  // not "Flat"
    addRecords(history, {.scenarioId = 23, .correct = Action::Call}, 9);     // squeeze: no cell
    addRecords(history, {.scenarioId = 33, .correct = Action::Call}, 9);     // BB at 50bb
    // The tally counts every mode at once, so it does not need another update when the shown mode
    // changes below.
    tally.update(history);
    history.trainingMode = TrainingMode::SixMax100;

    EXPECT_EQ(spotCandidates(tally, history).size, 0) << "no cell chosen: only the hint shows";

    clickHeatCell(history, {5, HeatColumn::Flat});
    SpotList list = spotCandidates(tally, history);
    std::vector<std::pair<int, int>> got;
    for (int i = 0; i < list.size; ++i)
        got.emplace_back(list.items[i].scenarioId, list.items[i].count);
    // Spots 8 and 10 tie at 5 and are ordered by id. Spots 7 and 9 belong to the BB row as well
    // and are listed with 0 mistakes, so they can still be chosen. The total is 5 + 5 + 2 = 12;
    // the 3-bet, squeeze and 50bb records stay out.
    const std::vector<std::pair<int, int>> expected{{8, 5}, {10, 5}, {67, 2}, {7, 0}, {9, 0}};
    EXPECT_EQ(got, expected);
    EXPECT_EQ(list.total, 12);

    // The same five spots, counted for the other column: spot 8 has its 3 mistakes, and the other
    // four tie at 0.
    clickHeatCell(history, {5, HeatColumn::ThreeBet});
    list = spotCandidates(tally, history);
    ASSERT_EQ(list.size, 5);
    EXPECT_EQ(list.items[0].scenarioId, 8);
    EXPECT_EQ(list.items[0].count, 3);
    EXPECT_EQ(list.items[1].scenarioId, 7) << "ties by ascending id";

    history.trainingMode =
        TrainingMode::HeadsUp;  // heads-up: both heads-up spots at once, no cell needed
    // The cell from the earlier clicks is removed with the whole filter. No heads-up mistakes were
    // added, so both spots have 0 and the order comes from the ids alone.
    history.filter = HistoryFilter{};
    list = spotCandidates(tally, history);
    ASSERT_EQ(list.size, 2);
    EXPECT_EQ(list.items[0].scenarioId, 25);
    EXPECT_EQ(list.items[1].scenarioId, 26);
}

TEST_F(ReviewRules, SpotListFitAndMoreCount) {
    struct Case {
        float height;
        int candidates;
        int rows, shown, more;
    };
    // The heights agree with a fixed 25 px plus 21 px per row, rounded down and never below one
    // row: (130 - 25) / 21 = 5 and (151 - 25) / 21 = 6. One row always belongs to "All", so at
    // most rows - 1 spots are shown and the rest go into the "more" count: 5 spots in 5 rows give
    // 4 shown and 1 more.
    const Case cases[] = {
        {130.0f, 5, 5, 4, 1},  // five rows fit, "All" takes one
        {151.0f, 5, 6, 5, 0},  // exactly room for all
        {46.0f, 5, 1, 0, 5},   // only "All"
        {20.0f, 3, 1, 0, 3},   // less than one row: still the "All" row
        {500.0f, 0, 22, 0, 0},
    };
    for (const Case& c : cases) {
        const int rows = spotListRowsFitting(c.height);
        EXPECT_EQ(rows, c.rows) << c.height;
        const SpotListFit fit = fitSpotList(c.candidates, rows);
        EXPECT_EQ(fit.shown, c.shown) << c.height;
        EXPECT_EQ(fit.more, c.more) << c.height;
    }
}

TEST(MistakeTexts, EveryKindOfMistakeReadsAsDesigned) {
    struct Case {
        int scenarioId;
        Action taken;
        Action correct;
        float percentile;
        const char* first;
        const char* second;
    };
    // A value that names no action, as a damaged record could hold; the texts must still be
    // readable then.
    const auto unknown = static_cast<Action>(9);
    // Percentages are rounded to whole numbers in these lines: 12.4 reads as 12, 60.6 as 61, and
    // the threshold 18.2 as 18.
    const Case cases[] = {
        // "Raise First In": a fold, any other answer.
        {0, Action::Fold, Action::Raise, 12.4f, "Folded instead of Raising",
         "Hand is top 12% - raise threshold is 18%"},
        {3, Action::Raise, Action::Fold, 60.6f, "Raised instead of Folding",
         "Hand is 61% - only raise top 44%"},
        // "Call / 3-Bet" and "HU Call / 3-Bet": each named combination, then the others.
        {7, Action::Fold, Action::Call, 10.0f, "Folded instead of Calling",
         "6Max 100bb vs RFI | Should call - top 10%"},
        {32, Action::Fold, Action::ThreeBet, 3.0f, "Folded instead of 3-Betting",
         "6Max 50bb vs RFI | Should 3-bet - top 3%"},
        {7, Action::Call, Action::Fold, 45.0f, "Called instead of Folding",
         "6Max 100bb vs RFI | Should fold - hand is 45%"},
        {7, Action::Call, Action::ThreeBet, 2.0f, "Called instead of 3-Betting",
         "6Max 100bb vs RFI | Should 3-bet - top 2%"},
        {10, Action::ThreeBet, Action::Fold, 42.0f, "Raised instead of Folding",
         "6Max 100bb vs RFI | Should fold - hand is 42%"},
        {26, Action::ThreeBet, Action::Call, 30.0f, "Raised instead of Calling",
         "HU vs RFI | Should call - hand is 30%"},
        {52, Action::Raise, Action::Call, 20.0f, "Raised instead of Calling",
         "6Max 100bb vs RFI MP vs UTG | Top 20%"},
        {7, Action::Check, Action::Fold, 50.0f, "Check instead of Folding",
         "6Max 100bb vs RFI BB vs UTG | Top 50%"},
        {36, Action::Fold, Action::Fold, 70.0f, "Folded instead of Folding",
         "6Max 50bb vs RFI | Should 3-bet - top 70%"},
        // "Call / Squeeze": one line for every case; the squeeze's own name in the first.
        {21, Action::Squeeze, Action::Call, 8.0f, "Squeeze instead of Calling",
         "vs Squeeze BTN vs UTG+CO | Top 8%"},
        {24, Action::Fold, Action::Squeeze, 4.0f, "Folded instead of Squeezing",
         "vs Squeeze BB vs MP+SB | Top 4%"},
        // Every other type.
        {6, Action::Check, Action::Raise, 20.0f, "Check instead of Raising",
         "6Max 100bb BB Iso | Hand is top 20%"},
        {5, Action::Call, Action::Raise, 30.0f, "Called instead of Raising",
         "6Max 100bb SB Limp | Hand is top 30%"},
        {25, Action::Fold, Action::Raise, 70.0f, "Folded instead of Raising",
         "HU HU SB | Hand is top 70%"},
        {0, unknown, static_cast<Action>(7), 5.0f, "Unknown instead of ?",
         "Hand is 5% - only raise top 18%"},
        {0, Action::Raise, Action::Check, 5.0f, "Raised instead of Checking",
         "Hand is 5% - only raise top 18%"},
    };
    for (const Case& c : cases) {
        char first[96];
        char second[96];
        // Both functions write into the caller's buffer and are given its size, so the buffers can
        // live on the stack with no allocation per line.
        mistakeFirstLine(first, sizeof first, c.taken, c.correct);
        mistakeSecondLine(second, sizeof second, scenario(c.scenarioId), c.taken, c.correct,
                          c.percentile);
        EXPECT_STREQ(first, c.first) << "scenario " << c.scenarioId;
        EXPECT_STREQ(second, c.second) << "scenario " << c.scenarioId;
    }
    // Eight bytes hold seven characters and the terminating zero, so the text ends after the space
    // that follows "Folded".
    char tiny[8];
    mistakeFirstLine(tiny, sizeof tiny, Action::Fold, Action::Raise);
    EXPECT_STREQ(tiny, "Folded ") << "cut to the buffer, terminated";
}

TEST(MistakeTexts, SeverityColoursAndPhrases) {
    EXPECT_EQ(severityColour(3), ui::rgba(235, 75, 75));
    EXPECT_EQ(severityColour(2), ui::rgba(235, 155, 65));
    EXPECT_EQ(severityColour(1), ui::rgba(220, 220, 80));
    EXPECT_EQ(severityColour(0), ui::rgba(95, 195, 120));
    EXPECT_STREQ(actionPhrase(Action::Squeeze), "Squeezing");
    EXPECT_STREQ(actionPhrase(static_cast<Action>(6)), "?");
}

TEST_F(ReviewRules, SelectingARowPreviewsItsSpotAndCards) {
    addRecords(history, {.scenarioId = 9, .hand = "AcKdQhJsTs9s"});
    addRecords(history, {.scenarioId = 99});  // never passes the filter
    history.refilter();
    // Only the first record passes, so row 0 is the one valid row and both 1 and -1 below are out
    // of range.
    ASSERT_EQ(history.filtered.size(), 1u);
    EXPECT_TRUE(selectMistakeRow(history, selection, 0));
    EXPECT_EQ(selection.row(history), 0);
    EXPECT_EQ(selection.previewScenario, 9);
    // The cards keep the order of the record's text, with ranks as numbers from A = 14 down to 9.
    const Hand expected{Card{14, Suit::Clubs},  Card{13, Suit::Diamonds}, Card{12, Suit::Hearts},
                        Card{11, Suit::Spades}, Card{10, Suit::Spades},   Card{9, Suit::Spades}};
    EXPECT_EQ(selection.previewHand, expected);
    EXPECT_FALSE(selectMistakeRow(history, selection, 1));
    EXPECT_FALSE(selectMistakeRow(history, selection, -1));
    EXPECT_EQ(selection.row(history), 0) << "an impossible row leaves the selection";

    // The history holds two records, so index 5 points past the end. The lookup must give null
    // instead of reading there, and callers have to test for it.
    history.filtered = {5};  // a view older than the records it points into
    EXPECT_EQ(mistakeRowRecord(history, 0), nullptr);
}

TEST_F(ReviewRules, TheListSkipsRowsWhoseHandCannotBeShown) {
    addRecords(history, {.scenarioId = 0, .time = 1});
    addRecords(history, {.scenarioId = 0, .time = 2, .hand = "ZsKhQdJcTs9h"});  // bad rank
    // Ten characters make five cards, so the last two characters of the record's text field are
    // not written.
    addRecords(history, {.scenarioId = 7, .time = 3, .hand = "AsKhQdJcTs"});    // five cards
    addRecords(history, {.scenarioId = 7, .time = 4});
    history.refilter();
    ASSERT_EQ(history.filtered.size(), 2u) << "the filter leaves them out as the list does";
    MistakeRows rows;
    rows.update(history);
    // These are positions in the filtered view, not record indices or spot ids, so they run from 0
    // after every filter change.
    EXPECT_EQ(rows.rows(), (std::vector<int32_t>{0, 1}));  // newest first: ids 7 (t 4), 0 (t 1)
    EXPECT_FALSE(selectMistakeRow(history, selection, 2));

    history.filter.scenarioId = 7;
    history.refilter();
    rows.update(history);
    // Two records have spot 7, but the one with five cards stays out, which leaves a single row.
    EXPECT_EQ(rows.rows(), (std::vector<int32_t>{0}));

    history.addHandAt(5, 7, "AsKhQdJcTs9h", Action::Fold, Action::Call, false, 10.0f);
    // The new hand reaches the rows only through the refreshed view: first the view, then the list
    // built on it.
    history.refreshViews();
    rows.update(history);
    EXPECT_EQ(rows.rows(), (std::vector<int32_t>{0, 1}));
}

// The selected row is the record the preview shows (its cards and spot were copied from it), so
// when the history changes under it the selection follows the record, and goes with it.
TEST(SelectionAnchorTest, TheSelectionStaysWithItsRecord) {
    struct Case {
        const char* what;
        // Plain function pointers are enough because the lambdas below capture nothing; each one
        // works only on the history it is given.
        void (*change)(HandHistoryStore&);
        int32_t row;  // where the selected record is afterwards; -1: it is gone
    };
    const Case cases[] = {
        {"three new mistakes come first",
         [](HandHistoryStore& h) {
             for (int i = 0; i < 3; ++i) {
                 // Newer mistakes are listed first, so three of them push the selected row from 2
                 // to 5.
                 h.addHandAt(20 + i, 0, "AsKhQdJcTs9h", Action::Fold, Action::Raise, false, 5.0f);
             }
         },
         5},
        {"correct answers and another mode's mistakes add no row",
         [](HandHistoryStore& h) {
             h.addHandAt(20, 7, "AsKhQdJcTs9h", Action::Call, Action::Call, true, 20.0f);
             h.addHandAt(21, 27, "AsKhQdJcTs9h", Action::Fold, Action::Raise, false, 5.0f);
         },
         2},
        {"the oldest records fall off at the cap while a mistake comes in",
         [](HandHistoryStore& h) {
             // The front of the records holds the oldest ones. It is filled up with correct
             // answers, which add no rows, so the hand added afterwards drops one of these
             // fillers. The selected record's index changes a great deal, but its row moves only
             // from 2 to 3.
             while (h.records.size() < maxHistoryRecords) {
                 h.records.push_front(testing::makeRecord({.wasCorrect = true, .time = 0}));
             }
             h.addHandAt(20, 0, "AsKhQdJcTs9h", Action::Fold, Action::Raise, false, 5.0f);
         },
         3},
        {"the selected record itself falls off",
         [](HandHistoryStore& h) {
             // Times 1, 2 and 3 are the three oldest, so the last of these removals takes the
             // selected record itself.
             for (int i = 0; i < 3; ++i) h.records.pop_front();
             // Records removed by hand need the same marks that addRecords sets: the view is out
             // of date and the history has a new revision.
             h.viewsStale = true;
             ++h.revision;
         },
         -1},
        {"a reset empties the history", [](HandHistoryStore& h) { h.clearHistory(); }, -1},
    };
    for (const Case& c : cases) {
        UserDataStore store;
        HandHistoryStore history{store};
        ReviewSelection selection;
        history.filter.trainingMode = TrainingMode::SixMax100;
        for (int t = 1; t <= 5; ++t) {
            // Only the record of time 3 has spot 9, and each has its own time and percentile, so a
            // selection that slips to a neighbour shows up in the checks below.
            addRecords(history, {.scenarioId = t == 3 ? 9 : 7,
                                 .percentile = 10.0f * static_cast<float>(t),
                                 .time = t});
        }
        history.refreshViews();
        ASSERT_TRUE(selectMistakeRow(history, selection, 2))
            << c.what;  // newest first: time 3, spot 9
        SelectionAnchor anchor;
        // The record has to be remembered before the change, while the row still points to it.
        // Afterwards the view is refreshed first and the anchor follows second, because the new
        // row can only be found in the new view.
        anchor.remember(history, selection);

        c.change(history);
        history.refreshViews();
        anchor.follow(history, selection);
        ASSERT_EQ(selection.row(history), c.row) << c.what;
        if (c.row < 0) continue;  // nothing selected: the preview asks for a hand
        const HandRecord* shown = mistakeRowRecord(history, static_cast<std::size_t>(c.row));
        ASSERT_NE(shown, nullptr) << c.what;
        EXPECT_EQ(shown->time, 3) << c.what;
        // The preview's spot was copied when the row was selected, so this shows that the preview
        // and the row still mean the same record.
        EXPECT_EQ(shown->scenarioId, selection.previewScenario) << c.what;

        // Nothing changed since: the selection stays put, even when the user moves it.
        anchor.remember(history, selection);
        ASSERT_TRUE(selectMistakeRow(history, selection, 0)) << c.what;
        anchor.follow(history, selection);
        EXPECT_EQ(selection.row(history), 0) << c.what;
    }
}

// ---- Preview -----------------------------------------------------------------------------------

struct ZoneCase {
    // The zone's range in percent of all hands, best hands first, so the whole bar runs from 0 to
    // 100.
    float lower, upper;
    ImU32 colour;
    const char* label;
    // The text for a zone too narrow for its full label; not every zone has one.
    const char* shortLabel;
    const char* hover;
};

void expectZones(const ScenarioDef& def, const std::vector<ZoneCase>& expected) {
    const PreviewZones zones = previewZones(def);
    // Stops before the loop when the counts differ, since the loop reads both lists with one
    // index. It leaves only this helper, so the calling test goes on with its next spot.
    ASSERT_EQ(zones.count, static_cast<int>(expected.size())) << def.name;
    for (int i = 0; i < zones.count; ++i) {
        const PreviewZone& z = zones.zones[static_cast<std::size_t>(i)];
        const ZoneCase& e = expected[static_cast<std::size_t>(i)];
        EXPECT_FLOAT_EQ(z.lower, e.lower) << def.name << " zone " << i;
        EXPECT_FLOAT_EQ(z.upper, e.upper) << def.name << " zone " << i;
        EXPECT_EQ(z.colour, e.colour) << def.name << " zone " << i;
        EXPECT_STREQ(z.label, e.label) << def.name << " zone " << i;
        EXPECT_STREQ(z.shortLabel ? z.shortLabel : "", e.shortLabel) << def.name << " zone " << i;
        EXPECT_STREQ(z.hover, e.hover) << def.name << " zone " << i;
    }
}

TEST(PreviewZonesTest, ZonesOfEveryKindOfSpot) {
    const ImU32 green = theme::previewRaise, red = theme::previewThreeBet,
                blue = theme::previewCall, grey = theme::previewFold;
    // Each zone starts where the one before it ends, and the fold zone reaches to 100. The label
    // gives just the upper limit, while the hover text gives the whole range.
    expectZones(scenario(0), {{0, 18.2f, green, "RAISE 18.2%", "", "RAISE: 0-18.2%"},
                              {18.2f, 100, grey, "", "FOLD", "FOLD: >18.2%"}});
    expectZones(scenario(25), {{0, 77.3f, green, "RAISE 77.3%", "", "RAISE: 0-77.3%"},
                               {77.3f, 100, grey, "", "FOLD", "FOLD: >77.3%"}});
    expectZones(scenario(7), {{0, 2.8f, red, "3B 2.8%", "3B", "3-BET: 0-2.8%"},
                              {2.8f, 30, blue, "CALL 30.0%", "CALL", "CALL: 2.8-30.0%"},
                              {30, 100, grey, "", "FOLD", "FOLD: >30.0%"}});
    expectZones(scenario(15),  // mixed up to the play threshold
                {{0, 3, red, "3B 3.0%", "3B", "3-BET: 0-3.0%"},
                 {3, 24, green, "3B/Call 24.0%", "3B/C", "3B/CALL (Mix): 3.0-24.0%"},
                 {24, 100, grey, "", "FOLD", "FOLD: >24.0%"}});
    // The one kind with four zones: always 3-bet up to 7.9, mixed to 33, call to 61.6, and fold
    // above that.
    expectZones(scenario(67),  // mixed up to the wide threshold, then a call zone
                {{0, 7.9f, red, "3B 7.9%", "3B", "3-BET: 0-7.9%"},
                 {7.9f, 33, green, "MIX 33.0%", "MIX", "MIX (3B/Call): 7.9-33.0%"},
                 {33, 61.6f, blue, "CALL 61.6%", "CALL", "CALL: 33.0-61.6%"},
                 {61.6f, 100, grey, "", "FOLD", "FOLD: >61.6%"}});
    expectZones(scenario(21), {{0, 5.8f, red, "3B 5.8%", "3B", "3-BET: 0-5.8%"},
                               {5.8f, 14.8f, blue, "CALL 14.8%", "CALL", "CALL: 5.8-14.8%"},
                               {14.8f, 100, grey, "", "FOLD", "FOLD: >14.8%"}});
    expectZones(scenario(5), {});  // "Raise / Limp"
    expectZones(scenario(6), {});  // "Check / Raise"

    // Every threshold 0: the bar shows only what has width, which is the fold zone.
    for (ScenarioType type : {ScenarioType::RaiseFirstIn, ScenarioType::CallThreeBet,
                              ScenarioType::CheckRaise, ScenarioType::RaiseLimp}) {
        // A copy, so the shared catalogue entry keeps its real thresholds for the other tests.
        ScenarioDef zero = scenario(0);
        zero.type = type;
        zero.playThreshold = zero.aggressiveThreshold = zero.wideThreshold = 0.0f;
        zero.targetThreeBetPct = 0.0f;
        const PreviewZones zones = previewZones(zero);
        int visible = 0;
        for (int i = 0; i < zones.count; ++i) {
            const PreviewZone& z = zones.zones[static_cast<std::size_t>(i)];
            // With all limits at 0 the zones before the fold shrink to nothing but may still be in
            // the list. Whatever draws or labels the bar has to go by width, not by the count.
            if (z.upper > z.lower) {
                ++visible;
                EXPECT_EQ(z.colour, grey);
                EXPECT_STREQ(z.hover, "FOLD: >0.0%");
            } else {
                EXPECT_EQ(zoneLabelFor(z, 0.0f, 10.0f), nullptr) << "a zone without width";
            }
        }
        // Just two of these four types have a bar at all; for the other two, both the zones and
        // the legend must be empty.
        const bool zoned = type == ScenarioType::RaiseFirstIn || type == ScenarioType::CallThreeBet;
        EXPECT_EQ(visible, zoned ? 1 : 0) << typeName(type);
        EXPECT_EQ(zones.count > 0, zoned) << typeName(type);
        EXPECT_EQ(previewLegend(zero).count > 0, zoned) << typeName(type);
    }
}

TEST(PreviewZonesTest, LabelsShowOnlyWhereTheyFit) {
    // The results are kept in named variables because the references below point into them.
    const PreviewZones rfi = previewZones(scenario(0));
    const PreviewZone& raise = rfi.zones[0];
    const PreviewZone& rfiFold = rfi.zones[1];
    const PreviewZones facing = previewZones(scenario(7));
    const PreviewZone& bet = facing.zones[0];
    const PreviewZone& call = facing.zones[1];
    const PreviewZone& fold = facing.zones[2];
    struct Case {
        const PreviewZone* zone;
        float width, fullWidth;
        const char* shown;
    };
    // The full label needs more than 2 px beyond its own width: 63 fits a 60 px text and 62 does
    // not. Failing that, the short label has its own minimum, which depends on the zone: above 18
    // for "3B" and above 25 for "CALL". "FOLD" needs more than 30 in the raise-or-fold bar but
    // only more than 25 in the bar with three zones.
    const Case cases[] = {
        {&raise, 63.0f, 60.0f, "RAISE 18.2%"}, {&raise, 62.0f, 60.0f, nullptr},
        {&rfiFold, 31.0f, 0.0f, "FOLD"},       {&rfiFold, 30.0f, 0.0f, nullptr},
        {&bet, 50.0f, 40.0f, "3B 2.8%"},       {&bet, 19.0f, 40.0f, "3B"},
        {&bet, 18.0f, 40.0f, nullptr},         {&call, 26.0f, 60.0f, "CALL"},
        {&call, 25.0f, 60.0f, nullptr},        {&fold, 26.0f, 0.0f, "FOLD"},
        {&fold, 25.0f, 0.0f, nullptr},
    };
    for (const Case& c : cases) {
        const char* got = zoneLabelFor(*c.zone, c.width, c.fullWidth);
        EXPECT_STREQ(got ? got : "(none)", c.shown ? c.shown : "(none)")
            << c.zone->hover << " at " << c.width;
    }
}

TEST(PreviewZonesTest, LegendLines) {
    struct Case {
        int scenarioId;
        std::vector<std::pair<std::string, ImU32>> lines;
    };
    // The lower limits are rounded to whole percent while the upper ones keep a decimal: 2.8 to 30
    // reads "3-30.0%", and 7.9 to 33 reads "8-33.0%". With four zones, the mixed and the call zone
    // share a line, so the legend stays at three lines.
    const Case cases[] = {
        {0, {{"RAISE: 0-18.2%", theme::previewRaise}, {"FOLD: >18.2%", theme::previewFoldText}}},
        {7,
         {{"3-BET: 0-2.8%", theme::previewThreeBet},
          {"CALL: 3-30.0%", theme::previewCall},
          {"FOLD: >30.0%", theme::previewFoldText}}},
        {15,
         {{"3-BET: 0-3.0%", theme::previewThreeBet},
          {"3B/CALL: 3-24.0%", theme::previewRaise},
          {"FOLD: >24.0%", theme::previewFoldText}}},
        {67,
         {{"3-BET: 0-7.9%", theme::previewThreeBet},
          {"MIX: 8-33.0% | CALL: 33-61.6%", theme::previewRaise},
          {"FOLD: >61.6%", theme::previewFoldText}}},
        {5, {}},
        {6, {}},
    };
    for (const Case& c : cases) {
        const PreviewLegend legend = previewLegend(scenario(c.scenarioId));
        std::vector<std::pair<std::string, ImU32>> got;
        for (int i = 0; i < legend.count; ++i) {
            got.emplace_back(legend.lines[i].text, legend.lines[i].colour);
        }
        EXPECT_EQ(got, c.lines) << "scenario " << c.scenarioId;
    }
}

TEST(PreviewZonesTest, CorrectActionColour) {
    struct Case {
        Action action;
        ScenarioType type;
        ImU32 colour;
    };
    // A raise is green where raising first in is the normal play, but red in a check-or-raise
    // spot, like a 3-bet or a squeeze. A check has no zone colour and is shown in white.
    const Case cases[] = {
        {Action::Fold, ScenarioType::RaiseFirstIn, theme::previewFoldText},
        {Action::Call, ScenarioType::CallThreeBet, theme::previewCall},
        {Action::Check, ScenarioType::CheckRaise, ui::rgba(255, 255, 255)},
        {Action::Raise, ScenarioType::RaiseFirstIn, theme::previewRaise},
        {Action::Raise, ScenarioType::HeadsUpRaiseFirstIn, theme::previewRaise},
        {Action::Raise, ScenarioType::CheckRaise, theme::previewThreeBet},
        {Action::ThreeBet, ScenarioType::CallThreeBet, theme::previewThreeBet},
        {Action::Squeeze, ScenarioType::CallSqueeze, theme::previewThreeBet},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(correctActionColour(c.action, c.type), c.colour)
            << actionName(c.action) << " in " << typeName(c.type);
    }
}

TEST(PreviewZonesTest, TableScaleFollowsTheAreaWithinItsClamp) {
    struct Case {
        float w, h;
        bool large;
        float scale;
    };
    // Outside the large layout the scale is the smaller of width / 260 and height / 227, so the
    // whole table fits: 130 / 260 and 113.5 / 227 both give 0.5. It is held between 0.38 and 1.25;
    // 50 / 260 = 0.19 is raised to 0.38, and an area of 0 gives 0.38 as well.
    const Case cases[] = {
        {260, 227, false, 1.0f},       {130, 227, false, 0.5f}, {260, 113.5f, false, 0.5f},
        {1000, 1000, false, 1.25f},    {50, 50, false, 0.38f},  {390, 340.5f, true, 1.0f},
        {173.3333f, 1000, true, 1.0f}, {0, 0, false, 0.38f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(previewTableScale(c.w, c.h, c.large), c.scale, 1e-4f) << c.w << "x" << c.h;
    }
}

TEST(PreviewZonesTest, PracticeSpotDealsTheWholeSpot) {
    const ReplayHandEntry e = practiceSpotEntry(18, Action::ThreeBet);
    EXPECT_EQ(e.scenarioId, 18);
    // The entry names a spot but no cards, which tells it apart from the replay of one particular
    // hand; the percentile is 0 because there is no hand to rate.
    EXPECT_TRUE(e.hand.empty());
    EXPECT_EQ(e.correctAction, Action::ThreeBet);
    EXPECT_EQ(e.percentile, 0.0f);
}

}  // namespace
}  // namespace rangedrill
