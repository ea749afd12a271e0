// A named pipe given as a file is refused at once: opening it must not wait for a writer.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "support/unique_folder.h"
#include "system/file_view.h"

namespace rangedrill {
namespace {

TEST(FileViewsOnLinux, ANamedPipeIsRefusedWithoutWaitingForAWriter) {
    const std::filesystem::path root = testing::createUniqueFolder("rangedrill-pipe");
    ASSERT_FALSE(root.empty());
    const std::string pipe = (root / "handranks.enc").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(FileView::open(pipe, 0, 1 << 20).status(), FileView::Status::CannotOpen);
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
}

}  // namespace
}  // namespace rangedrill
