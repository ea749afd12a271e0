/*
 * Exercises the hand history from its bytes on disk up to the filtered list and the replay built
 * from it. The first tests encode and decode byte strings directly; the HandHistory fixture then
 * runs a HandHistoryStore on a temporary data folder. Records enter a store through addHandAt,
 * through loadHistory or by direct assignment, and filterRecords picks indices into them, newest
 * first. The store keeps such a list in filtered, which is rebuilt when viewsStale is set or the
 * training mode changes, and startReplay takes its hands from it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "persistence/hand_history_store.h"
#include "persistence/history_file.h"
#include "persistence/user_data_store.h"
#include "temp_folder.h"
#include "ui/review/review_selection.h"

namespace rangedrill {
namespace {

using testing::TempFolder;

// Builds a record without a store, so a test can set a severity or scenario id that addHandAt
// might not produce. The action taken is Raise and the percentile 42.5 unless the test overwrites
// them.
HandRecord makeRecord(int64_t time, int32_t scenarioId, bool correct, uint8_t severity,
                      Action correctAction = Action::Fold, const char* hand = "AsKsQdJdTc9c") {
    HandRecord r;
    r.time = time;
    r.scenarioId = scenarioId;
    // Copies the characters without a terminator, since a six-card hand fills the 12 bytes of
    // handText exactly. There is no length check, so hand must not be longer than 12 characters.
    std::memcpy(r.handText, hand, std::strlen(hand));
    r.actionTaken = static_cast<uint8_t>(Action::Raise);
    r.correctAction = static_cast<uint8_t>(correctAction);
    r.wasCorrect = correct ? 1 : 0;
    r.severity = severity;
    r.percentile = 42.5f;
    return r;
}

// Packs the 12-byte file header: magic at offset 0, version at 4, count at 8, in the byte order of
// the machine. The count is a parameter of its own so that it can disagree with the records that
// follow.
std::string header(uint32_t magic, int32_t version, uint32_t count) {
    std::string h(12, '\0');
    std::memcpy(h.data(), &magic, 4);
    std::memcpy(h.data() + 4, &version, 4);
    std::memcpy(h.data() + 8, &count, 4);
    return h;
}

// Appends n raw records of sizeof(HandRecord) bytes each. Record i has time 1000 + i, so a test
// can tell from a time which records were kept: time 1003 is the fourth one.
std::string recordBytes(size_t n) {
    std::string bytes;
    for (size_t i = 0; i < n; ++i) {
        HandRecord r =
            makeRecord(static_cast<int64_t>(1000 + i), static_cast<int32_t>(i % 68), i % 2 == 0, 0);
        bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
    }
    return bytes;
}

TEST(HistoryFile, RecordsAreStoredInTheDocumentedByteLayout) {
    // Every byte of the time differs, which exposes a wrong byte order: 0x0102030405060708 must be
    // stored as 08 07 06 05 04 03 02 01. The fields add up to 8 + 4 + 12 + 4 + 4 + 16 = 48 bytes.
    std::deque<HandRecord> records{
        makeRecord(0x0102030405060708LL, 26, false, 3, Action::ThreeBet, "AhAdKs7c5h2d")};
    records[0].percentile = 12.5f;
    std::string bytes = encodeHistory(records);
    ASSERT_EQ(bytes.size(), 12u + 48u);
    EXPECT_EQ(bytes.substr(0, 4), "HIS6");
    // The explicit length is needed because the literal contains zero bytes, at which a plain
    // conversion to std::string would stop.
    EXPECT_EQ(bytes.substr(4, 8), std::string("\x01\0\0\0\x01\0\0\0", 8));
    const std::string r = bytes.substr(12);
    EXPECT_EQ(r.substr(0, 8), "\x08\x07\x06\x05\x04\x03\x02\x01");
    EXPECT_EQ(r.substr(8, 4), std::string("\x1a\0\0\0", 4));
    EXPECT_EQ(r.substr(12, 12), "AhAdKs7c5h2d");
    EXPECT_EQ(r.substr(24, 4), std::string("\x01\x03\x00\x03", 4));  // taken, correct, ok, sev
    float percentile = 0;
    std::memcpy(&percentile, r.data() + 28, 4);
    EXPECT_EQ(percentile, 12.5f);
    // The last 16 bytes of a record hold no field checked above and must be written as zeros.
    EXPECT_EQ(r.substr(32), std::string(16, '\0'));
    EXPECT_EQ(decodeHistory(bytes), records);
}

TEST(HistoryFile, DecodesHeadersAndTruncatedFiles) {
    struct Case {
        const char* name;
        std::string bytes;
        std::optional<size_t> records;  // empty: rejected
    };
    // A header that counts more records than are present is accepted and yields the whole ones:
    // 130 bytes hold two records of 48 and 34 bytes of a third. A count below the number present
    // rejects the file instead of dropping the surplus. A count of 0xFFFFFFFF, which is -1 when
    // read as signed, is no error and loads what is there. An accepted file without records gives
    // an empty deque, which differs from nullopt.
    const Case cases[] = {
        {"three records", header(historyMagic, 1, 3) + recordBytes(3), 3},
        {"no records", header(historyMagic, 1, 0), 0},
        {"truncated in the third record",
         header(historyMagic, 1, 5) + recordBytes(3).substr(0, 130), 2},
        {"count smaller than the records present", header(historyMagic, 1, 2) + recordBytes(4),
         std::nullopt},
        {"count 0 with 12 records behind it", header(historyMagic, 1, 0) + recordBytes(12),
         std::nullopt},
        {"count 60000 loads at most 50000", header(historyMagic, 1, 60000) + recordBytes(50001),
         50000},
        {"negative count loads at most 50000",
         header(historyMagic, 1, 0xFFFFFFFFu) + recordBytes(7), 7},
        {"version 2", header(historyMagic, 2, 3) + recordBytes(3), std::nullopt},
        {"another magic", header(0x35534948, 1, 3) + recordBytes(3), std::nullopt},
        {"short header", header(historyMagic, 1, 3).substr(0, 11), std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const Case& c : cases) {
        std::optional<std::deque<HandRecord>> got = decodeHistory(c.bytes);
        // Fatal on a mismatch, so that c.records holds a value whenever it is dereferenced below.
        ASSERT_EQ(got.has_value(), c.records.has_value()) << c.name;
        if (got) {
            EXPECT_EQ(got->size(), *c.records) << c.name;
        }
    }
}

// Gives each test its own empty data folder. A fatal failure in SetUp keeps the test body from
// running, so the tests can rely on the folder being set.
class HandHistory : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(store.setDataFolder(dir.path())); }
    // Declared before store, so the folder is destroyed after it.
    TempFolder dir;
    UserDataStore store;
};

TEST_F(HandHistory, AddHandRecordsSeverityAndRejectsWrongLengths) {
    // The flag is cleared by hand so that the check further down proves that adding a hand sets
    // it.
    HandHistoryStore history(store);
    history.viewsStale = false;
    // RFI id 0 (play threshold 18.2), recommended Fold, the user raised.
    EXPECT_EQ(history.addHandAt(1, 0, "AsKsQdJdTc9c", Action::Raise, Action::Fold, false, 19.0f),
              Severity::Mistake);
    // Ten characters are five cards, and eleven below are five and a half; both are stored.
    // Against the threshold of 18.2 the percentiles lie 0.3, 0.8 and 6.8 above it, graded
    // Inaccuracy, Mistake and Blunder.
    EXPECT_EQ(history.addHandAt(2, 0, "AsKsQdJdTc", Action::Raise, Action::Fold, false, 18.5f),
              Severity::Inaccuracy);
    EXPECT_EQ(history.addHandAt(3, 0, "AsKsQdJdTc9", Action::Raise, Action::Fold, false, 25.0f),
              Severity::Blunder);
    EXPECT_EQ(history.addHandAt(4, 0, "AsKsQdJdTc9c", Action::Fold, Action::Fold, true, 25.0f),
              Severity::None);
    EXPECT_TRUE(history.viewsStale);
    // Nine and thirteen characters fall outside the accepted 10 to 12. The call returns
    // Severity::None, the same value as for a correct answer, so only the unchanged record count
    // shows that nothing was stored.
    EXPECT_EQ(history.addHandAt(5, 0, "AsKsQdJdT", Action::Raise, Action::Fold, false, 25.0f),
              Severity::None);
    EXPECT_EQ(history.addHandAt(6, 0, "AsKsQdJdTc9c8", Action::Raise, Action::Fold, false, 25.0f),
              Severity::None);
    ASSERT_EQ(history.records.size(), 4u);
    EXPECT_EQ(history.records[1].hand(), "AsKsQdJdTc");
    // Reads all 12 bytes to check that the unused tail of a shorter hand is zero.
    EXPECT_EQ(std::string(history.records[1].handText, 12), std::string("AsKsQdJdTc\0\0", 12));
    EXPECT_EQ(history.records[3].severity, 0);
    EXPECT_EQ(history.records[3].wasCorrect, 1);
    EXPECT_EQ(history.records[0].time, 1);
    // A correct answer never shows in a filtered view, nor one of fewer than six cards.
    EXPECT_EQ(history.filterRecords(HistoryFilter{}), (std::vector<size_t>{0}));
}

TEST_F(HandHistory, The50001stHandDropsTheOldestAndTheFileHolds50000) {
    HandHistoryStore history(store);
    // The loop index is the time, so after 50001 hands the record with time 0 is the one that must
    // be gone and the times run from 1 to 50000.
    for (int64_t i = 0; i < 50001; ++i) {
        history.addHandAt(i, 3, "AsKsQdJdTc9c", Action::Fold, Action::Fold, true, 50.0f);
    }
    ASSERT_EQ(history.records.size(), 50000u);
    EXPECT_EQ(history.records.front().time, 1);
    EXPECT_EQ(history.records.back().time, 50000);
    ASSERT_TRUE(history.saveHistory());
    std::string bytes = testing::readFile(dir.file("history.dat"));
    EXPECT_EQ(bytes.size(), 12u + 48u * 50000u);
    EXPECT_EQ(bytes.substr(0, 12), header(historyMagic, 1, 50000));
    HandHistoryStore loaded(store);
    ASSERT_TRUE(loaded.loadHistory());
    EXPECT_EQ(loaded.records, history.records);
}

TEST_F(HandHistory, OfMoreThan50000RecordsTheNewestAreKept) {
    // The store drops the oldest first, so a longer file (a copy from elsewhere, a count the
    // file once grew past) keeps its newest 50000, whether loaded or adopted as a conflicted
    // copy. Only the records the header counts take part.
    struct Case {
        const char* what;
        uint32_t count;
        size_t present;
        int64_t firstTime, lastTime;
    };
    // Times start at 1000, so of 50003 records the first three go and the oldest kept has time
    // 1003; of 50002 the first two go, leaving 1002 in front. The last time is that of the final
    // record in the file.
    const Case cases[] = {
        {"50003 records", 50003, 50003, 1003, 1000 + 50002},
        {"a negative count", 0xFFFFFFFFu, 50002, 1002, 1000 + 50001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string bytes = header(historyMagic, 1, c.count) + recordBytes(c.present);
        for (const char* name : {"history.dat", "history [conflicted copy].dat"}) {
            SCOPED_TRACE(name);
            // The pass with the conflicted copy leaves a history.dat behind. It has to be removed
            // here, because a present history.dat is loaded in preference to a copy. Removing a
            // file that does not exist is no error.
            std::filesystem::remove(dir.file("history.dat"));
            testing::writeFile(dir.file(name), bytes);
            HandHistoryStore history(store);
            ASSERT_TRUE(history.loadHistory());
            ASSERT_EQ(history.records.size(), 50000u);
            EXPECT_EQ(history.records.front().time, c.firstTime);
            EXPECT_EQ(history.records.back().time, c.lastTime);
            // Saving and loading again shows that the shortened history is also what ends up on
            // disk.
            ASSERT_TRUE(history.saveHistory());
            HandHistoryStore reloaded(store);
            ASSERT_TRUE(reloaded.loadHistory());
            EXPECT_EQ(reloaded.records, history.records);
            std::filesystem::remove(dir.file(name));
        }
        std::optional<std::deque<HandRecord>> decoded = decodeHistory(bytes);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->front().time, c.firstTime);
        EXPECT_EQ(decoded->back().time, c.lastTime);
    }
}

TEST_F(HandHistory, ABadFileLeavesTheStoreEmpty) {
    HandHistoryStore history(store);
    // Puts a record in the store first, so an empty list after the failed load means the old
    // content was cleared and not merely left alone.
    history.records.push_back(makeRecord(1, 1, false, 2));
    for (const std::string& bytes :
         {header(historyMagic, 2, 1) + recordBytes(1), header(0x12345678, 1, 1) + recordBytes(1)}) {
        testing::writeFile(dir.file("history.dat"), bytes);
        EXPECT_FALSE(history.loadHistory());
        EXPECT_TRUE(history.records.empty());
    }
}

TEST_F(HandHistory, AMissingFileAdoptsTheNewestConflictedCopy) {
    using namespace std::chrono_literals;
    // Each planted file gets a different number of records, so the size after loading tells which
    // file was used. The write time is set explicitly, since files created in quick succession
    // could otherwise have equal times.
    auto plant = [&](const std::string& name, size_t records, std::filesystem::file_time_type t) {
        testing::writeFile(dir.file(name), header(historyMagic, 1, records) + recordBytes(records));
        std::filesystem::last_write_time(dir.file(name), t);
    };
    auto now = std::filesystem::file_time_type::clock::now();
    plant("history [conflicted copy 1].dat", 1, now - 20s);
    plant("history [conflicted copy 2].dat", 2, now - 10s);
    // Newer still, but a fixed part in another case or another ending: ignored.
    plant("History [conflicted].dat", 3, now);
    plant("history [conflicted].bak", 4, now);
    plant("history [conflicted", 5, now);
    // The name matches the pattern and the folder is newer than both valid copies, yet it must be
    // passed over because it is not a regular file.
    std::filesystem::create_directory(dir.file("history [conflicted dir].dat"));

    HandHistoryStore history(store);
    ASSERT_TRUE(history.loadHistory());
    EXPECT_EQ(history.records.size(), 2u);
    // Adopting copies the bytes into history.dat and leaves the source in place, with no temporary
    // file remaining.
    EXPECT_EQ(testing::readFile(dir.file("history.dat")),
              testing::readFile(dir.file("history [conflicted copy 2].dat")));
    EXPECT_TRUE(testing::exists(dir.file("history [conflicted copy 2].dat")));
    EXPECT_FALSE(testing::exists(dir.file("history.dat.tmp")));

    // Once history.dat exists, it is what loads, however new a conflicted copy is.
    plant("history [conflicted copy 3].dat", 6, now + 10s);
    ASSERT_TRUE(history.loadHistory());
    EXPECT_EQ(history.records.size(), 2u);
}

TEST_F(HandHistory, OnlyIgnoredNamesMeansNoHistory) {
    testing::writeFile(dir.file("History [conflicted].dat"),
                       header(historyMagic, 1, 1) + recordBytes(1));
    testing::writeFile(dir.file("history [conflicted].bak"),
                       header(historyMagic, 1, 1) + recordBytes(1));
    // With no usable name in the folder loadHistory returns false and must not create a
    // history.dat as a side effect.
    HandHistoryStore history(store);
    EXPECT_FALSE(history.loadHistory());
    EXPECT_TRUE(history.records.empty());
    EXPECT_FALSE(testing::exists(dir.file("history.dat")));
}

// Free text may follow the word conflicted, or none at all. The beginning and the ending are
// compared with case, and anything after .dat, such as .tmp, disqualifies the name.
TEST(ConflictedName, FixedPartsAreExact) {
    EXPECT_TRUE(isConflictedHistoryName("history [conflicted].dat"));
    EXPECT_TRUE(isConflictedHistoryName("history [conflicted copy from laptop].dat"));
    EXPECT_FALSE(isConflictedHistoryName("history [conflicted.da"));
    EXPECT_FALSE(isConflictedHistoryName("History [conflicted].dat"));
    EXPECT_FALSE(isConflictedHistoryName("history [Conflicted].dat"));
    EXPECT_FALSE(isConflictedHistoryName("history [conflicted].DAT"));
    EXPECT_FALSE(isConflictedHistoryName("history [conflicted].dat.tmp"));
}

TEST_F(HandHistory, FiltersMistakesByEveryCriterion) {
    HandHistoryStore history(store);
    // index: scenario (hero, type, depth), correct?, severity, correct action
    history.records = {
        makeRecord(0, 0, false, 1, Action::Raise),     // UTG RFI, depth 0
        makeRecord(1, 7, false, 3, Action::ThreeBet),  // BB vs UTG, 3-bet, depth 0
        makeRecord(2, 7, true, 0, Action::Call),       // correct: never listed
        makeRecord(3, 25, false, 2, Action::Raise),    // HU SB
        makeRecord(4, 27, false, 2, Action::Fold),     // UTG RFI, depth 1
        makeRecord(5, 47, false, 3, Action::Call),     // UTG RFI, depth 2
        makeRecord(6, 68, false, 3, Action::Fold),     // out of the catalogue
        makeRecord(7, -1, false, 3, Action::Fold),     // out of the catalogue
        makeRecord(8, 10, false, 2, Action::Call),     // BB vs BTN, depth 0
    };
    // Starts from a default filter and applies one change, so a case states just the criteria it
    // is about.
    auto with = [](auto change) {
        HistoryFilter f;
        change(f);
        return f;
    };
    struct Case {
        const char* name;
        HistoryFilter filter;
        std::vector<size_t> expected;
    };
    // Records 2, 6 and 7 are missing from every expected list: one is correct and two are outside
    // the catalogue, even when the filter names scenario 68 itself. Severity bounds are inclusive,
    // so 2..2 finds 3, 4 and 8. Values outside the enums act differently: group 7 lets every
    // mistake through, while mode 4 lets none through. Several criteria must hold together: mode 0
    // gives 8, 1, 0 and position BB then removes 0.
    const Case cases[] = {
        {"defaults: every mistake, newest first", HistoryFilter{}, {8, 5, 4, 3, 1, 0}},
        {"min severity 3", with([](HistoryFilter& f) { f.minSeverity = 3; }), {5, 1}},
        {"severity 2..2",
         with([](HistoryFilter& f) {
             f.minSeverity = 2;
             f.maxSeverity = 2;
         }),
         {8, 4, 3}},
        {"max severity 1", with([](HistoryFilter& f) { f.maxSeverity = 1; }), {0}},
        {"hero UTG", with([](HistoryFilter& f) { f.position = Position::UTG; }), {5, 4, 0}},
        {"type Call / 3-Bet",
         with([](HistoryFilter& f) { f.scenarioType = ScenarioType::CallThreeBet; }),
         {8, 1}},
        {"group 0: Raise",
         with([](HistoryFilter& f) { f.correctActionGroup = ActionGroup::Raise; }),
         {3, 0}},
        {"group 1: ThreeBet",
         with([](HistoryFilter& f) { f.correctActionGroup = ActionGroup::ThreeBet; }),
         {1}},
        {"group 2: Fold or Call",
         with([](HistoryFilter& f) { f.correctActionGroup = ActionGroup::FoldOrCall; }),
         {8, 5, 4}},
        {"group 7 passes every record",
         with([](HistoryFilter& f) { f.correctActionGroup = static_cast<ActionGroup>(7); }),
         {8, 5, 4, 3, 1, 0}},
        {"scenario 7", with([](HistoryFilter& f) { f.scenarioId = 7; }), {1}},
        {"mode 0: six-max 100bb",
         with([](HistoryFilter& f) { f.trainingMode = TrainingMode::SixMax100; }),
         {8, 1, 0}},
        {"mode 1: six-max 50bb",
         with([](HistoryFilter& f) { f.trainingMode = TrainingMode::SixMax50; }),
         {4}},
        {"mode 2: heads-up",
         with([](HistoryFilter& f) { f.trainingMode = TrainingMode::HeadsUp; }),
         {3}},
        {"mode 3: ante",
         with([](HistoryFilter& f) { f.trainingMode = TrainingMode::SixMaxAnte; }),
         {5}},
        {"mode 4 matches nothing",
         with([](HistoryFilter& f) { f.trainingMode = static_cast<TrainingMode>(4); }),
         {}},
        {"scenario 68 is never listed", with([](HistoryFilter& f) { f.scenarioId = 68; }), {}},
        {"mode and position together",
         with([](HistoryFilter& f) {
             f.trainingMode = TrainingMode::SixMax100;
             f.position = Position::BB;
         }),
         {8, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(history.filterRecords(c.filter), c.expected) << c.name;
    }
}

TEST_F(HandHistory, ViewsAreRebuiltOnlyWhenStaleAndClearedWithTheHistory) {
    HandHistoryStore history(store);
    history.addHandAt(1, 7, "AsKsQdJdTc9c", Action::Fold, Action::Call, false, 35.0f);
    history.refreshViews();
    EXPECT_FALSE(history.viewsStale);
    EXPECT_EQ(history.filtered, (std::vector<size_t>{0}));
    history.filter.scenarioId = 8;  // a change without refilter or staleness keeps the view
    history.refreshViews();
    EXPECT_EQ(history.filtered, (std::vector<size_t>{0}));
    // The new hand marks the views stale, so the next refresh applies the filter changed above.
    // Record 0 belongs to scenario 7 and drops out; record 1 belongs to scenario 8 and stays.
    history.addHandAt(2, 8, "AsKsQdJdTc9c", Action::Fold, Action::Call, false, 35.0f);
    history.refreshViews();
    EXPECT_EQ(history.filtered, (std::vector<size_t>{1}));

    ReviewSelection selection;
    selection.setRow(history, 0);
    // The records and the index list must be emptied together, as an index kept in filtered would
    // point past the end of records. The selected row is lost too and reads as -1.
    history.clearHistory();
    EXPECT_TRUE(history.records.empty());
    EXPECT_TRUE(history.filtered.empty());
    EXPECT_EQ(selection.row(history), -1);
    EXPECT_TRUE(history.viewsStale);
}

TEST_F(HandHistory, ModeChangeAndReplayGoThroughTheCallbacks) {
    HandHistoryStore history(store);
    history.records = {
        makeRecord(0, 7, false, 3, Action::ThreeBet, "AhAdKs7c5h2d"),
        makeRecord(1, 27, false, 2, Action::Fold, "2c3c4d5d6h7h"),
        makeRecord(2, 8, false, 1, Action::Call, "KhKdQsJc9h8d"),
    };
    std::vector<int32_t> modesChanged;
    std::vector<std::pair<std::vector<ReplayHandEntry>, int32_t>> replays;
    // The callbacks only record their arguments, so the test can count the calls and see what was
    // passed. They hold references to the two vectors above.
    history.onModeChanged = [&](TrainingMode mode) {
        modesChanged.push_back(static_cast<int32_t>(mode));
    };
    history.onReplay = [&](const std::vector<ReplayHandEntry>& e, TrainingMode m) {
        replays.emplace_back(e, static_cast<int32_t>(m));
    };
    history.filter.minSeverity = 3;
    ReviewSelection selection;
    selection.setRow(history, 1);
    history.selectTrainingMode(TrainingMode::SixMax100);
    EXPECT_EQ(modesChanged, (std::vector<int32_t>{0}));
    EXPECT_EQ(history.filter.minSeverity, 0);  // the severity range is reset with the mode
    // Record 1 belongs to another mode. Record 2 has severity 1 and appears only because the
    // minimum of 3 set before was reset. The list is already rebuilt here without a call to
    // refreshViews.
    EXPECT_EQ(history.filtered, (std::vector<size_t>{2, 0}));
    EXPECT_EQ(selection.row(history), -1);

    history.drillMistakesOnly = true;
    // Replays the two listed mistakes in the order of filtered, so the first entry comes from
    // record 2 and the second from record 0, each with its stored hand and correct action.
    ASSERT_TRUE(history.startReplay());
    ASSERT_EQ(replays.size(), 1u);
    ASSERT_EQ(replays[0].first.size(), 2u);
    EXPECT_EQ(replays[0].first[0].scenarioId, 8);
    EXPECT_EQ(replays[0].first[0].hand, "KhKdQsJc9h8d");
    EXPECT_EQ(replays[0].first[0].correctAction, Action::Call);
    EXPECT_EQ(replays[0].first[1].hand, "AhAdKs7c5h2d");
    EXPECT_EQ(replays[0].second, 0);

    history.drillMistakesOnly = false;  // the whole spot of the newest mistake
    ASSERT_TRUE(history.startReplay());
    ASSERT_EQ(replays.size(), 2u);
    // Outside mistakes-only mode the replay has a single entry that names the scenario of the
    // first listed mistake. Its hand is empty, and the action and percentile are the neutral Fold
    // and 0, not those of the record.
    ASSERT_EQ(replays[1].first.size(), 1u);
    EXPECT_EQ(replays[1].first[0].scenarioId, 8);
    EXPECT_EQ(replays[1].first[0].hand, "");
    EXPECT_EQ(replays[1].first[0].correctAction, Action::Fold);
    EXPECT_EQ(replays[1].first[0].percentile, 0.0f);

    history.selectTrainingMode(TrainingMode::HeadsUp);  // no heads-up mistakes: nothing to replay
    // An empty list makes startReplay return false without calling onReplay, so the count stays at
    // 2. The mode callback has still run and reported 2.
    EXPECT_FALSE(history.startReplay());
    EXPECT_EQ(replays.size(), 2u);
    EXPECT_EQ(modesChanged, (std::vector<int32_t>{0, 2}));
}

}  // namespace
}  // namespace rangedrill
