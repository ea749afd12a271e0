/*
 * Loads, saves and resets the user's files in temporary folders, checking both the records and
 * what is left on disk. fillEverything gives a set of records telling values, and
 * expectSameStoredValues compares two sets. The order within a run matters: the load comes first
 * and may set an unusable file aside, hold it against writing, adopt a conflicted history copy or
 * turn a leftover checkpoint into a session row, and the saves that follow must respect the
 * outcome. File operations that refuse renames cover the failing paths. The lifecycle tests repeat
 * whole runs on one folder, so each start meets what the run before left.
 */
#include "persistence/user_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "persistence/history_file.h"
#include "persistence/session_files.h"
#include "persistence/unusable_file.h"
#include "recording_file_ops.h"
#include "support/read_user_file.h"
#include "temp_folder.h"
#include "user_records.h"

namespace rangedrill {
namespace {

using testing::Records;
using testing::TempFolder;

// Gives the stored fields values that differ from one another, so that a dropped or swapped field
// shows after a load. The fractions used, such as .5 and .25, are exact in binary, which lets the
// round trip be compared for equality.
void fillEverything(Records& r) {
    r.progress.setRating(RatingSlot::HeadsUp, 4321.5f);
    r.progress.setRating(RatingSlot::SixMax100, 2345.25f);
    r.progress.setRating(RatingSlot::SixMax50, 0.0f);
    r.progress.setRating(RatingSlot::SixMaxAnte, 9999.0f);
    r.progress.bestStreak = {3, 14, 15, 92};
    r.progress.dayStreak = 6;
    r.progress.bestDayStreak = 31;
    r.progress.freezes = 2;
    r.progress.lastActiveDay = 20442;
    // The first slot, one in the middle and the last. The reset test expects exactly these three
    // to be still earned, so change both together.
    r.progress.achievements[0] = r.progress.achievements[17] = r.progress.achievements[31] = true;
    r.settings.decisionTimer = 15;
    r.settings.sortCards = false;
    r.settings.showMultiTableNotice = false;
    r.settings.hotkeys = {1, 2, 3, 4, 5, 6, 7};
    for (size_t id = 0; id < scenarioCount; ++id) {
        // Each table gets its own multiple of the id, so no two can be mixed up unnoticed.
        // Scenario 4 gets 4, 8 and 12 for the three actions, 25 hands and 20 correct. The extra 1
        // keeps the hand count of scenario 0 from being zero.
        uint32_t v = static_cast<uint32_t>(id);
        r.stats.freqThreeBets[id] = v;
        r.stats.freqCalls[id] = v * 2;
        r.stats.freqFolds[id] = v * 3;
        r.stats.freqHands[id] = v * 6 + 1;
        r.stats.freqCorrect[id] = v * 5;
    }
    r.history.addHandAt(1700000000, 7, "AhAdKs7c5h2d", Action::Call, Action::ThreeBet, false, 1.5f);
    r.history.addHandAt(1700000001, 25, "2c3c4d5d6h7h", Action::Fold, Action::Fold, true, 90.0f);
    // The schedule gets one hand that is also in the history and one that is not, so it could not
    // be rebuilt from the history alone.
    r.history.schedule.recordAnswer(1700000000, 7, "AhAdKs7c5h2d", Action::ThreeBet, false, 1.5f);
    r.history.schedule.recordAnswer(1700000002, 3, "9s8s7h6h5d2c", Action::Raise, false, 40.25f);
}

// Pass the loaded records first, since the main rating is checked on `a` only. manualAdvance and
// viewsStale are left out because they are not carried over by the files. The checks do not stop
// at the first difference, so one run lists them all.
void expectSameStoredValues(const Records& a, const Records& b) {
    EXPECT_EQ(a.progress.ratings, b.progress.ratings);
    // The main rating must follow slot 1 after a load, so it is compared with that slot and not
    // with the other record's own copy.
    EXPECT_EQ(a.progress.mainRating, b.progress.ratings[1]);
    EXPECT_EQ(a.progress.bestStreak, b.progress.bestStreak);
    EXPECT_EQ(a.progress.dayStreak, b.progress.dayStreak);
    EXPECT_EQ(a.progress.bestDayStreak, b.progress.bestDayStreak);
    EXPECT_EQ(a.progress.freezes, b.progress.freezes);
    EXPECT_EQ(a.progress.lastActiveDay, b.progress.lastActiveDay);
    EXPECT_EQ(a.progress.achievements, b.progress.achievements);
    EXPECT_EQ(a.settings.decisionTimer, b.settings.decisionTimer);
    EXPECT_EQ(a.settings.sortCards, b.settings.sortCards);
    EXPECT_EQ(a.settings.showMultiTableNotice, b.settings.showMultiTableNotice);
    EXPECT_EQ(a.settings.hotkeys, b.settings.hotkeys);
    EXPECT_EQ(a.stats.freqThreeBets, b.stats.freqThreeBets);
    EXPECT_EQ(a.stats.freqCalls, b.stats.freqCalls);
    EXPECT_EQ(a.stats.freqFolds, b.stats.freqFolds);
    EXPECT_EQ(a.stats.freqHands, b.stats.freqHands);
    EXPECT_EQ(a.stats.freqCorrect, b.stats.freqCorrect);
    EXPECT_EQ(a.history.records, b.history.records);
    EXPECT_EQ(a.history.schedule.entries(), b.history.schedule.entries());
}

TEST(UserData, EveryFileRoundTripsThroughAFolderWithNonAsciiCharacters) {
    TempFolder dir;
    for (std::string sub : {"/plain", "/Zoë Müller/データ/.Brasswick Rangedock/trainer_data",
                            "/with space/ünï😀/trainer_data"}) {
        UserDataStore store;
        // None of these folders exists yet, and two of them have missing parents as well, so the
        // path has to be created on the way to the first save.
        ASSERT_TRUE(store.setDataFolder(dir.path() + sub)) << sub;
        Records saved(store);
        fillEverything(saved);
        ASSERT_TRUE(
            saveAllUserData(store, saved.progress, saved.settings, saved.stats, saved.history))
            << sub;
        Records loaded(store);
        loaded.settings.manualAdvance = false;
        // Cleared first, so that the true expected below can only come from the load.
        loaded.history.viewsStale = false;
        loadAllUserData(store, loaded.progress, loaded.settings, loaded.stats, loaded.history);
        expectSameStoredValues(loaded, saved);
        EXPECT_TRUE(loaded.history.viewsStale);
        EXPECT_FALSE(loaded.settings.manualAdvance);  // not stored, left as it was
        for (const char* name : {"progress.dat", "settings.dat", "freq_stats.dat", "history.dat"}) {
            EXPECT_TRUE(testing::exists(store.pathFor(name))) << sub << " " << name;
            // A save that worked must not leave its temporary file beside the real one.
            EXPECT_FALSE(testing::exists(store.pathFor(std::string(name) + ".tmp")));
        }
    }
}

TEST(UserData, MissingOrDamagedFilesLeaveTheirRecordsAtTheDefaults) {
    TempFolder dir;
    UserDataStore store;
    ASSERT_TRUE(store.setDataFolder(dir.path()));
    testing::writeFile(store.pathFor("progress.dat"), "PLO6v5\n900\n");              // truncated
    testing::writeFile(store.pathFor("settings.dat"), "PLO6SET4\n30\n1\n1\n1 2\n");  // 2 keys
    testing::writeFile(store.pathFor("freq_stats.dat"), "PLO6FRQ4 1001\n");
    // Four bytes do not even fill the 12-byte header that historyBytes lays out.
    testing::writeFile(store.pathFor("history.dat"), "HIS7");
    Records loaded(store);
    loadAllUserData(store, loaded.progress, loaded.settings, loaded.stats, loaded.history);
    Records defaults(store);
    expectSameStoredValues(loaded, defaults);
    // Pins two defaults as numbers. The comparison above would still pass if a default changed,
    // because both sides would change with it.
    EXPECT_EQ(loaded.progress.mainRating, 500.0f);
    EXPECT_EQ(loaded.settings.decisionTimer, 0.0f);

    // The same outcome with no files at all: a missing file and a damaged one both end in the
    // defaults.
    UserDataStore none;
    ASSERT_TRUE(none.setDataFolder(dir.file("empty")));
    Records fresh(none);
    loadAllUserData(none, fresh.progress, fresh.settings, fresh.stats, fresh.history);
    expectSameStoredValues(fresh, defaults);
}

// The names in `folder` that start with `prefix`, sorted.
std::vector<std::string> namesStartingWith(const std::string& folder, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (name.starts_with(prefix)) names.push_back(name);
    }
    // The directory iterator promises no order. Sorting by name also sorts by age, because the
    // stamp runs from year to second: 20210101T000000Z comes before 20220101T000000Z.
    std::sort(names.begin(), names.end());
    return names;
}

// Builds a history file as raw bytes: magic at 0, version at 4, count at 8, then 48 bytes for each
// record, so three records make 12 + 144 = 156 bytes. `count` is what the header claims and
// `records` is what follows, so the two can be made to disagree. A change to the size or layout of
// HandRecord has to be matched here.
std::string historyBytes(int32_t version, uint32_t count, size_t records) {
    std::string bytes(12 + 48 * records, '\0');
    std::memcpy(bytes.data(), &historyMagic, 4);
    std::memcpy(bytes.data() + 4, &version, 4);
    std::memcpy(bytes.data() + 8, &count, 4);
    for (size_t i = 0; i < records; ++i) {
        HandRecord r;
        // Times run from 1 upwards, which lets a test recognise the last record of a file by its
        // time.
        r.time = static_cast<int64_t>(i + 1);
        // Six cards of two characters each; the terminating zero of the literal is not copied.
        std::memcpy(r.handText, "AsKsQdJdTc9c", 12);
        std::memcpy(bytes.data() + 12 + 48 * i, &r, 48);
    }
    return bytes;
}

TEST(UserData, AFileThatCannotBeUsedIsKeptBeforeTheFirstSaveReplacesIt) {
    struct Case {
        const char* name;
        const char* what;
        std::string content;
    };
    // Each row spoils one file and leaves the others missing. The version rows are otherwise
    // plausible files, so that the version alone has to make them unusable. The cut-off header
    // keeps 7 of 12 bytes, which ends it in the middle of the version.
    const Case cases[] = {
        {"progress.dat", "a newer build's version line",
         "PLO6v6\n1500\n2100\n900\n3000\n4\n9\n2\n20400\n12\n7\n3\n30\n1 1 \n"},
        {"progress.dat", "one bad field",
         "PLO6v5\n1500\n2100\n900\n3000\n4\n9\n2\n20400\n12\nseven\n3\n30\n1 1 \n"},
        {"progress.dat", "empty", ""},
        {"settings.dat", "a newer build's version line", "PLO6SET5\n30\n1\n1\n1 2 3 4 5 6 7\n"},
        {"freq_stats.dat", "one bad field", "PLO6FRQ4 68\n1 2 3 x 5\n"},
        {"history.dat", "a newer history version", historyBytes(2, 3, 3)},
        {"history.dat", "a cut-off header", historyBytes(1, 3, 3).substr(0, 7)},
        {"review_schedule.dat", "a newer build's version line", "PLO6REV2\n0\n"},
        {"review_schedule.dat", "a class that is not the cards' class",
         "PLO6REV1\n1\n7 [AK]Q[J5]T9 AhAdKs7c5h2d 3 1.5 0 1700086400\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": " + c.what);
        // A new folder for each case, so that the counts of kept copies and notices below belong
        // to that case alone.
        TempFolder dir;
        UserDataStore store;
        ASSERT_TRUE(store.setDataFolder(dir.path()));
        testing::writeFile(store.pathFor(c.name), c.content);

        Records loaded(store);
        const std::vector<std::string> notices =
            loadAllUserData(store, loaded.progress, loaded.settings, loaded.stats, loaded.history);
        expectSameStoredValues(loaded, Records(store));  // the defaults, as before

        // Set aside before anything is saved: its bytes under the kept name, once.
        const std::vector<std::string> kept =
            namesStartingWith(dir.path(), std::string(c.name) + ".unreadable-");
        ASSERT_EQ(kept.size(), 1u);
        // The time in the name is not known to the test, but its width is fixed. The suffix is
        // always 28 characters, so a kept progress.dat has a name of 40.
        EXPECT_EQ(kept[0].size(),
                  std::strlen(c.name) + std::strlen(".unreadable-20250101T000000Z"));
        EXPECT_EQ(testing::readFile(dir.file(kept[0])), c.content);
        // One notice, although the other files are missing: a missing file is no cause for one.
        // The notice must give both the file's name and the full path of the kept copy.
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_NE(notices[0].find(c.name), std::string::npos) << notices[0];
        EXPECT_NE(notices[0].find(dir.file(kept[0])), std::string::npos) << notices[0];

        // The saves write the defaults under the real name and leave the kept copy alone.
        ASSERT_TRUE(
            saveAllUserData(store, loaded.progress, loaded.settings, loaded.stats, loaded.history));
        // Saved again because this time the files being replaced are readable ones from the first
        // save. The kept copy must outlast both.
        saveAllUserData(store, loaded.progress, loaded.settings, loaded.stats, loaded.history);
        EXPECT_NE(testing::readFile(store.pathFor(c.name)), c.content);
        EXPECT_EQ(testing::readFile(dir.file(kept[0])), c.content);

        // The next start finds readable files: nothing more is set aside or said.
        Records again(store);
        EXPECT_TRUE(
            loadAllUserData(store, again.progress, again.settings, again.stats, again.history)
                .empty());
        // Comparing the names, and not just their number, also shows that the copy was not
        // replaced by a newer one.
        EXPECT_EQ(namesStartingWith(dir.path(), std::string(c.name) + ".unreadable-"), kept);
    }
}

TEST(UserData, MissingOrReadableFilesAreNeverSetAside) {
    TempFolder dir;
    UserDataStore store;
    ASSERT_TRUE(store.setDataFolder(dir.path()));
    Records fresh(store);
    // An empty folder, as at a first start, gives no notices.
    EXPECT_TRUE(
        loadAllUserData(store, fresh.progress, fresh.settings, fresh.stats, fresh.history).empty());
    Records saved(store);
    fillEverything(saved);
    ASSERT_TRUE(saveAllUserData(store, saved.progress, saved.settings, saved.stats, saved.history));
    Records loaded(store);
    EXPECT_TRUE(
        loadAllUserData(store, loaded.progress, loaded.settings, loaded.stats, loaded.history)
            .empty());
    expectSameStoredValues(loaded, saved);
    // The empty prefix matches every name. The five are progress, settings, freq_stats, history
    // and review_schedule, so the count also rules out temporary files and kept copies.
    EXPECT_EQ(namesStartingWith(dir.path(), "").size(), 5u) << "only the five files";
}

TEST(UserData, OnlyTheNewestFewKeptCopiesOfAFileStay) {
    TempFolder dir;
    UserDataStore store;
    ASSERT_TRUE(store.setDataFolder(dir.path()));
    // Each old copy holds its own stamp as content. With the one the load adds there are four, one
    // above the limit.
    for (const char* stamp : {"20200101T000000Z", "20210101T000000Z", "20220101T000000Z"})
        testing::writeFile(dir.file(std::string("progress.dat.unreadable-") + stamp), stamp);
    // Kept copies are counted for each file separately, so this one must survive although it is as
    // old as the copy that goes.
    testing::writeFile(dir.file("settings.dat.unreadable-20200101T000000Z"), "other file");
    testing::writeFile(store.pathFor("progress.dat"), "PLO6v9\n");
    Records r(store);
    loadAllUserData(store, r.progress, r.settings, r.stats, r.history);
    const std::vector<std::string> kept = namesStartingWith(dir.path(), "progress.dat.unreadable-");
    // The checks below index up to kept[2] and so rely on a limit of three. The copy made by this
    // load has the latest stamp and sorts last.
    ASSERT_EQ(kept.size(), keptCopiesPerFile);
    EXPECT_EQ(kept[0], "progress.dat.unreadable-20210101T000000Z");  // the oldest went
    EXPECT_EQ(kept[1], "progress.dat.unreadable-20220101T000000Z");
    EXPECT_EQ(testing::readFile(dir.file(kept[2])), "PLO6v9\n");
    EXPECT_TRUE(testing::exists(dir.file("settings.dat.unreadable-20200101T000000Z")));
}

TEST(UserData, AFileThatCannotBeSetAsideIsNeverWrittenInThatRun) {
    TempFolder dir;
    testing::RecordingFileOps ops;
    ops.fault = testing::RecordingFileOps::Fault{testing::RecordingFileOps::Call::Rename, "",
                                                 EBUSY};  // every rename is refused
    UserDataStore store(ops);
    ASSERT_TRUE(store.setDataFolder(dir.path()));
    const std::string progress = "PLO6v6\n1500\n";
    const std::string history = historyBytes(2, 1, 1);
    testing::writeFile(store.pathFor("progress.dat"), progress);
    testing::writeFile(store.pathFor("history.dat"), history);
    // A valid copy with two records, which a load would adopt if history.dat were out of the way.
    // Here history.dat could not be moved, so adopting the copy would overwrite the only version
    // of its bytes.
    testing::writeFile(dir.file("history [conflicted copy].dat"), historyBytes(1, 2, 2));
    Records r(store);
    const std::vector<std::string> notices =
        loadAllUserData(store, r.progress, r.settings, r.stats, r.history);
    // One notice for each of the two files that could not be moved.
    ASSERT_EQ(notices.size(), 2u);
    for (const std::string& notice : notices)
        EXPECT_NE(notice.find("could not be set aside"), std::string::npos) << notice;
    EXPECT_TRUE(r.history.records.empty()) << "a conflicted copy adopted over history.dat";
    EXPECT_TRUE(store.isHeld("progress.dat"));
    // A missing file is not held, so holding stays limited to the files whose contents would be
    // lost.
    EXPECT_FALSE(store.isHeld("settings.dat"));

    // The renames of the saves fail too, and their fallback writes in place: not over these.
    saveAllUserData(store, r.progress, r.settings, r.stats, r.history);
    EXPECT_EQ(testing::readFile(store.pathFor("progress.dat")), progress);
    EXPECT_EQ(testing::readFile(store.pathFor("history.dat")), history);
    // settings.dat is written even though no rename succeeds, which shows that the saves did run
    // and passed over only the held files.
    EXPECT_TRUE(testing::exists(store.pathFor("settings.dat")));
}

TEST(UserData, AnEmptyHistoryGivesWayToAValidConflictedCopy) {
    TempFolder dir;
    UserDataStore store;
    ASSERT_TRUE(store.setDataFolder(dir.path()));
    // An empty file counts as unusable, not as a history without hands. Setting it aside frees the
    // name for the copy.
    testing::writeFile(store.pathFor("history.dat"), "");
    const std::string copy = historyBytes(1, 3, 3);
    testing::writeFile(dir.file("history [conflicted copy 1].dat"), copy);
    Records r(store);
    const std::vector<std::string> notices =
        loadAllUserData(store, r.progress, r.settings, r.stats, r.history);
    ASSERT_EQ(r.history.records.size(), 3u);
    // historyBytes numbers the times from 1, so a last time of 3 means all three records arrived
    // in order.
    EXPECT_EQ(r.history.records.back().time, 3);
    EXPECT_EQ(testing::readFile(store.pathFor("history.dat")), copy);
    EXPECT_EQ(notices.size(), 1u);  // the empty file, set aside
    EXPECT_EQ(namesStartingWith(dir.path(), "history.dat.unreadable-").size(), 1u);
    // The conflicted copy is adopted by content and stays where it was.
    EXPECT_TRUE(testing::exists(dir.file("history [conflicted copy 1].dat")));
}

TEST(UserData, NoticesGoToStderrAndTheLogFileOnce) {
    TempFolder dir;
    const std::string logFile = dir.file("imgui_log.txt");
    testing::writeFile(logFile, "earlier log\n");
    std::ostringstream err;
    reportUserFileNotices({"first notice", "second notice"}, err, logFile);
    EXPECT_EQ(err.str(), "first notice\nsecond notice\n");
    // The log is added to, not replaced, and each notice gets a line of its own.
    EXPECT_EQ(testing::readFile(logFile), "earlier log\nfirst notice\nsecond notice\n");
    std::ostringstream quiet;
    // With no notices nothing is written, not even an empty line.
    reportUserFileNotices({}, quiet, logFile);
    EXPECT_EQ(quiet.str(), "");
    EXPECT_EQ(testing::readFile(logFile), "earlier log\nfirst notice\nsecond notice\n");
}

TEST(UserData, FlagsBeyondTheStoredListStayNotEarned) {
    TempFolder dir;
    UserDataStore store;
    ASSERT_TRUE(store.setDataFolder(dir.path()));
    std::string flags;
    // Twenty flags are fewer than the record has slots. A short list is accepted, unlike a
    // truncated set of fields: slots 0 to 19 are earned and the rest stay as they were.
    for (int i = 0; i < 20; ++i) flags += "1 ";
    testing::writeFile(store.pathFor("progress.dat"),
                       "PLO6v5\n500\n1500\n500\n500\n0\n0\n0\n0\n0\n0\n0\n0\n" + flags + "\n");
    Records loaded(store);
    loadAllUserData(store, loaded.progress, loaded.settings, loaded.stats, loaded.history);
    for (size_t i = 0; i < achievementCount; ++i) {
        EXPECT_EQ(loaded.progress.achievements[i], i < 20) << "slot " << i;
    }
    EXPECT_EQ(loaded.progress.mainRating, 1500.0f);
}

TEST(UserData, LoadingFirstTurnsALeftoverCheckpointIntoALogRow) {
    TempFolder dir;
    UserDataStore store;
    ASSERT_TRUE(store.setDataFolder(dir.path()));
    // What a run leaves behind when it ends without its shutdown save. Of the values checked
    // below, the hands are the third field and the end rating the seventh.
    ASSERT_TRUE(writeCheckpoint(store, SessionSummary{1700000000, 300, 20, 18, 90, 500, 540, 800}));
    Records loaded(store);
    loadAllUserData(store, loaded.progress, loaded.settings, loaded.stats, loaded.history);
    // The file has to go once its row is in the log, or the next start would add the same session
    // again.
    EXPECT_FALSE(testing::exists(store.pathFor("session_checkpoint.dat")));
    std::vector<SessionSummary> rows = readSessionLog(store);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].hands, 20u);
    EXPECT_EQ(rows[0].eloEnd, 540.0f);
}

TEST(UserData, ACheckpointThatCannotBeUsedOutlivesTheNextCheckpointAndTheShutdown) {
    // A newer build's layout: set aside when the rename works, held (and never written or
    // removed) when it does not.
    const std::string content = "PLO6CP2\n1700000000 300 20 18 90 500 540 800 7\n";
    // This run's own summary has 10 hands where the planted checkpoint has 20, so the row found at
    // the end can be told apart.
    const SessionSummary atTen{1700000500, 120, 10, 6, 60, 500, 510, 700};
    for (const bool renames : {true, false}) {
        SCOPED_TRACE(renames ? "set aside" : "held");
        TempFolder dir;
        testing::RecordingFileOps ops;
        if (!renames) {
            // Every rename to a kept-copy name (they end in the time's "Z") is refused; the
            // saves' renames go through, so the history is written before the session row.
            ops.fault = testing::RecordingFileOps::Fault{testing::RecordingFileOps::Call::Rename,
                                                         "Z", EBUSY};
        }
        UserDataStore store(ops);
        ASSERT_TRUE(store.setDataFolder(dir.path()));
        testing::writeFile(store.pathFor("session_checkpoint.dat"), content);

        Records r(store);
        const std::vector<std::string> notices =
            loadAllUserData(store, r.progress, r.settings, r.stats, r.history);
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_NE(notices[0].find("session_checkpoint.dat"), std::string::npos) << notices[0];
        const std::vector<std::string> kept =
            namesStartingWith(dir.path(), "session_checkpoint.dat.unreadable-");
        ASSERT_EQ(kept.size(), renames ? 1u : 0u);
        // Where the old bytes must be found from here on: under the kept name when the rename
        // worked, otherwise still under the real name.
        const std::string keptPath =
            renames ? dir.file(kept[0]) : store.pathFor("session_checkpoint.dat");
        EXPECT_EQ(testing::readFile(keptPath), content);

        saveWithCheckpoint(store, r.progress, r.settings, r.stats, r.history, atTen);
        EXPECT_EQ(testing::readFile(keptPath), content);
        // True in both passes for different reasons: after a set-aside it is the checkpoint just
        // saved, and when held it is the old file, which the save left alone.
        EXPECT_EQ(testing::exists(store.pathFor("session_checkpoint.dat")), true);
        bool rowAppended = false;
        saveAtShutdown(store, r.progress, r.settings, r.stats, r.history, atTen, rowAppended);
        EXPECT_EQ(testing::readFile(keptPath), content);
        const std::vector<SessionSummary> rows = readSessionLog(store);
        ASSERT_EQ(rows.size(), 1u);  // this run's row only
        EXPECT_EQ(rows[0].hands, 10u);
    }
}

// A run of `hands` answers that saves at every tenth hand; `killed` ends it without the
// shutdown save. Each run starts a minute after the one before.
void simulateRun(UserDataStore& store, uint32_t hands, bool killed) {
    // Static, so the time moves on from one call to the next, and the lambda below can use it
    // without a capture.
    static int64_t start = 1700000000;
    start += 60;
    Records r(store);
    // Every run starts with the load, as this is the step that recovers the checkpoint of a killed
    // run before the new run writes its own.
    loadAllUserData(store, r.progress, r.settings, r.stats, r.history);
    // The summary as it stands after n answers. At 20 it has 20 hands and an end rating of 520.
    auto summaryAt = [](uint32_t n) {
        return SessionSummary{start, 30.0f * static_cast<float>(n), n,  n / 2, 50,
                              500,   500 + static_cast<float>(n),   900};
    };
    for (uint32_t n = 1; n <= hands; ++n) {
        r.history.addHandAt(n, 0, "AsKsQdJdTc9c", Action::Fold, Action::Fold, true, 50.0f);
        // A run of 25 saves at 10 and 20, so the last five answers exist only in memory. A run of
        // 7 never gets here.
        if (n % 10 == 0) {
            saveWithCheckpoint(store, r.progress, r.settings, r.stats, r.history, summaryAt(n));
        }
    }
    bool rowAppended = false;
    if (!killed)
        saveAtShutdown(store, r.progress, r.settings, r.stats, r.history, summaryAt(hands),
                       rowAppended);
}

TEST(SessionLifecycle, RunsLeaveOneRowEachAndAKilledRunIsRecovered) {
    TempFolder dir;
    UserDataStore store;
    ASSERT_TRUE(store.setDataFolder(dir.path()));

    simulateRun(store, 7, false);  // saved only at shutdown, no checkpoint ever
    EXPECT_FALSE(testing::exists(store.pathFor("session_checkpoint.dat")));
    simulateRun(store, 0, false);  // no answered hand: no row
    simulateRun(store, 25, true);  // killed after 25 hands: the checkpoint holds 20
    SessionSummary left;
    ASSERT_TRUE(testing::readInto(store, checkpointFile, left));
    EXPECT_EQ(left.hands, 20u);
    std::vector<SessionSummary> rows = readSessionLog(store);
    // Still only the first run's row: the killed run gets its own at the next start, not when it
    // dies.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].hands, 7u);

    simulateRun(store, 12, false);  // the next start recovers the killed run first
    rows = readSessionLog(store);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].hands, 20u);
    EXPECT_EQ(rows[2].hands, 12u);
    // The run of 12 wrote a checkpoint at its tenth hand, and the shutdown save removed it again
    // after adding the row.
    EXPECT_FALSE(testing::exists(store.pathFor("session_checkpoint.dat")));
    HandHistoryStore history(store);
    ASSERT_TRUE(history.loadHistory());
    // 39 records in all. Hands 21 to 25 of the killed run came after its last save and are gone.
    EXPECT_EQ(history.records.size(), 7u + 20u + 12u);  // the killed run kept what it saved
}

TEST(SessionLifecycle, ResetRemovesTheStatisticsAndWritesAFreshProgressFile) {
    TempFolder dir;
    UserDataStore store;
    ASSERT_TRUE(store.setDataFolder(dir.path()));
    Records r(store);
    fillEverything(r);
    ASSERT_TRUE(saveAllUserData(store, r.progress, r.settings, r.stats, r.history));
    ASSERT_TRUE(appendSessionRow(store, SessionSummary{1, 2, 3, 4, 5, 6, 7, 8}));
    ASSERT_TRUE(writeCheckpoint(store, SessionSummary{1, 2, 3, 4, 5, 6, 7, 8}));
    // Read before the reset, to show afterwards that the settings were not rewritten with other
    // values.
    std::string settings = testing::readFile(store.pathFor("settings.dat"));

    // The record as the reset leaves it: ratings 500, streaks and day values 0, and the three
    // achievements it had earned still earned (0, 17 and 31).
    r.progress.reset();
    // The progress file is written from the record passed in, so the record has to be reset before
    // this call.
    ASSERT_TRUE(resetStatisticsFiles(store, r.progress));
    std::string flags;
    for (int i = 0; i < 32; ++i) flags += (i == 0 || i == 17 || i == 31) ? "1 " : "0 ";
    EXPECT_EQ(testing::readFile(store.pathFor("progress.dat")),
              "PLO6v5\n500\n500\n500\n500\n0\n0\n0\n0\n0\n0\n0\n0\n" + flags + "\n");
    for (const char* name : {"sessions.csv", "freq_stats.dat", "history.dat"}) {
        EXPECT_FALSE(testing::exists(store.pathFor(name))) << name;
    }
    EXPECT_EQ(testing::readFile(store.pathFor("settings.dat")), settings);
    // The reset removes the three files above but leaves the checkpoint and the settings in place.
    EXPECT_TRUE(testing::exists(store.pathFor("session_checkpoint.dat")));
}

}  // namespace
}  // namespace rangedrill
