// Operations over the table list (build, add, remove, sync, replay, clear) and the grid
// geometry, over the members an application would pass in.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "persistence/history_file.h"
#include "persistence/user_data_store.h"
#include "support/table_records.h"
#include "training/table_grid.h"
#include "training_fixture.h"

namespace rangedrill {
namespace {

using fixture::makeRankTable;
using fixture::ManualClock;
using fixture::uniformRows;

// Drives the table list operations on the same records an application would own, then checks the
// grid geometry with plain function calls. A test sets the settings and the table count, makes a
// context over the fixture's members, builds the tables and only then adds, removes, syncs or
// replays. Results are read back from those shared members and from the tables themselves. Time
// moves only when a test advances the manual clock, and answers are counted rather than recorded.
// Changes that concern the application's windows pass through a helper that plays the caller's
// part.
class GridTest : public ::testing::Test, protected testing::TableRecords {
  protected:
    // The rank table has to exist before a test builds its first table, since the hands are graded
    // against it.
    GridTest() { rankTable = makeRankTable(uniformRows(300)); }

    // The callback ignores its arguments and only counts, which is enough to show that a table's
    // answers reach the caller.
    TableGridContext context() {
        return gridContext(
            [this](int, const std::string&, Action, Action, bool, float) { ++answerCalls; },
            clock.clock());
    }

    // Uses at(), so a wrong index throws and fails the test instead of reading past the list.
    TableSlot& table(std::size_t i) { return *tables.at(i); }

    // The caller's side of a grid change, as the application acts on it.
    GridChange note(GridChange change) {
        // Both flags are changed in one direction only. A test that wants to see whether a later
        // step raises the notice again must first reset it itself. The change is handed back so
        // that calls can be wrapped in an assertion or a loop condition; it is true when the
        // operation was carried out.
        if (change.multiTableNotice) multiTableNotice = true;
        if (change.replayStarted) reviewOpen = false;
        return change;
    }

    ManualClock clock;
    bool multiTableNotice = false;
    // Starts open, so that a replay that closes the review can be told from one that was ignored.
    bool reviewOpen = true;
    int answerCalls = 0;
};

// Every setting is moved to a value that can be recognised on the tables, and an answer on each
// table shows that the callback is connected: three tables, three calls.
TEST_F(GridTest, BuildTablesAppliesTheSettingsAndWiresEveryTable) {
    settings.decisionTimer = 20.0f;
    settings.sortCards = false;
    settings.manualAdvance = true;
    settings.hotkeys = {1, 2, 3, 4, 5, 6};
    tableCount = 3;
    auto grid = context();
    buildTables(grid);
    ASSERT_EQ(tables.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        TableSlot& t = table(i);
        EXPECT_EQ(t.index(), static_cast<int>(i));
        EXPECT_TRUE(t.isAwaiting());
        EXPECT_EQ(t.tableCount(), 3);
        // Six keys were set, but a table holds only the first five; the sixth belongs to the
        // window, not to a table.
        EXPECT_EQ(t.hotkeys(), (TableHotkeys{1, 2, 3, 4, 5}));
        EXPECT_EQ(t.decisionTimer(), 20.0f);
        EXPECT_FALSE(t.sortCards());
        EXPECT_TRUE(t.manualAdvance());
        ASSERT_TRUE(t.submitAnswer(Action::Fold));
    }
    EXPECT_EQ(answerCalls, 3);

    buildTables(grid);  // tables exist: nothing is built twice
    EXPECT_EQ(tables.size(), 3u);
}

TEST_F(GridTest, TablesBuiltInOneInstantDealIndependently) {
    // The clock stands still, so every table is seeded in the same instant, whether built at
    // start-up or added with the control or an add cell; still no two may deal the same hands.
    const auto sixAtOnce = [this](TableGridContext& grid) {
        // The count is changed after the context was made and still takes effect, because the
        // context refers to the fixture's members rather than to copies of them.
        tableCount = 6;
        buildTables(grid);
    };
    const auto oneThenControl = [this](TableGridContext& grid) {
        tableCount = 1;
        buildTables(grid);
        // Ends by itself: the control refuses a seventh table, and a refused change converts to
        // false.
        while (note(addTableFromControl(grid))) {
        }
    };
    const auto oneThenCells = [this](TableGridContext& grid) {
        tableCount = 1;
        buildTables(grid);
        while (tables.size() < 6) note(addTableFromCell(grid));
    };
    const std::pair<const char*, std::function<void(TableGridContext&)>> cases[] = {
        {"built together", sixAtOnce},
        {"added with the control", oneThenControl},
        {"added with add cells", oneThenCells}};
    for (const auto& [name, make] : cases) {
        // The list must be empty before each way of building, as buildTables does nothing when
        // tables exist.
        tables.clear();
        auto grid = context();
        make(grid);
        ASSERT_EQ(tables.size(), 6u) << name;
        std::vector<std::string> dealt;
        for (auto& t : tables) {
            // Each table is described by 21 hands, the one on it and 20 more. Two equal seeds
            // would give two equal texts, while a single hand that happens to match does not fail
            // the test.
            std::string hands = handToText(t->table().current().cards);
            for (int i = 0; i < 20; ++i) hands += " " + handToText(t->table().deal().cards);
            dealt.push_back(hands);
        }
        // Compares every pair once, 15 pairs for six tables, so a seed shared by tables that are
        // not neighbours is found too.
        for (std::size_t i = 0; i < dealt.size(); ++i) {
            for (std::size_t j = i + 1; j < dealt.size(); ++j) {
                EXPECT_NE(dealt[i], dealt[j])
                    << name << ": tables " << i + 1 << " and " << j + 1 << " deal the same hands";
            }
        }
    }
}

TEST_F(GridTest, GoingToTwoTablesSwitchesToTheMultiTableSettings) {
    auto grid = context();
    buildTables(grid);
    // The two defaults are asserted first: with manual advance already off or a timer already set,
    // the checks below would prove nothing.
    ASSERT_TRUE(settings.manualAdvance);
    ASSERT_EQ(settings.decisionTimer, 0.0f);

    ASSERT_TRUE(note(addTableFromControl(grid)));
    EXPECT_EQ(tableCount, 2);
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_FALSE(settings.manualAdvance);
    EXPECT_EQ(settings.decisionTimer, 30.0f);
    EXPECT_TRUE(multiTableNotice);
    // The change must reach the tables as well as the settings record, since each table works from
    // its own copy, and the older table needs it as much as the new one.
    for (auto& t : tables) {
        EXPECT_FALSE(t->manualAdvance());
        EXPECT_EQ(t->decisionTimer(), 30.0f);
        EXPECT_EQ(t->tableCount(), 2);
    }
    EXPECT_TRUE(table(1).isAwaiting());
    EXPECT_EQ(table(1).name(), "Table 2");
    ASSERT_TRUE(table(1).submitAnswer(Action::Fold));
    EXPECT_EQ(answerCalls, 1);
}

TEST_F(GridTest, TheTimerTurnedOnByASecondTableGivesTheWaitingHandItsFullTime) {
    auto grid = context();
    buildTables(grid);
    // Measured from the deal, 45 s is already past the 30 s limit, so the next update would fold
    // the hand. The countdown must start when the timer is turned on.
    clock.advanceMs(45000);  // the hand on table 1 has waited longer than the new timer allows
    ASSERT_TRUE(note(addTableFromControl(grid)));
    table(0).update(0.016f);
    EXPECT_TRUE(table(0).isAwaiting()) << "folded at once by a timer that was just turned on";
    EXPECT_EQ(answerCalls, 0);
    // One millisecond over the full 30 s, counted from the moment the second table was added.
    clock.advanceMs(30001);
    table(0).update(0.016f);
    EXPECT_EQ(table(0).state(), SlotState::Feedback);
    // A hand that runs out of time goes through the same callback as an answer given by the
    // player.
    EXPECT_EQ(answerCalls, 1);
}

// Only the pop-up is suppressed; the timer is still set to 30 s.
TEST_F(GridTest, TheNoticeStaysClosedWhenTheUserTurnedItOff) {
    settings.showMultiTableNotice = false;
    auto grid = context();
    buildTables(grid);
    note(addTableFromControl(grid));
    EXPECT_FALSE(multiTableNotice);
    EXPECT_EQ(settings.decisionTimer, 30.0f);
}

TEST_F(GridTest, AThirdTableTurnsManualAdvanceOffAndCopiesTheFirstTable) {
    auto grid = context();
    buildTables(grid);
    note(addTableFromControl(grid));
    // The user changes things on two tables before adding a third.
    settings.manualAdvance = true;
    // The settings record and the first table hold separate copies, so both are changed, as the
    // settings window would do. Table 2 is left alone: the new table must copy the first one, not
    // the one added last.
    settings.decisionTimer = 15.0f;
    table(0).setManualAdvance(true);
    table(0).setDecisionTimer(15.0f);
    table(0).setSortCards(false);
    table(0).table().setStackDepth(StackDepth::Ante);
    table(0).table().toggleScenario(47);
    table(0).table().toggleScenario(50);
    // The step to two tables raised the notice. It is lowered here so that the check below speaks
    // for the third table alone.
    multiTableNotice = false;

    ASSERT_TRUE(note(addTableFromControl(grid)));
    EXPECT_EQ(tableCount, 3);
    ASSERT_EQ(tables.size(), 3u);
    EXPECT_FALSE(settings.manualAdvance);
    EXPECT_EQ(settings.decisionTimer, 15.0f);  // only the step to two tables sets the timer
    EXPECT_FALSE(multiTableNotice);
    EXPECT_FALSE(table(0).manualAdvance());
    EXPECT_FALSE(table(1).manualAdvance());

    TableSlot& third = table(2);
    EXPECT_EQ(third.table().gameMode(), GameMode::SixMax);
    EXPECT_EQ(third.table().stackDepth(), StackDepth::Ante);
    EXPECT_EQ(third.table().selectedScenarios(), (std::set<int>{47, 50}));
    EXPECT_EQ(third.decisionTimer(), 15.0f);
    EXPECT_FALSE(third.sortCards());
    EXPECT_FALSE(third.manualAdvance());  // copied after table 1 was switched off
    EXPECT_TRUE(third.isAwaiting());
    // The first hand must be dealt after the selection was copied. Dealt before, it could come
    // from a spot outside the two selected.
    const int id = third.table().current().scenarioId;
    EXPECT_TRUE(id == 47 || id == 50) << id;
    for (auto& t : tables) EXPECT_EQ(t->tableCount(), 3);
}

TEST_F(GridTest, TablesAddedLaterTakeTheUsersHotkeys) {
    // Rebound keys (from the file or the settings window) are what every table's legend names,
    // also on a table that joins after start-up, by the control or by an add cell, after a
    // table was removed.
    settings.hotkeys = {552, 551, 563, 569, 536, 565};  // Fold G, Call F, Next 0
    const TableHotkeys rebound{552, 551, 563, 569, 536};
    auto grid = context();
    buildTables(grid);
    ASSERT_TRUE(note(addTableFromControl(grid)));
    ASSERT_TRUE(note(addTableFromControl(grid)));
    ASSERT_TRUE(note(addTableFromCell(grid)));
    // The count goes 1, 2, 3, 4, back to 3 and to 4 again, so the last table takes the place of a
    // removed one and must still get the rebound keys.
    ASSERT_TRUE(removeTable(grid));
    ASSERT_TRUE(note(addTableFromControl(grid)));
    ASSERT_EQ(tables.size(), 4u);
    for (auto& t : tables) EXPECT_EQ(t->hotkeys(), rebound) << t->name();
}

TEST_F(GridTest, TheControlStopsAtSixTablesAndOne) {
    auto grid = context();
    buildTables(grid);
    EXPECT_FALSE(removeTable(grid));
    EXPECT_EQ(tables.size(), 1u);
    // One table plus five makes six, the upper limit. Both ways of adding must then refuse and
    // leave the count and the list in step.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(note(addTableFromControl(grid)));
    EXPECT_FALSE(note(addTableFromControl(grid)));
    EXPECT_FALSE(note(addTableFromCell(grid)));
    EXPECT_EQ(tableCount, 6);
    EXPECT_EQ(tables.size(), 6u);
}

// Unlike the control, the cell leaves manual advance, the timer and the notice alone, even with
// four tables. It still copies the first table.
TEST_F(GridTest, TheAddCellAddsATableWithoutChangingSettings) {
    tableCount = 3;
    settings.manualAdvance = true;
    settings.decisionTimer = 0.0f;
    auto grid = context();
    buildTables(grid);
    // Differs from the 0 in the settings on purpose: the 20 s found on the fourth table can only
    // have come from table 1.
    table(0).setDecisionTimer(20.0f);
    table(0).table().setGameMode(GameMode::HeadsUp);
    table(0).table().selectNone();

    ASSERT_TRUE(note(addTableFromCell(grid)));
    EXPECT_EQ(tableCount, 4);
    ASSERT_EQ(tables.size(), 4u);
    EXPECT_TRUE(settings.manualAdvance);
    EXPECT_EQ(settings.decisionTimer, 0.0f);
    EXPECT_FALSE(multiTableNotice);
    EXPECT_TRUE(table(1).manualAdvance());
    EXPECT_EQ(table(1).decisionTimer(), 0.0f);

    TableSlot& fourth = table(3);
    EXPECT_EQ(fourth.index(), 3);
    EXPECT_EQ(fourth.decisionTimer(), 20.0f);
    EXPECT_EQ(fourth.table().gameMode(), GameMode::HeadsUp);
    EXPECT_TRUE(fourth.table().noneSelected());
    // With nothing selected a table still deals, but only within its game mode, so the copied mode
    // decides which spots are possible.
    EXPECT_TRUE(isHeadsUp(fourth.table().current().scenarioId));
    for (auto& t : tables) EXPECT_EQ(t->tableCount(), 4);
}

TEST_F(GridTest, RemovingATableReDealsTheOthersWithoutCountingTheirHands) {
    tableCount = 3;
    auto grid = context();
    buildTables(grid);
    // Lets the waiting hands age, so that an elapsed time of 0 afterwards can only mean a new
    // deal.
    clock.advanceMs(4000);
    ASSERT_TRUE(removeTable(grid));
    EXPECT_EQ(tableCount, 2);
    ASSERT_EQ(tables.size(), 2u);
    for (auto& t : tables) {
        EXPECT_EQ(t->tableCount(), 2);
        EXPECT_TRUE(t->isAwaiting());
        EXPECT_FLOAT_EQ(t->table().elapsedMs(), 0.0f);  // a new hand
    }
    // The hands that were replaced had no answer, so they must show up neither in the statistics
    // nor at the callback.
    EXPECT_EQ(stats.sessionHands(), 0u);
    EXPECT_EQ(answerCalls, 0);
}

TEST_F(GridTest, AFilterChangeOnTableTwoOfThreeReachesTheOthers) {
    tableCount = 3;
    auto grid = context();
    buildTables(grid);
    clock.advanceMs(2000);
    // What the filter pop-up of table 2 does: change its selection, deal, notify.
    table(1).table().selectOnly(12);
    table(1).table().toggleScenario(13);
    table(1).dealNext();
    // The hand and its age, 500 ms at the time of the notice, are kept to show that the table that
    // started the change is not dealt a second hand.
    const Hand ownHand = table(1).table().current().cards;
    clock.advanceMs(500);
    table(1).notifySelectionChanged();

    // The other tables are dealt again at once, because the hand they showed may belong to a spot
    // that is no longer selected.
    for (std::size_t i : {0u, 2u}) {
        EXPECT_EQ(table(i).table().selectedScenarios(), (std::set<int>{12, 13})) << i;
        EXPECT_FALSE(table(i).table().noneSelected());
        EXPECT_FLOAT_EQ(table(i).table().elapsedMs(), 0.0f) << i;
        const int id = table(i).table().current().scenarioId;
        EXPECT_TRUE(id == 12 || id == 13) << id;
    }
    EXPECT_EQ(table(1).table().current().cards, ownHand);
    EXPECT_FLOAT_EQ(table(1).table().elapsedMs(), 500.0f);  // not re-dealt

    // "Clear" travels as the none-selected flag.
    table(2).table().selectNone();
    // An empty selection alone could also mean that no filter is set, so the flag has to be copied
    // along with the set.
    table(2).notifySelectionChanged();
    EXPECT_TRUE(table(0).table().noneSelected());
    EXPECT_TRUE(table(1).table().selectedScenarios().empty());

    // With three tables, 3 is one past the end. Both calls must return without touching the list.
    syncSelection(tables, 3);  // no such table
    syncSelection(tables, -1);
}

// Each hand is six cards of two characters, and the five texts differ, so a table's place in the
// list can be read from the hand on it.
std::vector<ReplayHandEntry> fiveAnteHands() {
    return {
        {47, "AsKhQdJcTs9h", Action::Raise, 10.0f},   {52, "9c8c7d6d5h4h", Action::Call, 12.0f},
        {53, "KsKhQsQh2c3d", Action::Fold, 40.0f},    {54, "AhAdAcKsQhJd", Action::Raise, 8.0f},
        {55, "TsTh9s9h8c7d", Action::ThreeBet, 3.0f},
    };
}

TEST_F(GridTest, ReplayingFiveHandsOnThreeTablesCyclesEachTableIndependently) {
    tableCount = 3;
    auto grid = context();
    buildTables(grid);
    // Sorting would change the order of the cards, and the text of the hand would no longer match
    // the entry it came from.
    for (auto& t : tables) t->setSortCards(false);
    const auto entries = fiveAnteHands();
    // The mode passed in is deliberately wrong for these hands: the spot of the first entry
    // decides, so the session must end up six-max with antes.
    note(replayOnAllTables(grid, entries, TrainingMode::HeadsUp));

    EXPECT_EQ(session.gameMode, GameMode::SixMax);
    EXPECT_EQ(session.stackDepth, StackDepth::Ante);  // the first hand's spot is an ante spot
    EXPECT_FALSE(reviewOpen);
    for (auto& t : tables) {
        EXPECT_EQ(t->table().stackDepth(), StackDepth::Ante);
        EXPECT_EQ(t->table().replayQueue().size(), 5u);
        EXPECT_TRUE(t->isAwaiting());
        EXPECT_TRUE(t->table().replaying());
        EXPECT_EQ(handToText(t->table().current().cards), entries[0].hand);
    }
    // Table 1 moves on through the list; tables 2 and 3 keep their own place.
    for (std::size_t k = 1; k <= 5; ++k) {
        // After the fifth hand the list starts over: k = 5 expects entry 5 % 5 = 0. The other
        // tables must not move meanwhile, so each needs its own position in the queue.
        table(0).submitAnswer(Action::Fold);
        table(0).dealNext();
        EXPECT_EQ(handToText(table(0).table().current().cards), entries[k % 5].hand) << k;
    }
    table(2).submitAnswer(Action::Fold);
    table(2).dealNext();
    EXPECT_EQ(handToText(table(2).table().current().cards), entries[1].hand);
    EXPECT_EQ(handToText(table(1).table().current().cards), entries[0].hand);
    EXPECT_EQ(stats.sessionHands(), 0u);
    // Five answers on table 1 and one on table 3. Replayed hands reach the callback but are kept
    // out of the session's hand count.
    EXPECT_EQ(answerCalls, 6);
}

TEST_F(GridTest, AHeadsUpReplaySwitchesToHeadsUpAndTheFirstDepth) {
    session.gameMode = GameMode::SixMax;
    session.stackDepth = StackDepth::Short50;
    auto grid = context();
    buildTables(grid);
    // Session and table both start at the short depth, so the checks below show that the replay
    // changes both and leaves neither behind.
    table(0).setStackDepth(StackDepth::Short50);
    note(replayOnAllTables(grid, {{26, "AsKhQdJcTs9h", Action::Call, 30.0f}},
                           TrainingMode::SixMax100));
    EXPECT_EQ(session.gameMode, GameMode::HeadsUp);
    EXPECT_EQ(session.stackDepth, StackDepth::Deep100);
    EXPECT_EQ(table(0).table().gameMode(), GameMode::HeadsUp);
    EXPECT_EQ(table(0).table().stackDepth(), StackDepth::Deep100);
    EXPECT_EQ(table(0).table().current().scenarioId, 26);

    // Once the replay ends the table deals its heads-up rotation, not any spot at random.
    clearReplayQueues(tables);
    // Thirty deals make it very unlikely that a table drawing from all spots would pass by chance.
    for (int i = 0; i < 30; ++i) {
        table(0).dealNext();
        const int id = table(0).table().current().scenarioId;
        EXPECT_TRUE(id == 25 || id == 26) << id;
    }
}

// An entry with an empty hand text is a request to drill a spot: it selects the scenario and deals
// fresh hands instead of filling a queue.
TEST_F(GridTest, AOneEntryRequestWithoutAHandDrillsThatSpot) {
    tableCount = 2;
    auto grid = context();
    buildTables(grid);
    // An older replay is put on table 2 first, to show that the drill empties the queue and does
    // not wait behind it.
    table(1).table().setReplayQueue(fiveAnteHands());
    note(replayOnAllTables(grid, {{12, "", Action::Fold, 0.0f}}, TrainingMode::SixMax100));
    EXPECT_EQ(session.stackDepth, StackDepth::Deep100);
    EXPECT_FALSE(reviewOpen);
    for (auto& t : tables) {
        EXPECT_TRUE(t->table().replayQueue().empty());
        EXPECT_EQ(t->table().selectedScenarios(), (std::set<int>{12}));
        EXPECT_EQ(t->table().current().scenarioId, 12);
        EXPECT_FALSE(t->table().replaying());
        EXPECT_TRUE(t->isAwaiting());
    }
}

TEST_F(GridTest, AReplayListFromADamagedHistoryCannotBreakTheTables) {
    tableCount = 2;
    auto grid = context();
    buildTables(grid);
    // Remembered to show that a refused request leaves the hand on the table, not just the mode.
    const Hand before = table(0).table().current().cards;

    // Nothing dealable: nothing changes.
    const std::vector<ReplayHandEntry> allBad{{99, "AsKhQdJcTs9h", Action::Fold, 1.0f},
                                              {7, "AsKhQdJc", Action::Fold, 1.0f},
                                              {7, "AsKhQdJcTsZh", Action::Fold, 1.0f}};
    note(replayOnAllTables(grid, allBad, TrainingMode::SixMax100));
    note(replayOnAllTables(grid, {{-5, "", Action::Fold, 0.0f}},
                           TrainingMode::SixMax100));  // a drill of no scenario
    EXPECT_TRUE(reviewOpen);
    EXPECT_EQ(table(0).table().current().cards, before);
    EXPECT_TRUE(table(0).table().replayQueue().empty());

    // Bad entries in between are skipped; the first dealable one sets the mode.
    std::vector<ReplayHandEntry> mixed = allBad;
    // The good entry stands after three bad ones, and 68 is dropped although its hand text is
    // sound. One entry is left, so the mode comes from spot 26 and not from the first element of
    // the list.
    mixed.push_back({26, "AsKhQdJcTs9h", Action::Call, 30.0f});
    mixed.push_back({68, "AsKhQdJcTs9h", Action::Call, 30.0f});
    note(replayOnAllTables(grid, mixed, TrainingMode::SixMax100));
    EXPECT_EQ(session.gameMode, GameMode::HeadsUp);
    for (auto& t : tables) {
        EXPECT_EQ(t->table().replayQueue().size(), 1u);
        // A queue of one hand repeats that hand on every deal instead of running out.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(t->table().current().scenarioId, 26);
            t->submitAnswer(Action::Fold);
            t->dealNext();
        }
    }

    // Nothing to replay at all, or no tables: ignored.
    note(replayOnAllTables(grid, {}, TrainingMode::SixMax100));
    // The context refers to this same list, so the next call finds it empty and must not reach for
    // a first table.
    tables.clear();
    note(replayOnAllTables(grid, fiveAnteHands(), TrainingMode::SixMax100));
    EXPECT_TRUE(tables.empty());
}

TEST_F(GridTest, ReplaysFromRandomlyDamagedHistoryFilesNeverStopTheTables) {
    // Mistake records whose hand bytes and scenario ids are garbled at random go through the
    // history file decoder and the review's "TRAIN" request onto two tables. Fixed seed.
    tableCount = 2;
    auto grid = context();
    buildTables(grid);
    UserDataStore store;
    HandHistoryStore history(store);
    history.drillMistakesOnly = true;
    // The callback holds the context by reference. That is sound because the context is declared
    // before the history store and so outlives it.
    history.onReplay = [&grid](const std::vector<ReplayHandEntry>& entries, TrainingMode mode) {
        replayOnAllTables(grid, entries, mode);
    };
    std::mt19937 rng(2024);
    const std::string good = "AsKhQdJcTs9h";
    int replayedHands = 0;
    for (int round = 0; round < 300; ++round) {
        std::deque<HandRecord> records;
        for (int i = 0; i < 5; ++i) {
            HandRecord r;
            // The remainder is 0 to 71; taking 2 off gives ids below and above the valid range as
            // well as inside it.
            r.scenarioId = static_cast<int32_t>(rng() % 72) - 2;  // -2..69
            std::copy(good.begin(), good.end(), r.handText);
            const int damage = static_cast<int>(rng() % 4);  // bytes to garble, 0 = intact
            // The same byte may be hit twice, and any byte value may be written, so the text can
            // hold unprintable characters and zeros.
            for (int d = 0; d < damage; ++d) r.handText[rng() % 12] = static_cast<char>(rng());
            r.correctAction = static_cast<std::uint8_t>(rng() % 6);
            r.percentile = static_cast<float>(rng() % 100);
            records.push_back(r);
        }
        // The damage is in the content, not in the file's layout, so the decoder must accept every
        // list and pass the bad records on.
        const std::optional<std::deque<HandRecord>> decoded = decodeHistory(encodeHistory(records));
        ASSERT_TRUE(decoded.has_value());
        history.records = *decoded;
        // The replay takes its hands from the filtered view, so the view must be rebuilt after the
        // records are replaced and before the replay starts.
        history.refilter();
        history.startReplay();
        for (auto& t : tables) {
            // Six hands are more than the five records of a round, so even a queue without a
            // single bad record wraps around.
            for (int k = 0; k < 6; ++k) {
                const DealtHand& hand = t->table().current();
                ASSERT_TRUE(isValidScenarioId(hand.scenarioId)) << "round " << round;
                // A round with no usable record leaves the tables as they were. The card check is
                // therefore tied to replayed hands, while the scenario id must be valid either
                // way.
                if (t->table().replaying()) {
                    ++replayedHands;
                    for (const Card& card : hand.cards) {
                        ASSERT_GE(card.rank, minRank) << "round " << round;
                        ASSERT_LE(card.rank, maxRank) << "round " << round;
                    }
                }
                t->submitAnswer(Action::Fold);
                t->dealNext();
            }
        }
    }
    // At most 300 rounds x 2 tables x 6 hands = 3600 can be counted. The lower bound keeps the
    // test from passing because everything was rejected.
    EXPECT_GT(replayedHands, 1000);  // intact records were replayed
}

TEST_F(GridTest, ClearingReplayQueuesKeepsTheHandsOnTheTables) {
    tableCount = 2;
    auto grid = context();
    buildTables(grid);
    note(replayOnAllTables(grid, fiveAnteHands(), TrainingMode::SixMax100));
    const Hand onTable = table(1).table().current().cards;
    clearReplayQueues(tables);
    for (auto& t : tables) EXPECT_TRUE(t->table().replayQueue().empty());
    EXPECT_EQ(table(1).table().current().cards, onTable);
    // The replay mark belongs to the hand on the table, not to the queue, so it lasts until the
    // next deal. Otherwise the answer to this hand would be treated as one to an ordinary hand.
    EXPECT_TRUE(table(1).table().replaying());
    table(1).submitAnswer(Action::Fold);
    table(1).dealNext();
    EXPECT_FALSE(table(1).table().replaying());
}

// ---- Geometry -------------------------------------------------------------------------------

struct GeometryCase {
    // The first line and the table count are the input; the rest is the expected result, in
    // pixels.
    float width, height;
    int tables;
    int columns, rows, cells;
    float cellWidth, cellHeight, x, y;
};

// The grid leaves 4 pixels at the left, right and bottom and 46 at the top: 1920 - 8 = 1912 by
// 1080 - 50 = 1030. The gaps come off before dividing, so three columns are (1912 - 2 x 4) / 3 =
// 1904 / 3 wide. Three tables get four cells and five get six, which leaves one cell over.
TEST(GridGeometry, ShapesAndCellSizes) {
    const GeometryCase cases[] = {
        {1920, 1080, 1, 1, 1, 1, 1912, 1030, 4, 46},
        {1920, 1080, 2, 2, 1, 2, 954, 1030, 4, 46},
        {1920, 1080, 3, 2, 2, 4, 954, 513, 4, 46},
        {1920, 1080, 4, 2, 2, 4, 954, 513, 4, 46},  // (1912 - 4) / 2 by (1030 - 4) / 2
        {1920, 1080, 5, 3, 2, 6, 1904.0f / 3.0f, 513, 4, 46},
        {1920, 1080, 6, 3, 2, 6, 1904.0f / 3.0f, 513, 4, 46},
        {1280, 720, 4, 2, 2, 4, 634, 333, 4, 46},
        {1920, 1080, 0, 1, 1, 1, 1912, 1030, 4, 46},  // counts outside 1..6 are clamped
        {1920, 1080, 9, 3, 2, 6, 1904.0f / 3.0f, 513, 4, 46},
    };
    for (const GeometryCase& c : cases) {
        const GridGeometry g = gridGeometry(c.width, c.height, c.tables);
        const std::string what = std::to_string(int(c.width)) + "x" +
                                 std::to_string(int(c.height)) + " with " +
                                 std::to_string(c.tables) + " tables";
        EXPECT_EQ(g.shape.columns, c.columns) << what;
        EXPECT_EQ(g.shape.rows, c.rows) << what;
        EXPECT_EQ(g.shape.cells, c.cells) << what;
        EXPECT_FLOAT_EQ(g.cellWidth, c.cellWidth) << what;
        EXPECT_FLOAT_EQ(g.cellHeight, c.cellHeight) << what;
        EXPECT_FLOAT_EQ(g.x, c.x) << what;
        EXPECT_FLOAT_EQ(g.y, c.y) << what;
        EXPECT_FLOAT_EQ(g.gridWidth, c.width - 8) << what;
        EXPECT_FLOAT_EQ(g.gridHeight, c.height - 50) << what;
    }
}

// Cell positions are relative to the grid, not to the window. Cell 3 of a 2 by 2 grid is in column
// 1 and row 1, so it lies at 954 + 4 = 958 and 513 + 4 = 517, without the grid's own offset of 4
// and 46.
TEST(GridGeometry, CellsRunRowByRowWithFourPixelGaps) {
    const GridGeometry g = gridGeometry(1920, 1080, 4);
    const CellRect last = cellRect(g, 3);
    EXPECT_FLOAT_EQ(last.x, 958.0f);
    EXPECT_FLOAT_EQ(last.y, 517.0f);
    EXPECT_FLOAT_EQ(last.width, 954.0f);
    EXPECT_FLOAT_EQ(last.height, 513.0f);
    // With three columns, index 4 is column 4 % 3 = 1 and row 4 / 3 = 1, so x is one cell width
    // plus one gap.
    const CellRect second = cellRect(gridGeometry(1920, 1080, 6), 4);
    EXPECT_FLOAT_EQ(second.x, 1904.0f / 3.0f + 4.0f);
    EXPECT_FLOAT_EQ(second.y, 517.0f);
}

}  // namespace
}  // namespace rangedrill
