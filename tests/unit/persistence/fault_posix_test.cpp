// Saving into a folder that is read-only for the user, missing, cannot be created, or on a full
// file system: every save reports false, the previous files stay as they were, and nothing
// throws. The read-only and full-disk cases run in a child process, so that the change of user
// or the private mount cannot leak into the other tests.
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "persistence/session_files.h"
#include "persistence/user_data.h"
#include "temp_folder.h"
#include "user_records.h"

namespace rangedrill {
namespace {

using testing::Records;
using testing::TempFolder;

constexpr int skipExit = 77;

// Runs `body` in a forked child and returns its exit code (-1 when it did not exit normally,
// for example because an exception escaped).
int runInChild(const std::function<int()>& body) {
    std::fflush(nullptr);
    pid_t pid = ::fork();
    if (pid == 0) {
        int code = 98;
        try {
            code = body();
        } catch (...) {
            code = 99;
        }
        ::_exit(code);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Records whose files differ from the defaults, `hands` of history among them.
void fill(Records& r, size_t hands, float rating) {
    r.progress.setRating(RatingSlot::SixMax100, rating);
    r.settings.decisionTimer = 20;
    r.stats.freqHands[3] = static_cast<uint32_t>(hands);
    for (size_t i = 0; i < hands; ++i) {
        r.history.addHandAt(static_cast<int64_t>(i), 0, "AsKsQdJdTc9c", Action::Fold, Action::Fold,
                            true, 50.0f);
    }
}

const char* const userFiles[] = {"progress.dat", "settings.dat",           "freq_stats.dat",
                                 "history.dat",  "session_checkpoint.dat", "sessions.csv"};

std::map<std::string, std::string> snapshot(const UserDataStore& store) {
    std::map<std::string, std::string> files;
    for (const char* name : userFiles) files[name] = testing::readFile(store.pathFor(name));
    return files;
}

bool anyTemporaryFile(const std::string& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() == ".tmp") return true;
    }
    return false;
}

// Saves the first generation of every file into `store`'s folder.
void saveFirstGeneration(const UserDataStore& store) {
    Records first(store);
    fill(first, 10, 1111);
    ASSERT_TRUE(saveAllUserData(store, first.progress, first.settings, first.stats, first.history));
    ASSERT_TRUE(writeCheckpoint(store, SessionSummary{1, 2, 10, 5, 50, 500, 510, 900}));
    ASSERT_TRUE(appendSessionRow(store, SessionSummary{1, 2, 10, 5, 50, 500, 510, 900}));
}

// Tries every save with new content; returns 0 when each of them reported failure, otherwise
// the number (1-4) of the first one that claimed success. The session log append is tried only
// with `withAppend` (on a full disk a short row may still fit into the file's last block).
int saveSecondGeneration(const UserDataStore& store, bool withAppend = true) {
    Records second(store);
    fill(second, 20000, 2222);
    if (saveAllUserData(store, second.progress, second.settings, second.stats, second.history))
        return 1;
    if (second.history.saveHistory()) return 2;
    if (writeCheckpoint(store, SessionSummary{3, 4, 20, 5, 25, 500, 520, 900})) return 3;
    if (withAppend && appendSessionRow(store, SessionSummary{3, 4, 20, 5, 25, 500, 520, 900}))
        return 4;
    return 0;
}

TEST(SaveFaults, AFolderReadOnlyForTheUserKeepsEveryFile) {
    TempFolder dir;
    std::filesystem::permissions(dir.path(), std::filesystem::perms(0755));
    UserDataStore store;
    ASSERT_TRUE(store.setDataFolder(dir.path() + "/trainer_data"));
    saveFirstGeneration(store);
    auto before = snapshot(store);
    std::filesystem::permissions(store.dataFolder(), std::filesystem::perms(0555));

    int code = runInChild([&] {
        // Permission bits do not stop root: drop to an unprivileged user first.
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setresgid(65534, 65534, 65534) != 0 ||
             ::setresuid(65534, 65534, 65534) != 0)) {
            return skipExit;
        }
        if (::access(store.pathFor("progress.dat").c_str(), R_OK) != 0) return skipExit;
        return saveSecondGeneration(store);
    });
    std::filesystem::permissions(store.dataFolder(), std::filesystem::perms(0755));
    if (code == skipExit) GTEST_SKIP() << "cannot run as an unprivileged user here";
    EXPECT_EQ(code, 0) << "save number " << code << " claimed success (-1/99: it crashed or threw)";
    EXPECT_EQ(snapshot(store), before);
    EXPECT_FALSE(anyTemporaryFile(store.dataFolder()));
}

TEST(SaveFaults, AFileTheUserMayNotReadIsKeptNotOverwritten) {
    TempFolder dir;
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
    UserDataStore store;
    ASSERT_TRUE(store.setDataFolder(dir.path()));
    const std::string progress =
        "PLO6v5\n4321\n2345\n500\n500\n6\n31\n2\n20442\n3\n14\n15\n92\n1 0 1 \n";
    testing::writeFile(store.pathFor("progress.dat"), progress);
    std::filesystem::permissions(store.pathFor("progress.dat"), std::filesystem::perms::none);

    int code = runInChild([&] {
        // Permission bits do not stop root: drop to an unprivileged user first.
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setresgid(65534, 65534, 65534) != 0 ||
             ::setresuid(65534, 65534, 65534) != 0)) {
            return skipExit;
        }
        if (::access(store.pathFor("progress.dat").c_str(), R_OK) == 0) return skipExit;
        Records r(store);
        std::vector<std::string> notices =
            loadAllUserData(store, r.progress, r.settings, r.stats, r.history);
        if (notices.size() != 1 || notices[0].find("Permission denied") == std::string::npos)
            return 10;
        if (r.progress.mainRating != 500.0f) return 11;
        return saveAllUserData(store, r.progress, r.settings, r.stats, r.history) ? 0 : 12;
    });
    if (code == skipExit) GTEST_SKIP() << "cannot run as an unprivileged user here";
    ASSERT_EQ(code, 0) << "10: not said, 11: values taken, 12: the save failed, -1/99: crashed";
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("progress.dat.unreadable-")) kept.push_back(entry.path().string());
    }
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(testing::readFile(kept[0]), progress);  // root reads it whatever its mode
    EXPECT_EQ(testing::readFile(store.pathFor("progress.dat")).substr(0, 11), "PLO6v5\n500\n");
}

TEST(SaveFaults, AFullFileSystemKeepsEveryFile) {
    TempFolder dir;
    std::string mountPoint = dir.path() + "/small";
    std::filesystem::create_directory(mountPoint);
    int code = runInChild([&] {
        // A private mount namespace: the small file system disappears with the child.
        if (::unshare(CLONE_NEWNS) != 0) return skipExit;
        if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return skipExit;
        if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=512k") != 0) return skipExit;
        UserDataStore store;
        if (!store.setDataFolder(mountPoint + "/trainer_data")) return 10;
        Records first(store);
        fill(first, 10, 1111);
        if (!saveAllUserData(store, first.progress, first.settings, first.stats, first.history))
            return 11;
        if (!writeCheckpoint(store, SessionSummary{1, 2, 10, 5, 50, 500, 510, 900})) return 12;
        if (!appendSessionRow(store, SessionSummary{1, 2, 10, 5, 50, 500, 510, 900})) return 13;
        auto before = snapshot(store);
        {
            // Fill every remaining block.
            FILE* filler = std::fopen((mountPoint + "/filler").c_str(), "wb");
            if (!filler) return 14;
            std::string block(4096, 'f');
            while (std::fwrite(block.data(), 1, block.size(), filler) == block.size()) {
            }
            std::fclose(filler);
        }
        if (int failed = saveSecondGeneration(store, false)) return failed;
        if (snapshot(store) != before) return 20;
        if (anyTemporaryFile(store.dataFolder())) return 21;
        // The append either fails and leaves the log as it was or adds the complete row.
        std::string log = before["sessions.csv"];
        SessionSummary row{3, 4, 20, 5, 25, 500, 520, 900};
        bool appended = appendSessionRow(store, row).ok();
        std::string expectedLog = appended ? log + encodeSessionRow(row) : log;
        if (testing::readFile(store.pathFor("sessions.csv")) != expectedLog) return 22;
        return 0;
    });
    if (code == skipExit) GTEST_SKIP() << "cannot mount a small tmpfs here (needs CAP_SYS_ADMIN)";
    EXPECT_EQ(code, 0) << "1-4: that save claimed success; 10-14: set-up failed; 20: a file "
                          "changed; 21: a temporary file was left; 22: the log was damaged; -1/99: "
                          "crashed or threw";
}

TEST(SaveFaults, AMissingFolderIsRecreatedByTheHistoryWhichIsSavedFirst) {
    TempFolder dir;
    UserDataStore store;
    ASSERT_TRUE(store.setDataFolder(dir.path() + "/trainer_data"));
    std::filesystem::remove_all(store.dataFolder());
    Records r(store);
    fill(r, 3, 1500);
    // history.dat's save creates its folder and comes first, so every file after it is written.
    EXPECT_TRUE(saveAllUserData(store, r.progress, r.settings, r.stats, r.history));
    EXPECT_TRUE(testing::exists(store.pathFor("history.dat")));
    EXPECT_TRUE(testing::exists(store.pathFor("progress.dat")));
    std::filesystem::remove_all(store.dataFolder());
    EXPECT_FALSE(writeCheckpoint(store, SessionSummary{1, 2, 10, 5, 50, 500, 510, 900}));
    EXPECT_FALSE(appendSessionRow(store, SessionSummary{1, 2, 10, 5, 50, 500, 510, 900}));
}

TEST(SaveFaults, AFolderThatCannotBeCreatedMeansDefaultsAndQuietFailures) {
    TempFolder dir;
    testing::writeFile(dir.file("profile"), "a file where the profile folder should be");
    UserDataStore store;
    EXPECT_FALSE(store.setDataFolder(dir.file("profile") + "/.Brasswick Rangedock/trainer_data"));
    Records r(store);
    loadAllUserData(store, r.progress, r.settings, r.stats, r.history);
    EXPECT_EQ(r.progress.mainRating, 500.0f);
    EXPECT_TRUE(r.history.records.empty());
    fill(r, 3, 1500);
    EXPECT_FALSE(saveAllUserData(store, r.progress, r.settings, r.stats, r.history));
    EXPECT_FALSE(writeCheckpoint(store, SessionSummary{1, 2, 10, 5, 50, 500, 510, 900}));
    EXPECT_FALSE(appendSessionRow(store, SessionSummary{1, 2, 10, 5, 50, 500, 510, 900}));
    EXPECT_EQ(testing::readFile(dir.file("profile")), "a file where the profile folder should be");
}

}  // namespace
}  // namespace rangedrill
