// A save that fails says which file and why, holds back the counters while history.dat cannot
// be written, loses nothing that a later save cannot write, and the close's session row goes in
// exactly once, also across a kill between the row and the checkpoint's removal.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "persistence/freq_file.h"
#include "persistence/session_files.h"
#include "persistence/user_data.h"
#include "recording_file_ops.h"
#include "temp_folder.h"
#include "user_records.h"

namespace rangedrill {
namespace {

using testing::RecordingFileOps;
using testing::Records;
using testing::TempFolder;
using Call = RecordingFileOps::Call;

// Adds each hand to the history and to the counter of scenario 3 together, so the two stay in step
// and a test can compare them on disk. The first argument starts at 1000 again in every call, and
// the tests still expect the records to add up: 10 and then 7 give 17.
void answer(Records& r, int hands) {
    for (int i = 0; i < hands; ++i) {
        r.history.addHandAt(1000 + i, 3, "AsKsQdJdTc9c", Action::Fold, Action::Raise, false, 40.0f);
        ++r.stats.freqHands[3];
    }
}

// Joins every failure into one text, used as the message of an assertion, so that an unexpected
// failure names its file and reason.
std::string failures(const SaveReport& report) {
    std::string text;
    for (const SaveReport::Failure& f : report.failed) text += f.file + ": " + f.reason + "\n";
    return text;
}

// Reads the counter back from the file and not from the records in memory. It looks at row 3, the
// one answer() raises, and gives 0 when the file does not decode, so a missing save shows up as a
// wrong count.
uint32_t countedHands(const UserDataStore& store) {
    std::string text = testing::readFile(store.pathFor("freq_stats.dat"));
    std::optional<FrequencyTable> table = decodeFrequencies(text);
    return table ? (*table)[3][static_cast<size_t>(FrequencyColumn::Hands)] : 0;
}

// Loads through a new HandHistoryStore, because the one inside Records also holds hands that were
// not saved. A failed load counts as 0 hands.
size_t historyHands(const UserDataStore& store) {
    HandHistoryStore history(store);
    return history.loadHistory() ? history.records.size() : 0;
}

// Each case saves 10 hands, adds 7 more, and lets the second save fail on history.dat. The files
// that depend on the history must then stay at 10 with it, and the save after the fault is lifted
// must bring everything to 17.
TEST(SaveReport, AFailedHistoryHoldsBackItsCountersAndSaysWhy) {
    struct Case {
        const char* what;
        RecordingFileOps::Fault fault;
        // Matched as a part of the reported reason, so the full message may say more around it.
        const char* reason;
    };
    // Open, write and fsync faults are matched against the temporary file's name, but a rename
    // fault is matched against the target, hence "history.dat" without ".tmp" for EBUSY. ENOMEM
    // makes the layer throw std::bad_alloc instead of returning -1, so that case also requires the
    // save to turn the exception into a report.
    const Case cases[] = {
        {"full disk", {Call::Write, "history.dat.tmp", ENOSPC}, "the disk is full"},
        {"read-only folder", {Call::Open, "history.dat.tmp", EROFS}, "the folder is read-only"},
        {"held open (Windows)", {Call::Rename, "history.dat", EBUSY}, "holds the file open"},
        {"out of memory", {Call::Open, "history.dat.tmp", ENOMEM}, "out of memory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        RecordingFileOps ops;
        UserDataStore store(ops);
        ASSERT_TRUE(store.setDataFolder(dir.path()));
        Records r(store);
        answer(r, 10);
        // This save must run before the fault is set: it puts the 10 hands on disk that the failed
        // save is later compared with.
        ASSERT_TRUE(saveAllUserData(store, r.progress, r.settings, r.stats, r.history));

        answer(r, 7);
        ops.fault = c.fault;
        SaveReport report = saveAllUserData(store, r.progress, r.settings, r.stats, r.history);
        // The four are history.dat itself and the three files that wait for it. The assertion is
        // fatal because the checks below index up to failed[3]; their order is part of what is
        // tested.
        ASSERT_EQ(report.failed.size(), 4u) << failures(report);
        EXPECT_EQ(report.failed[0].file, "history.dat");
        EXPECT_NE(report.failed[0].reason.find(c.reason), std::string::npos)
            << report.failed[0].reason;
        EXPECT_EQ(report.failed[1].file, "freq_stats.dat");
        EXPECT_EQ(report.failed[2].file, "progress.dat");
        EXPECT_EQ(report.failed[3].file, "review_schedule.dat");
        EXPECT_EQ(report.failed[1].reason, waitsForHistoryReason);
        // The settings hold nothing counted from hands, so they are written even while the history
        // fails.
        EXPECT_EQ(report.saved, std::vector<std::string>{"settings.dat"});
        // No counter is ahead of the history on disk.
        EXPECT_EQ(historyHands(store), 10u);
        EXPECT_EQ(countedHands(store), 10u);
        // The checkpoint counts hands too: it waits as well.
        SaveReport withCheckpoint =
            saveWithCheckpoint(store, r.progress, r.settings, r.stats, r.history,
                               SessionSummary{5, 1, 17, 0, 0, 500, 500, 1});
        EXPECT_FALSE(testing::exists(store.pathFor("session_checkpoint.dat")));
        EXPECT_FALSE(withCheckpoint.ok());

        // Space is back: the next save writes everything the records hold.
        ops.fault.reset();
        // The same records are saved again without answering anything new. The 17 hands on disk
        // below therefore prove that the failed saves dropped nothing from memory.
        report = saveWithCheckpoint(store, r.progress, r.settings, r.stats, r.history,
                                    SessionSummary{5, 1, 17, 0, 0, 500, 500, 1});
        EXPECT_TRUE(report.ok()) << failures(report);
        EXPECT_EQ(historyHands(store), 17u);
        EXPECT_EQ(countedHands(store), 17u);
        EXPECT_TRUE(testing::exists(store.pathFor("session_checkpoint.dat")));
    }
}

// The history has no fault here, so a single entry in the report shows that a settings failure
// holds back no other file.
TEST(SaveReport, ASettingsFailureIsReportedAloneAndAHeldFileNotAtAll) {
    TempFolder dir;
    RecordingFileOps ops;
    UserDataStore store(ops);
    ASSERT_TRUE(store.setDataFolder(dir.path()));
    Records r(store);
    ops.fault = RecordingFileOps::Fault{Call::Fsync, "settings.dat.tmp", EIO};
    SaveReport report = saveAllUserData(store, r.progress, r.settings, r.stats, r.history);
    ASSERT_EQ(report.failed.size(), 1u) << failures(report);
    EXPECT_EQ(report.failed[0].file, "settings.dat");
    EXPECT_EQ(report.failed[0].reason, "the disk reported an error");
}

// Three shutdown saves run in a row: one that fails on the history, a retry that succeeds, and one
// more after success. The flag rowAppended links them, and the log must end up with a single row.
TEST(SaveReport, TheShutdownRowWaitsForTheHistoryAndGoesInOnce) {
    TempFolder dir;
    RecordingFileOps ops;
    UserDataStore store(ops);
    ASSERT_TRUE(store.setDataFolder(dir.path()));
    Records r(store);
    answer(r, 12);
    // Both summaries carry the same timestamp because they describe one session at two moments,
    // after 10 hands and after 12.
    const SessionSummary atTen{1700000000, 100, 10, 0, 0, 500, 500, 1};
    const SessionSummary atEnd{1700000000, 120, 12, 0, 0, 500, 500, 1};
    ASSERT_TRUE(saveWithCheckpoint(store, r.progress, r.settings, r.stats, r.history, atTen));

    ops.fault = RecordingFileOps::Fault{Call::Write, "history.dat.tmp", ENOSPC};
    // Passed to all three calls without being reset. It is still false after the failed save, so
    // the retry appends the row; it is true after the retry, so the third call must not append
    // another.
    bool rowAppended = false;
    SaveReport report =
        saveAtShutdown(store, r.progress, r.settings, r.stats, r.history, atEnd, rowAppended);
    EXPECT_FALSE(rowAppended);
    EXPECT_FALSE(testing::exists(store.pathFor("sessions.csv")));
    // Until the row is in, the checkpoint stays for the next start.
    EXPECT_TRUE(testing::exists(store.pathFor("session_checkpoint.dat")));
    ASSERT_FALSE(report.ok());
    // The row is reported after the data files, since it is held back by the history's failure and
    // not by a fault of its own.
    EXPECT_EQ(report.failed.back().file, "sessions.csv");

    ops.fault.reset();  // "Retry" after the user freed space
    report = saveAtShutdown(store, r.progress, r.settings, r.stats, r.history, atEnd, rowAppended);
    EXPECT_TRUE(report.ok()) << failures(report);
    EXPECT_TRUE(rowAppended);
    EXPECT_FALSE(testing::exists(store.pathFor("session_checkpoint.dat")));
    report = saveAtShutdown(store, r.progress, r.settings, r.stats, r.history, atEnd, rowAppended);
    ASSERT_EQ(readSessionLog(store).size(), 1u);
    // 12 is the count of atEnd; 10 would mean that the older checkpoint had been logged instead.
    EXPECT_EQ(readSessionLog(store)[0].hands, 12u);
    EXPECT_EQ(historyHands(store), 12u);
}

TEST(SaveReport, ACheckpointWhoseSessionIsLoggedIsNotLoggedAgain) {
    // A run killed after its shutdown appended the row but before it removed the checkpoint.
    TempFolder dir;
    UserDataStore store;
    ASSERT_TRUE(store.setDataFolder(dir.path()));
    // The checkpoint and the row share the timestamp 1700000000 but differ in duration, hands and
    // rating. Comparing whole rows would therefore not recognise them as one session.
    const SessionSummary atTwenty{1700000000, 200, 20, 10, 50, 500, 520, 900};
    const SessionSummary atEnd{1700000000, 230, 23, 11, 47.8f, 500, 522, 900};
    ASSERT_TRUE(writeCheckpoint(store, atTwenty));
    ASSERT_TRUE(appendSessionRow(store, atEnd));
    Records r(store);
    // Plays the next start: loading finds the checkpoint, sees that its session is already logged,
    // and removes it without adding a row.
    loadAllUserData(store, r.progress, r.settings, r.stats, r.history);
    std::vector<SessionSummary> rows = readSessionLog(store);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].hands, 23u);
    EXPECT_FALSE(testing::exists(store.pathFor("session_checkpoint.dat")));

    // Another session's checkpoint is still recovered.
    ASSERT_TRUE(writeCheckpoint(store, SessionSummary{1700009000, 60, 10, 5, 50, 500, 505, 800}));
    loadAllUserData(store, r.progress, r.settings, r.stats, r.history);
    // The 23-hand row from before plus the recovered session with the timestamp 1700009000, which
    // no logged row has.
    EXPECT_EQ(readSessionLog(store).size(), 2u);
}

}  // namespace
}  // namespace rangedrill
