// What the history lists and the scenario filter show and do: the rows of the history window over
// several tables, the row text, the filter's lists per mode and depth, the score bands, and the
// filter clicks on a table of three.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/table_records.h"
#include "training/recent_hands.h"
#include "training/scenario_filter.h"
#include "training_fixture.h"

namespace rangedrill {
namespace {

using fixture::makeRankTable;
using fixture::ManualClock;
using fixture::uniformRows;

// Half of the tests here build several table slots and check what the history and the filter make
// of them together; the others call the formatting, list and score functions directly, with no
// table at all. For the table tests, build() has to come first, and answer() then fills the recent
// hands that collectRecentHands() gathers. Filter clicks go to one table, and the tests read the
// outcome from all of them, since a selection is carried over to the others. The manual clock
// makes a new deal visible as an elapsed time of zero.
class TablesTest : public ::testing::Test, protected testing::TableRecords {
  protected:
    TablesTest() { rankTable = makeRankTable(uniformRows(300)); }

    void build(int count) {
        tableCount = count;
        TableGridContext grid = gridContext({}, clock.clock());
        buildTables(grid);
    }

    // Answers `n` hands on table t, dealing after each.
    void answer(std::size_t t, int n) {
        // Answering and dealing alternate because a slot takes one answer per hand; without the
        // deal the second answer would be refused. The table is left waiting with a hand that is
        // not part of its history.
        for (int i = 0; i < n; ++i) {
            tables[t]->submitAnswer(Action::Fold);
            tables[t]->dealNext();
        }
    }

    ManualClock clock;
};

TEST_F(TablesTest, TheHistoryWindowListsFiftyOfThreeTimesTwentyHandsInTableOrder) {
    build(3);
    // Each table keeps its newest 20 of the 23 hands, so 60 are available and the list cuts them
    // to 50; `total` still reports the number before the cut.
    for (std::size_t t = 0; t < 3; ++t) answer(t, 23);  // the oldest three fall out of each
    RecentHandList list;
    collectRecentHands(tables, list);
    EXPECT_EQ(list.total, 60u);
    ASSERT_EQ(list.shown, 50u);
    for (std::size_t r = 0; r < list.shown; ++r) {
        // The rows run through one table after another: row 19 is the oldest kept hand of table 0,
        // row 20 the newest of table 1, and row 49 gives table 49 / 20 = 2 and index 49 % 20 = 9.
        const int table = static_cast<int>(r / 20);
        EXPECT_EQ(list.rows[r].table, table) << r;
        EXPECT_EQ(list.rows[r].index, r % 20) << r;  // newest first within a table
    }
    // The last row is table 3's tenth newest hand.
    EXPECT_EQ(list.rows[49].table, 2);
    EXPECT_EQ(list.rows[49].index, 9u);
}

TEST_F(TablesTest, TablesWithoutHandsAddNoRowsAndTheListIsRebuiltEachTime) {
    build(3);
    RecentHandList list;
    collectRecentHands(tables, list);
    EXPECT_EQ(list.total, 0u);
    EXPECT_EQ(list.shown, 0u);
    answer(1, 2);
    // An empty entry among the tables must be passed over, not dereferenced. The rows still carry
    // the real position, 1, of the only table with hands.
    tables.push_back(nullptr);
    collectRecentHands(tables, list);
    ASSERT_EQ(list.shown, 2u);
    EXPECT_EQ(list.total, 2u);
    EXPECT_EQ(list.rows[0].table, 1);
    EXPECT_EQ(list.rows[1].index, 1u);
}

TEST(RecentHandText, PercentileThreeAcesAndFold) {
    HandClassEntry entry;
    entry.percentile = 41.5f;
    DealtHand hand;
    hand.scenario = &scenario(7);
    // The hand points at the entry, so changing the percentile further down shows in the text
    // without setting the pointer again.
    hand.entry = &entry;
    char text[64];
    formatRecentHandText(text, sizeof text, hand);
    // The percentile is rounded to a whole number: 41.5 becomes 42, and 0.4 below becomes 0.
    EXPECT_STREQ(text, "BB vs UTG 42%");
    entry.percentile = 0.4f;
    hand.isAAA = true;
    hand.scenario = &scenario(0);
    formatRecentHandText(text, sizeof text, hand);
    EXPECT_STREQ(text, "UTG 0% AAA");
    // Without an entry there is no percentile to print and the text says "fold". The three-aces
    // flag is still set from the step before, yet no "AAA" appears, so the missing entry takes
    // precedence.
    hand.entry = nullptr;
    hand.scenario = &scenario(36);
    formatRecentHandText(text, sizeof text, hand);
    EXPECT_STREQ(text, "BB vs SB fold");
    // Six bytes hold five characters and the terminator, so the text is cut to "BB vs" and still
    // ends properly.
    char small[6];
    formatRecentHandText(small, sizeof small, hand);
    EXPECT_STREQ(small, "BB vs");
}

TEST(FilterLists, EachModeAndDepthListsItsSpotsInOrder) {
    const struct {
        GameMode mode;
        StackDepth depth;
        const char* heading;
        std::vector<int> rfi;
        // The order is part of the expectation and does not follow the ids: at 100bb, 67 stands
        // between 10 and 11. Sorting the lists would fail the test.
        std::vector<int> facing;
    } cases[] = {
        {GameMode::SixMax,
         StackDepth::Deep100,
         "100bb",
         {0, 1, 2, 3, 4},
         {7, 8, 9, 10, 67, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
        {GameMode::SixMax,
         StackDepth::Short50,
         "50bb",
         {27, 28, 29, 30, 31},
         {32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46}},
        {GameMode::SixMax,
         StackDepth::Ante,
         "100bb A",
         {47, 48, 49, 50},
         {56, 60, 63, 65, 55, 59, 62, 64, 54, 58, 61, 53, 57, 52}},
        {GameMode::HeadsUp, StackDepth::Deep100, "5%% 0.5bb cap", {}, {25, 26}},
        {GameMode::HeadsUp, StackDepth::Ante, "5%% 0.5bb cap", {}, {25, 26}},
    };
    for (const auto& c : cases) {
        const ScenarioFilterLists& lists = scenarioFilterLists(c.mode, c.depth);
        // The comparison is by character, so the heads-up heading really contains two percent
        // signs; a printf-style format turns them into one. Both heads-up cases expect the same
        // heading and lists, as the depth makes no difference there.
        EXPECT_STREQ(lists.heading, c.heading);
        EXPECT_EQ(lists.headsUp, c.mode == GameMode::HeadsUp);
        const std::vector<int> rfi(lists.raiseFirstIn.view().begin(),
                                   lists.raiseFirstIn.view().end());
        const std::vector<int> facing(lists.facingOpen.view().begin(),
                                      lists.facingOpen.view().end());
        EXPECT_EQ(rfi, c.rfi) << c.heading;
        EXPECT_EQ(facing, c.facing) << c.heading;
    }
    // 50bb: every "Call / 3-Bet" spot in rotation at that depth, whatever the catalogue holds.
    const ScenarioIdList& short50 =
        scenarioFilterLists(GameMode::SixMax, StackDepth::Short50).facingOpen;
    // Built from the catalogue instead of written out, so a new 50bb spot that enters the rotation
    // has to appear in the filter list too, and in catalogue order.
    std::vector<int> expected;
    for (const ScenarioDef& s : scenarioCatalogue) {
        if (s.inRotation && s.stackDepth == StackDepth::Short50 &&
            s.type == ScenarioType::CallThreeBet) {
            expected.push_back(static_cast<int>(s.id));
        }
    }
    EXPECT_EQ(std::vector<int>(short50.view().begin(), short50.view().end()), expected);
}

TEST(FilterScore, BandsAtSeventyAndFiftyPercent) {
    const struct {
        // No hands at all counts as Poor, so the ratio must not be taken before the zero is
        // handled. Both limits are inclusive: 7 of 10 is Good and 1 of 2 is Fair. The largest
        // counts guard against 32-bit arithmetic: 4294967295 x 100 would wrap to 4294967196, and
        // dividing that by the hands would give 0, turning a perfect score into Poor.
        std::uint32_t correct, hands;
        ScoreBand band;
    } cases[] = {
        {0, 0, ScoreBand::Poor},   {7, 10, ScoreBand::Good},
        {10, 10, ScoreBand::Good}, {69, 100, ScoreBand::Fair},
        {1, 2, ScoreBand::Fair},   {49, 100, ScoreBand::Poor},
        {0, 5, ScoreBand::Poor},   {4294967295u, 4294967295u, ScoreBand::Good},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(scoreBand(c.correct, c.hands), c.band) << c.correct << "/" << c.hands;
    }
}

TEST_F(TablesTest, FilterClicksOnTableTwoDealItAndCarryTheSelectionToTheOthers) {
    build(3);
    // Gives each waiting hand an age of one second, so the zero checked after the click proves a
    // new deal.
    clock.advanceMs(1000);
    TableSlot& two = *tables[1];
    // While everything is dealt, a click narrows the selection to that scenario instead of
    // switching it off.
    filterClickScenario(two, 12);  // all dealt: only this one
    EXPECT_EQ(two.table().selectedScenarios(), (std::set<int>{12}));
    EXPECT_TRUE(hasIndividualSelection(two.table()));
    for (auto& t : tables) {
        EXPECT_EQ(t->table().current().scenarioId, 12);
        EXPECT_FLOAT_EQ(t->table().elapsedMs(), 0.0f);  // each dealt a new hand
    }
    // With an individual selection in place, 13 is added to give {12, 13}, then the click on 12
    // removes it and leaves {13}.
    filterClickScenario(two, 13);  // now a toggle
    filterClickScenario(two, 12);
    for (auto& t : tables) EXPECT_EQ(t->table().selectedScenarios(), (std::set<int>{13}));

    filterSelectNone(two);
    for (auto& t : tables) {
        EXPECT_TRUE(t->table().noneSelected());
        EXPECT_FALSE(t->table().isSelected(13));
        // A cleared filter is a state of its own: nothing is selected, and it does not count as an
        // individual selection either.
        EXPECT_FALSE(hasIndividualSelection(t->table()));
    }
    // From the cleared state a click adds the scenario, which ends the "none" state on the other
    // tables as well.
    filterClickScenario(two, 9);  // after "Clear" a box toggles in
    EXPECT_EQ(tables[0]->table().selectedScenarios(), (std::set<int>{9}));
    EXPECT_FALSE(tables[2]->table().noneSelected());

    filterSelectAll(two);
    for (auto& t : tables) {
        EXPECT_TRUE(t->table().inNormalRotation());
        // In the normal rotation each of these ids reports as selected, including 67, which was
        // never clicked.
        EXPECT_TRUE(t->table().isSelected(9) && t->table().isSelected(67));
    }
}

}  // namespace
}  // namespace rangedrill
