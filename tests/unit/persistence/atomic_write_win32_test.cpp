// The Windows side of the durable write against the real condition the copy fallback exists
// for: another program holding the target open, which makes MoveFileExW refuse to replace it;
// and the replace of an existing file being one step, never a removal followed by a rename.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>

#include "persistence/file_ops.h"
#include "persistence/hand_history_store.h"
#include "persistence/save_status.h"
#include "persistence/user_data.h"
#include "persistence/user_data_store.h"
#include "system/utf8_path.h"
#include "temp_folder.h"

namespace rangedrill {
namespace {

using testing::TempFolder;

// Holds `path` open the way another program would, sharing only what `share` allows.
class HeldOpen {
  public:
    HeldOpen(const std::string& path, DWORD share)
        : handle_(CreateFileW(pathFromUtf8(path).c_str(), GENERIC_READ, share, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~HeldOpen() {
        if (valid()) CloseHandle(handle_);
    }
    HeldOpen(const HeldOpen&) = delete;
    HeldOpen& operator=(const HeldOpen&) = delete;
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }

  private:
    HANDLE handle_;
};

TEST(AtomicWriteWindows, ATargetHeldOpenIsCopiedOverWhenTheHolderLetsOthersWrite) {
    struct Case {
        const char* name;
        DWORD share;
        bool written;
    };
    const Case cases[] = {
        {"a reader that shares reading and writing, not deleting",
         FILE_SHARE_READ | FILE_SHARE_WRITE, true},
        {"a reader that shares reading only", FILE_SHARE_READ, false},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        UserDataStore store;
        ASSERT_TRUE(store.setDataFolder(dir.path() + "/Jörg/trainer_data"));
        std::string target = store.pathFor("progress.dat");
        testing::writeFile(target, "old content\n");
        HeldOpen holder(target, c.share);
        ASSERT_TRUE(holder.valid()) << c.name;
        EXPECT_EQ(store.writeFileAtomically(target, "new content\n").ok(), c.written) << c.name;
        EXPECT_EQ(testing::readFile(target), c.written ? "new content\n" : "old content\n")
            << c.name;
        EXPECT_FALSE(testing::exists(target + ".tmp")) << c.name;
    }
}

TEST(AtomicWriteWindows, AHeldHistoryFileKeepsItsOldContent) {
    TempFolder dir;
    UserDataStore store;
    ASSERT_TRUE(store.setDataFolder(dir.path() + "/Jörg/trainer_data"));
    std::string target = store.pathFor("history.dat");
    testing::writeFile(target, "old");
    HandHistoryStore history(store);
    history.addHandAt(1, 0, "AsKsQdJdTc9c", Action::Fold, Action::Fold, true, 50.0f);
    {
        HeldOpen holder(target, FILE_SHARE_READ | FILE_SHARE_WRITE);
        ASSERT_TRUE(holder.valid());
        EXPECT_FALSE(history.saveHistory());
        EXPECT_EQ(testing::readFile(target), "old");
        EXPECT_FALSE(testing::exists(target + ".tmp"));
    }
    EXPECT_TRUE(history.saveHistory());  // once the holder lets go, the replace works again
    EXPECT_NE(testing::readFile(target), "old");
}

TEST(AtomicWriteWindows, AHistoryHeldOpenByAnotherProgramStaysPendingAndIsSaidUntilItIsWritten) {
    // A backup or sync tool holds history.dat open (sharing reading and writing, not deleting):
    // the session's hands stay in memory, the counters wait for them, the user is told, and
    // the save after the holder lets go writes them all.
    TempFolder dir;
    UserDataStore store;
    ASSERT_TRUE(store.setDataFolder(dir.path() + "/Jörg/trainer_data"));
    HandHistoryStore history(store);
    ProgressRecord progress;
    SettingsRecord settings;
    StatsRecord stats;
    ASSERT_TRUE(saveAllUserData(store, progress, settings, stats, history));
    const std::string target = store.pathFor("history.dat");
    for (int i = 0; i < 12; ++i) {
        history.addHandAt(i, 0, "AsKsQdJdTc9c", Action::Fold, Action::Raise, false, 50.0f);
        ++stats.freqHands[0];
    }
    SaveStatus status;
    {
        HeldOpen holder(target, FILE_SHARE_READ | FILE_SHARE_WRITE);
        ASSERT_TRUE(holder.valid());
        const SaveReport report = saveAllUserData(store, progress, settings, stats, history);
        ASSERT_FALSE(report.ok());
        EXPECT_EQ(report.failed[0].file, "history.dat");
        EXPECT_NE(report.failed[0].reason.find("another program holds the file open"),
                  std::string::npos)
            << report.failed[0].reason;
        status.take(report);
        EXPECT_EQ(status.noticeLine().rfind("history.dat", 0), 0u) << status.noticeLine();
        HandHistoryStore onDisk(store);
        onDisk.loadHistory();
        EXPECT_TRUE(onDisk.records.empty());
    }
    const SaveReport again = saveAllUserData(store, progress, settings, stats, history);
    EXPECT_TRUE(again.ok());
    status.take(again);
    EXPECT_FALSE(status.pending());
    HandHistoryStore onDisk(store);
    ASSERT_TRUE(onDisk.loadHistory());
    EXPECT_EQ(onDisk.records.size(), 12u) << "no hand was dropped";
}

// A replace that cannot happen (the new file held open by a program that does not let it be
// renamed) leaves the existing target whole: a replace made of a removal and a rename would have
// removed it first.
TEST(AtomicWriteWindows, AReplaceThatCannotHappenLeavesTheExistingTargetWhole) {
    TempFolder dir;
    std::string target = dir.path() + "/Jörg/progress.dat";
    std::filesystem::create_directories(pathFromUtf8(dir.path() + "/Jörg"));
    testing::writeFile(target, "old content\n");
    testing::writeFile(target + ".tmp", "new content\n");
    FileOps& ops = systemFileOps();
    {
        HeldOpen holder(target + ".tmp", FILE_SHARE_READ);
        ASSERT_TRUE(holder.valid());
        EXPECT_EQ(ops.rename((target + ".tmp").c_str(), target.c_str()), -1);
        EXPECT_EQ(testing::readFile(target), "old content\n");
    }
    EXPECT_EQ(ops.rename((target + ".tmp").c_str(), target.c_str()), 0);
    EXPECT_EQ(testing::readFile(target), "new content\n");
    EXPECT_FALSE(testing::exists(target + ".tmp"));
}

}  // namespace
}  // namespace rangedrill
