// The views' request queue and what applying it does to the application's members: window flags
// in request order, mode and depth on every table, replays with their own hands, the saves and
// the statistics reset on real files, table changes; nothing happens before the queue is applied.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "persistence/user_data.h"
#include "persistence/user_data_store.h"
#include "support/table_records.h"
#include "ui/hand_lookup_window.h"
#include "ui/view_requests.h"
#include "unit/persistence/temp_folder.h"
#include "unit/training/training_fixture.h"

namespace rangedrill {
namespace {

// Queues requests the way a view does, applies them in one go and checks what changed in the
// tables, the session, the window flags and the data files. A test calls methods on requests,
// which leaves the application's state alone, and then apply(), which hands the queue and the
// fixture's members to applyViewRequests. Tests that work on tables call buildTables first,
// because the requests act on the shared tables and tableCount. The constructor points the store
// at a temporary folder, which has to happen before anything is saved.
class RequestFixture : public ::testing::Test, protected testing::TableRecords {
  protected:
    RequestFixture() {
        rankTable = fixture::makeRankTable(fixture::uniformRows(300));
        store.setDataFolder(folder.path());
    }

    void buildTables(int n) {
        tableCount = n;
        TableGridContext grid = context();
        // The qualified name is needed: inside the class the member buildTables(int) hides the
        // free function, so a plain call with the grid would not compile.
        rangedrill::buildTables(grid);
    }

    TableGridContext context() {
        return gridContext({}, [] { return std::int64_t{0}; });
    }

    void apply() {
        TableGridContext grid = context();
        RequestTargets targets{.grid = grid,
                               .windows = windows,
                               .store = store,
                               .history = history,
                               .analytics = &analytics,
                               .lookup = &lookup,
                               .saved = {},
                               .multiTableNotice = &notice};
        applyViewRequests(requests, targets);
    }

    rangedrill::testing::TempFolder folder;
    UserDataStore store;
    // Members are built in the order they are declared. history takes store, and the analytics
    // callback reaches history through this, so store has to stay above history.
    HandHistoryStore history{store};
    AnalyticsView analytics{0, false, [this] { history.clearHistory(); }};
    bool notice = false;
    WindowOpenFlags windows;
    ViewRequests requests;
    HandLookupView lookup;
};

// The feedback's link: the table's hand goes into the lookup's field, its lookup is asked for
// and the window opens; a table that is not there changes nothing.
TEST_F(RequestFixture, LookUpHandPutsTheTablesHandIntoTheLookup) {
    buildTables(2);
    const Hand cards = tables[1]->table().current().cards;
    // Index 7 lies past the two tables built above, so the window must stay closed and no lookup
    // may be pending. The request for table 1 then starts from that same untouched state.
    requests.lookUpHand(7);
    apply();
    EXPECT_FALSE(windows.isOpen(WindowId::HandLookup));
    EXPECT_FALSE(lookup.runPending);
    requests.lookUpHand(1);
    EXPECT_FALSE(windows.isOpen(WindowId::HandLookup)) << "nothing before the queue is applied";
    apply();
    EXPECT_TRUE(windows.isOpen(WindowId::HandLookup));
    EXPECT_TRUE(lookup.runPending);
    EXPECT_TRUE(lookup.focusPending);
    // The field holds text, so it is parsed back and compared as a hand, which leaves the test
    // independent of how the text is laid out.
    const Result<Hand> typed = parseCardsEntry(lookup.input);
    ASSERT_TRUE(typed) << lookup.input;
    EXPECT_EQ(*typed, cards);
}

TEST_F(RequestFixture, WindowRequestsApplyInTheOrderTheyWereMade) {
    struct Case {
        std::vector<RequestKind> kinds;
        bool openBefore;
        bool openAfter;
    };
    // The header's toggle and a window's own outside-click close can land in one frame.
    const Case cases[] = {
        {{RequestKind::ToggleWindow, RequestKind::CloseWindow}, true, false},
        {{RequestKind::CloseWindow, RequestKind::ToggleWindow}, true, true},
        {{RequestKind::OpenWindow, RequestKind::ToggleWindow, RequestKind::ToggleWindow},
         false,
         true},
        {{RequestKind::ToggleWindow}, false, true},
        {{RequestKind::OpenWindow, RequestKind::CloseWindow}, false, false},
    };
    // Order decides the first two rows. From open, a toggle then a close ends closed, while a
    // close then a toggle ends open. The third row goes from closed to open, closed and open
    // again.
    for (const Case& c : cases) {
        // The flag is set directly, past the queue, so a row starts from its own state whatever
        // the row before it left.
        windows.setOpen(WindowId::HandHistory, c.openBefore);
        for (RequestKind kind : c.kinds) {
            if (kind == RequestKind::ToggleWindow) requests.toggleWindow(WindowId::HandHistory);
            if (kind == RequestKind::OpenWindow) requests.openWindow(WindowId::HandHistory);
            if (kind == RequestKind::CloseWindow) requests.closeWindow(WindowId::HandHistory);
        }
        EXPECT_EQ(windows.isOpen(WindowId::HandHistory), c.openBefore) << "queued, not applied";
        apply();
        EXPECT_EQ(windows.isOpen(WindowId::HandHistory), c.openAfter) << c.kinds.size();
        // The apply has to drain the queue, or this row's requests would run again together with
        // the next row's.
        EXPECT_TRUE(requests.empty());
        EXPECT_FALSE(windows.isOpen(WindowId::Analytics)) << "other windows stay as they were";
    }
}

TEST_F(RequestFixture, ModeAndDepthSwitchEveryTableOnceApplied) {
    buildTables(3);
    session.stackDepth = StackDepth::Short50;
    // Session and tables both start at a depth other than 100bb, so that the change to Deep100 on
    // going heads-up can be seen.
    for (auto& slot : tables) slot->table().setStackDepth(StackDepth::Short50);
    // The queued hand serves as a marker. Asking for the current mode must leave the queue at one
    // hand, while a real switch must empty it.
    tables[2]->table().setReplayQueue({{7, "AsKsQsJsTs9s", Action::Call, 10.0f}});

    requests.setGameMode(GameMode::SixMax);  // the current mode: nothing happens
    apply();
    EXPECT_EQ(tables[2]->table().replayQueue().size(), 1u);

    requests.setGameMode(GameMode::HeadsUp);
    EXPECT_EQ(tables[0]->table().gameMode(), GameMode::SixMax) << "nothing before the apply";
    apply();
    EXPECT_EQ(session.gameMode, GameMode::HeadsUp);
    EXPECT_EQ(session.stackDepth, StackDepth::Deep100) << "heads-up starts at 100bb";
    for (const auto& slot : tables) {
        EXPECT_TRUE(isHeadsUp(slot->table().current().scenarioId));
        EXPECT_TRUE(slot->table().replayQueue().empty());
    }

    requests.setGameMode(GameMode::SixMax);
    // Mode and depth go through one apply. The switch to heads-up above also set the depth, so a
    // depth asked for after a mode has to be applied after it, or the mode could overwrite it.
    requests.setStackDepth(StackDepth::Ante);
    apply();
    for (const auto& slot : tables) {
        EXPECT_EQ(slot->table().current().scenario->stackDepth, StackDepth::Ante);
    }
}

TEST_F(RequestFixture, ReplaysKeepTheirOwnHandsAndTheLastOneDeals) {
    buildTables(2);
    // With sorting off, the cards on the table can be compared as text with the string that was
    // queued.
    for (auto& slot : tables) slot->setSortCards(false);
    windows.setOpen(WindowId::MistakeReview, true);
    requests.replay({{26, "AsKhQdJcTs9h", Action::Call, 30.0f}}, TrainingMode::HeadsUp);
    // This replay brings two hands. Its first, 52, must be the one on both tables, and nothing of
    // the heads-up hand 26 queued before it may remain there.
    requests.replay(
        {{52, "9c8c7d6d5h4h", Action::Call, 12.0f}, {53, "KsKhQsQh2c3d", Action::Fold, 40.0f}},
        TrainingMode::SixMaxAnte);
    EXPECT_TRUE(windows.isOpen(WindowId::MistakeReview));
    apply();
    EXPECT_EQ(session.gameMode, GameMode::SixMax) << "the later replay's spot decides";
    EXPECT_EQ(session.stackDepth, StackDepth::Ante);
    EXPECT_FALSE(windows.isOpen(WindowId::MistakeReview)) << "a replay closes the review";
    for (const auto& slot : tables) {
        EXPECT_EQ(slot->table().current().scenarioId, 52);
        EXPECT_EQ(handToText(slot->table().current().cards), "9c8c7d6d5h4h");
    }

    requests.clearReplayQueues();
    apply();
    for (const auto& slot : tables) {
        EXPECT_TRUE(slot->table().replayQueue().empty());
        EXPECT_EQ(slot->table().current().scenarioId, 52) << "the hand on the table stays";
    }
}

TEST_F(RequestFixture, SaveAllWritesTheFilesAndTheResetRemovesTheStatistics) {
    namespace fs = std::filesystem;
    const char* files[] = {"progress.dat", "settings.dat", "freq_stats.dat", "history.dat"};
    // Rating, history and frequency count each get a value the reset must undo: 1730 goes to 500,
    // one record to none and 9 hands to 0.
    progress.setRating(RatingSlot::SixMax100, 1730.0f);
    history.addHand(3, "AsKhQdJcTs9h", Action::Fold, Action::Raise, false, 4.0f);
    stats.freqHands[3] = 9;
    requests.saveAll();
    for (const char* f : files) EXPECT_FALSE(fs::exists(folder.file(f))) << f;
    apply();
    for (const char* f : files) EXPECT_TRUE(fs::exists(folder.file(f))) << f;

    requests.resetStatistics();
    apply();
    EXPECT_EQ(progress.mainRating, 500.0f);
    EXPECT_EQ(stats.freqHands[3], 0u);
    EXPECT_TRUE(history.records.empty());
    EXPECT_TRUE(fs::exists(folder.file("settings.dat"))) << "the settings survive a reset";
    EXPECT_FALSE(fs::exists(folder.file("freq_stats.dat")));
    EXPECT_FALSE(fs::exists(folder.file("history.dat")));
    ProgressRecord reread;
    SettingsRecord settingsRead;
    StatsRecord statsRead;
    HandHistoryStore historyRead(store);
    loadAllUserData(store, reread, settingsRead, statsRead, historyRead);
    EXPECT_EQ(reread.mainRating, 500.0f) << "a fresh progress.dat";
}

TEST_F(RequestFixture, TableRequestsAddAndRemoveTables) {
    buildTables(1);
    // One table plus one from the control and one from a cell makes three, all in a single apply.
    // The removal below then leaves two.
    requests.addTableFromControl();
    requests.addTableFromCell();
    apply();
    EXPECT_EQ(tableCount, 3);
    EXPECT_EQ(tables.size(), 3u);
    EXPECT_TRUE(notice) << "going to two tables from the control raises the notice";
    requests.removeTable();
    apply();
    EXPECT_EQ(tableCount, 2);
}

TEST_F(RequestFixture, AHistoryRowRestoresItsHandToBeAnsweredAndBadRowsDoNothing) {
    buildTables(2);
    // Three hands are answered and dealt past, and a fourth is answered and left on its feedback.
    // Table 1 therefore has a recent hand at index 2 but none at index 40.
    for (int i = 0; i < 3; ++i) {
        tables[1]->submitAnswer(Action::Fold);
        tables[1]->dealNext();
    }
    tables[1]->submitAnswer(Action::Raise);  // showing the feedback
    const Hand older = tables[1]->table().recentHand(2)->cards;
    const Hand onTableZero = tables[0]->table().current().cards;
    // The valid request goes first, so a bad one that wrongly changed table 1 would spoil the
    // restored hand checked below.
    requests.restoreRecentHand(1, 2);
    requests.restoreRecentHand(5, 0);   // no such table
    requests.restoreRecentHand(0, 0);   // table 1 has answered nothing
    requests.restoreRecentHand(1, 40);  // no such hand
    requests.restoreRecentHand(-1, -1);
    apply();
    EXPECT_EQ(tables[1]->table().current().cards, older);
    EXPECT_TRUE(tables[1]->isAwaiting());
    EXPECT_TRUE(tables[1]->table().replaying());
    EXPECT_EQ(tables[0]->table().current().cards, onTableZero);
}

TEST_F(RequestFixture, PushSettingsGivesEveryTableTheKeysAndWhenAskedTheRest) {
    buildTables(2);
    settings.hotkeys[0] = 552;  // Fold on G
    settings.decisionTimer = 20.0f;
    settings.sortCards = false;
    // With false only the keys go out. The tables keep a timer of 0 and sorted cards although the
    // settings already say 20 and unsorted.
    requests.pushSettings(false);
    apply();
    for (const auto& slot : tables) {
        EXPECT_EQ(slot->hotkeys().fold, 552);
        EXPECT_EQ(slot->decisionTimer(), 0.0f) << "the timer did not change this frame";
        EXPECT_TRUE(slot->sortCards());
    }
    // The settings are the same as before. Only the argument differs, so the new timer and sorting
    // on the tables come from it.
    requests.pushSettings(true);
    apply();
    for (const auto& slot : tables) {
        EXPECT_EQ(slot->decisionTimer(), 20.0f);
        EXPECT_FALSE(slot->sortCards());
    }
}

}  // namespace
}  // namespace rangedrill
