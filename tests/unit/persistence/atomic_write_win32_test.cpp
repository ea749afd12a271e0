// The Windows side of the durable write against the real condition the copy fallback exists
// for: another program holding the target open, which makes MoveFileExW refuse to replace it.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "persistence/hand_history_store.h"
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
        EXPECT_EQ(store.writeFileAtomically(target, "new content\n"), c.written) << c.name;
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

}  // namespace
}  // namespace rangedrill
