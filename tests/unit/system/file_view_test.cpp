// A file's whole contents for one reading pass: the bytes exactly as stored (mapped or read),
// the size bounds checked before anything is read, and every file that is not a regular file
// refused without waiting for it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "support/unique_folder.h"
#include "system/file_view.h"
#include "system/utf8_path.h"

namespace rangedrill {
namespace {

namespace fs = std::filesystem;

// Opens files through FileView and compares status and text with what was stored. gtest builds a
// new fixture object for each test, so root_ is a new folder every time; write puts a file there
// and returns the UTF-8 path that FileView::open takes, and TearDown removes the folder again.
class FileViews : public ::testing::Test {
  protected:
    void TearDown() override {
        std::error_code ec;
        // The error_code overload reports a failed removal in ec instead of throwing out of
        // TearDown.
        fs::remove_all(root_, ec);
    }
    std::string write(const std::string& name, const std::string& bytes) {
        std::string path = utf8FromPath(root_) + "/" + name;
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the path is opened for reading. Binary mode keeps Windows from turning "\n" into
        // two bytes.
        std::ofstream(pathFromUtf8(path), std::ios::binary) << bytes;
        return path;
    }
    fs::path root_ = testing::createUniqueFolder("rangedrill-view");
};

TEST_F(FileViews, GivesTheBytesAsStoredWithinTheSizeBounds) {
    ASSERT_FALSE(root_.empty());
    std::string bytes(70000, '\0');
    // The values start 7, 138, 13 and, as 131 is odd, pass through all 256 byte values, so zero
    // bytes and line ends are among those compared.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 131 + 7);
    const std::string path = write("rows ü.enc", bytes);
    struct Case {
        std::size_t minBytes, maxBytes;
        FileView::Status status;
    };
    // Both bounds are inclusive: 70000..70000 accepts the file, while a minimum of 70001 or a
    // maximum of 69999 misses it by one byte.
    for (const Case& c :
         {Case{0, 1 << 20, FileView::Status::Ok}, Case{70000, 70000, FileView::Status::Ok},
          Case{70001, 1 << 20, FileView::Status::BadSize},
          Case{0, 69999, FileView::Status::BadSize}}) {
        FileView view = FileView::open(path, c.minBytes, c.maxBytes);
        EXPECT_EQ(view.status(), c.status) << c.minBytes << ".." << c.maxBytes;
        if (c.status == FileView::Status::Ok) {
            EXPECT_EQ(view.text(), bytes);
        } else {
            EXPECT_TRUE(view.text().empty());
        }
    }
}

TEST_F(FileViews, AnEmptyFileWithinItsBoundsIsEmptyText) {
    FileView view = FileView::open(write("empty", ""), 0, 10);
    // The text is empty for a refused file too, so only the status tells the two apart.
    EXPECT_EQ(view.status(), FileView::Status::Ok);
    EXPECT_TRUE(view.text().empty());
}

TEST_F(FileViews, MissingFilesAndFoldersCannotBeOpened) {
    fs::create_directories(root_ / "data");
    for (const std::string& path :
         {utf8FromPath(root_) + "/missing.enc", utf8FromPath(root_) + "/data"}) {
        EXPECT_EQ(FileView::open(path, 0, 1 << 20).status(), FileView::Status::CannotOpen) << path;
    }
}

TEST_F(FileViews, AMovedViewKeepsTheBytesAndLeavesTheOtherEmpty) {
    const std::string path = write("moved", "1\tAAKK\n");
    FileView first = FileView::open(path, 0, 100);
    FileView second = std::move(first);
    EXPECT_EQ(second.text(), "1\tAAKK\n");
    EXPECT_TRUE(first.text().empty());  // NOLINT(bugprone-use-after-move): the moved-from state
    // Assigning back into the moved-from view shows that it can still be reused.
    first = std::move(second);
    EXPECT_EQ(first.text(), "1\tAAKK\n");
}

}  // namespace
}  // namespace rangedrill
