/*
 * Runs the saves of the user data through file operations that log their calls and can be told to
 * fail, then checks both the order of the calls and what is left on disk. A full save goes through
 * a .tmp file, a flush, a rename and a folder sync, while the session log is appended in place.
 * The AtomicWrite tests share one store and one recorder, so a fault set on the recorder affects
 * the store's next calls. The DataFolder tests use real file operations to check path joining,
 * folder creation and the reset of statistics.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "persistence/atomic_file.h"
#include "persistence/hand_history_store.h"
#include "persistence/session_files.h"
#include "persistence/user_data_store.h"
#include "recording_file_ops.h"
#include "temp_folder.h"

namespace rangedrill {
namespace {

using testing::RecordingFileOps;
using testing::TempFolder;
using Call = RecordingFileOps::Call;

// The order of the members matters: `store` is built on `ops`, so `ops` has to be declared first.
// The temporary folder precedes both and is therefore destroyed last.
class AtomicWrite : public ::testing::Test {
  protected:
    void SetUp() override {
        ops.folder = dir.path();
        ASSERT_TRUE(store.setDataFolder(dir.path()));
        target = store.pathFor("progress.dat");
    }
    TempFolder dir;
    RecordingFileOps ops;
    UserDataStore store{ops};
    std::string target;
};

TEST_F(AtomicWrite, FlushesTheTemporaryFileBeforeTheRenameAndSyncsTheFolderAfter) {
    std::string content(5000, 'x');  // several short writes
    ASSERT_TRUE(store.writeFileAtomically(target, content));
    // Comparing the whole log also catches extra or missing calls. A rename before the flush could
    // leave an incomplete file under the real name after a power cut, and without the folder sync
    // the rename itself could be lost.
    EXPECT_EQ(ops.log,
              (std::vector<std::string>{"open progress.dat.tmp", "fsync progress.dat.tmp",
                                        "rename progress.dat.tmp -> progress.dat", "sync <dir>"}));
    EXPECT_EQ(testing::readFile(target), content);
    EXPECT_FALSE(testing::exists(target + ".tmp"));
}

TEST_F(AtomicWrite, TheHistorySaveUsesTheSameOrder) {
    HandHistoryStore history(store);
    history.addHandAt(1, 0, "AsKsQdJdTc9c", Action::Fold, Action::Fold, true, 50.0f);
    ASSERT_TRUE(history.saveHistory());
    EXPECT_EQ(ops.log,
              (std::vector<std::string>{"open history.dat.tmp", "fsync history.dat.tmp",
                                        "rename history.dat.tmp -> history.dat", "sync <dir>"}));
}

TEST_F(AtomicWrite, TheSessionLogAppendIsFlushedAndItsCreationSynced) {
    SessionSummary row{1, 2, 3, 4, 5, 6, 7, 8};
    ASSERT_TRUE(appendSessionRow(store, row));
    // The first append creates the file, so its new folder entry has to be synced as well. The
    // second one, checked below, finds the file in place and flushes only its contents.
    EXPECT_EQ(ops.log,
              (std::vector<std::string>{"open sessions.csv", "fsync sessions.csv", "sync <dir>"}));
    ops.log.clear();
    ASSERT_TRUE(appendSessionRow(store, row));
    EXPECT_EQ(ops.log, (std::vector<std::string>{"open sessions.csv", "fsync sessions.csv"}));
    // A fault names the call, the file it applies to and the errno to report. The assignment
    // further down replaces this one, so the write works again when the flush fails.
    ops.fault = RecordingFileOps::Fault{Call::Write, "sessions.csv", ENOSPC};
    EXPECT_FALSE(appendSessionRow(store, row));
    ops.fault = RecordingFileOps::Fault{Call::Fsync, "sessions.csv", EIO};
    EXPECT_FALSE(appendSessionRow(store, row));
}

TEST_F(AtomicWrite, AFailedStepKeepsTheOldFileAndRemovesTheTemporaryOne) {
    struct Case {
        const char* name;
        RecordingFileOps::Fault fault;
    };
    // Each fault strikes before the rename, while the target is still untouched, so the old
    // content must survive in every case.
    const Case cases[] = {
        {"the temporary file cannot be created (read-only folder)", {Call::Open, ".tmp", EROFS}},
        {"the disk is full", {Call::Write, ".tmp", ENOSPC}},
        {"the flush to disk fails", {Call::Fsync, ".tmp", EIO}},
        {"the close reports a delayed write error", {Call::Close, ".tmp", EIO}},
    };
    for (const Case& c : cases) {
        // Restores the old content on each pass, so that one case can't affect the next.
        testing::writeFile(target, "old content\n");
        ops.fault = c.fault;
        EXPECT_FALSE(store.writeFileAtomically(target, "new content\n")) << c.name;
        EXPECT_EQ(testing::readFile(target), "old content\n") << c.name;
        EXPECT_FALSE(testing::exists(target + ".tmp")) << c.name;
    }
}

TEST_F(AtomicWrite, ARefusedRenameCopiesOverTheTargetAndRemovesTheTemporaryFile) {
    testing::writeFile(target, "old content\n");
    ops.fault = RecordingFileOps::Fault{Call::Rename, "progress.dat", EBUSY};
    // A refused rename still counts as success here, because the content is then copied over the
    // target. This path gives up the atomic replacement.
    ASSERT_TRUE(store.writeFileAtomically(target, "new content\n"));
    EXPECT_EQ(testing::readFile(target), "new content\n");
    EXPECT_FALSE(testing::exists(target + ".tmp"));

    // The copy succeeded but the temporary file could not be removed: reported as a failure.
    struct RenameAndUnlinkFail : RecordingFileOps {
        int rename(const char*, const char*) override {
            errno = EBUSY;
            return -1;
        }
        int unlink(const char*) override {
            errno = EACCES;
            return -1;
        }
    } failing;
    UserDataStore stuck(failing);
    ASSERT_TRUE(stuck.setDataFolder(dir.path()));
    // The result is false although the new content is already in place, so a caller can't take a
    // failure to mean that the old file was kept.
    EXPECT_FALSE(stuck.writeFileAtomically(target, "third\n"));
    EXPECT_EQ(testing::readFile(target), "third\n");
}

TEST_F(AtomicWrite, TheHistorySaveHasNoCopyFallback) {
    HandHistoryStore history(store);
    testing::writeFile(dir.file("history.dat"), "old");
    history.addHandAt(1, 0, "AsKsQdJdTc9c", Action::Fold, Action::Fold, true, 50.0f);
    ops.fault = RecordingFileOps::Fault{Call::Rename, "history.dat", EBUSY};
    // The same EBUSY that writeFileAtomically works around makes this save fail, with the old
    // history intact and the temporary file removed.
    EXPECT_FALSE(history.saveHistory());
    EXPECT_EQ(testing::readFile(dir.file("history.dat")), "old");
    EXPECT_FALSE(testing::exists(dir.file("history.dat.tmp")));
}

TEST_F(AtomicWrite, AStaleTemporaryFileIsOverwrittenAndNeverRead) {
    // Far longer than the six bytes written next, so any part of it that was not truncated would
    // show up in the target.
    testing::writeFile(target + ".tmp", std::string(10000, 'g'));  // left by a killed write
    ASSERT_TRUE(store.writeFileAtomically(target, "fresh\n"));
    EXPECT_EQ(testing::readFile(target), "fresh\n");
    EXPECT_FALSE(testing::exists(target + ".tmp"));
}

TEST(DataFolder, PathsJoinWithOneSeparatorOrStayBare) {
    UserDataStore store;
    // An empty folder is accepted and leaves file names bare, so they resolve against the working
    // directory.
    EXPECT_TRUE(store.setDataFolder(""));
    EXPECT_EQ(store.pathFor("progress.dat"), "progress.dat");
    TempFolder dir;
    // Neither `a` nor `b` exists yet, so the call has to create both levels. The trailing slash
    // must not lead to a double separator in the paths.
    ASSERT_TRUE(store.setDataFolder(dir.path() + "/a/b/"));
    EXPECT_EQ(store.pathFor("settings.dat"), dir.path() + "/a/b/settings.dat");
    ASSERT_TRUE(store.setDataFolder(dir.path() + "/a/b"));
    EXPECT_EQ(store.pathFor("settings.dat"), dir.path() + "/a/b/settings.dat");
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() + "/a/b"));
}

TEST(DataFolder, AFolderThatCannotBeCreatedIsReportedOnceOnStderr) {
    TempFolder dir;
    // A regular file in the parent's place stops the folder from being created even for root,
    // which permission bits would not.
    testing::writeFile(dir.file("blocker"), "a file where a folder should be");
    UserDataStore store;
    std::string folder = dir.file("blocker") + "/trainer_data";
    EXPECT_FALSE(store.setDataFolder(folder));
    EXPECT_FALSE(store.folderUsable());
    EXPECT_FALSE(store.folderError().empty());
    std::ostringstream err;
    // Returns true when there was a failure to report. The line has to name both the folder and
    // the reason, and end in a single newline.
    EXPECT_TRUE(reportDataFolderFailure(store, err));
    std::string line = err.str();
    EXPECT_NE(line.find(folder), std::string::npos) << line;
    EXPECT_NE(line.find(store.folderError()), std::string::npos) << line;
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
    // Saves then fail quietly.
    EXPECT_FALSE(store.writeFileAtomically(store.pathFor("progress.dat"), "x"));

    UserDataStore fine;
    ASSERT_TRUE(fine.setDataFolder(dir.file("ok")));
    std::ostringstream none;
    // With a usable folder nothing is written and the result is false.
    EXPECT_FALSE(reportDataFolderFailure(fine, none));
    EXPECT_EQ(none.str(), "");
}

TEST(DataFolder, ResetRemovesTheStatisticsFilesOnly) {
    TempFolder dir;
    UserDataStore store;
    ASSERT_TRUE(store.setDataFolder(dir.path()));
    for (const char* name : {"progress.dat", "sessions.csv", "freq_stats.dat", "history.dat",
                             "settings.dat", "session_checkpoint.dat"}) {
        testing::writeFile(store.pathFor(name), "x");
    }
    store.removeStatisticsFiles();
    store.removeStatisticsFiles();  // missing files are no error
    for (const char* name : {"progress.dat", "sessions.csv", "freq_stats.dat", "history.dat"}) {
        EXPECT_FALSE(testing::exists(store.pathFor(name))) << name;
    }
    // Settings and the session checkpoint are not statistics, so a reset has to leave them in
    // place.
    EXPECT_TRUE(testing::exists(store.pathFor("settings.dat")));
    EXPECT_TRUE(testing::exists(store.pathFor("session_checkpoint.dat")));
}

}  // namespace
}  // namespace rangedrill
