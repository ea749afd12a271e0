// The settings and version files as the launcher reads them on Windows: by UTF-8 path through
// the wide-character calls, a missing file, a folder, a file over the bound, a byte-order mark.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "programs.h"
#include "settings.h"
#include "small_file.h"
#include "system/utf8_path.h"

namespace launcher {
namespace {

TEST(SmallFileWindows, ReadsOnlySmallFilesByTheirUtf8Path) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / u8"launcher-Jörg-データ";
    std::filesystem::create_directories(dir);
    std::string folder = rangedrill::utf8FromPath(dir);
    EXPECT_EQ(readSmallFile(folder + "/absent", 100).status, SmallFile::Status::Missing);
    EXPECT_EQ(loadSettings(folder + "/absent.conf").error(), "");
    EXPECT_EQ(readSmallFile(folder, 100).status, SmallFile::Status::NotRegular);
    {
        std::ofstream out(dir / "p", std::ios::binary);
        out << "\xEF\xBB\xBF"
            << "3.1.2\r\n";
    }
    EXPECT_EQ(readVersionFile(folder + "/p"), "3.1.2");
    {
        std::ofstream out(dir / "BWTrainer.conf", std::ios::binary);
        out << "\xEF\xBB\xBF"
            << "support_email = zoe@example.org\r\n";
    }
    const auto read = loadSettings(folder + "/BWTrainer.conf");
    EXPECT_EQ(read.error(), "");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->supportEmail, "zoe@example.org");
    {
        std::ofstream out(dir / "large.conf", std::ios::binary);
        out << std::string(maxSettingsFileBytes + 1, '#');
    }
    EXPECT_EQ(loadSettings(folder + "/large.conf").error(), "too large");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace launcher
