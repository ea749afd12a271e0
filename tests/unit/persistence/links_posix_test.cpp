// A user file that is a symbolic link is written through to the file it names and stays a link;
// a session log that is a folder or a pipe is set aside and the row starts a new log (and no
// open ever waits on the pipe).
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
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
namespace fs = std::filesystem;

// Saves through links in the data folder to files in a sibling folder, as a user might set up for
// syncing, then loads through the same links.
TEST(LinkedFiles, AUserFileThatIsALinkIsWrittenThroughAndStaysALink) {
    TempFolder dir;
    fs::create_directory(dir.file("synced"));
    fs::create_directory(dir.file("trainer_data"));
    UserDataStore store;
    ASSERT_TRUE(store.setDataFolder(dir.file("trainer_data")));
    for (const char* name : {"progress.dat", "history.dat"}) {
        // The targets start out empty, so any content found in them after saving must have come
        // through the link.
        testing::writeFile(dir.file("synced/") + name, "");
        // A relative link target is resolved from the folder that holds the link, here
        // trainer_data, hence the leading "../".
        fs::create_symlink(std::string("../synced/") + name, store.pathFor(name));
    }
    Records r(store);
    r.progress.setRating(RatingSlot::SixMax100, 1234);
    r.history.addHandAt(5, 3, "AsKsQdJdTc9c", Action::Fold, Action::Raise, false, 40.0f);
    ASSERT_TRUE(saveAllUserData(store, r.progress, r.settings, r.stats, r.history));
    for (const char* name : {"progress.dat", "history.dat"}) {
        SCOPED_TRACE(name);
        // Renaming a finished temporary file onto the link would replace the link itself and leave
        // the target empty; this check and the next one catch that.
        EXPECT_TRUE(fs::is_symlink(store.pathFor(name)));
        EXPECT_FALSE(testing::readFile(dir.file("synced/") + name).empty());
        EXPECT_FALSE(testing::exists(dir.file("synced/") + name + ".tmp"));
    }
    // Fresh records ensure that the values checked below come from disk. The rating set for
    // SixMax100 comes back as mainRating.
    Records loaded(store);
    EXPECT_TRUE(
        loadAllUserData(store, loaded.progress, loaded.settings, loaded.stats, loaded.history)
            .empty());
    EXPECT_EQ(loaded.progress.mainRating, 1234.0f);
    EXPECT_EQ(loaded.history.records.size(), 1u);
}

TEST(LinkedFiles, ASessionLogThatIsNoFileIsSetAsideAndTheRowStartsANewLog) {
    for (const char* kind : {"folder", "pipe"}) {
        SCOPED_TRACE(kind);
        TempFolder dir;
        UserDataStore store;
        ASSERT_TRUE(store.setDataFolder(dir.path()));
        const std::string log = store.pathFor("sessions.csv");
        if (std::string(kind) == "folder") {
            fs::create_directory(log);
        } else {
            // Opening a pipe for reading normally blocks until a writer appears, so a mistake here
            // would hang the test and not just fail it.
            ASSERT_EQ(::mkfifo(log.c_str(), 0644), 0);
        }
        std::vector<std::string> notices;
        // The third value of the summary is the number of hands, 3, which is read back below.
        ASSERT_TRUE(appendSessionRowOrSetAside(store, SessionSummary{7, 1, 3, 2, 66, 500, 501, 9},
                                               notices));
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_NE(notices[0].find("sessions.csv"), std::string::npos) << notices[0];
        ASSERT_EQ(readSessionLog(store).size(), 1u);
        EXPECT_EQ(readSessionLog(store)[0].hands, 3u);
        // Exactly one entry with the set-aside prefix shows that the folder or pipe was renamed
        // and not deleted.
        size_t kept = 0;
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            if (entry.path().filename().string().starts_with("sessions.csv.unreadable-")) ++kept;
        }
        EXPECT_EQ(kept, 1u);
    }
}

}  // namespace
}  // namespace rangedrill
