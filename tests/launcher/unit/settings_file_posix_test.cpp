// The settings file as the launcher reads it on Linux: a missing file, a malformed one, a FIFO
// and one over the bound.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "settings.h"
#include "small_file.h"

namespace launcher {
namespace {

TEST(SettingsTest, MissingFileIsNoError) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("launcher-settings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    EXPECT_EQ(loadSettings((dir / "absent.conf").string()).error(), "");
    {
        std::ofstream out(dir / "bad.conf");
        out << "probe_url = ftp://x\n";
    }
    EXPECT_NE(loadSettings((dir / "bad.conf").string()).error(), "");
    // Only a small regular file is read: a FIFO is refused at once, without waiting for a
    // writer, and so is a file larger than the bound.
    std::filesystem::path fifo = dir / "fifo.conf";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    auto start = std::chrono::steady_clock::now();
    const auto fromFifo = loadSettings(fifo.string());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(fromFifo.error(), "not a regular file");
    EXPECT_EQ(fromFifo.valueOr(LauncherSettings{}).probeUrl, LauncherSettings{}.probeUrl);
    {
        std::ofstream out(dir / "large.conf");
        out << std::string(maxSettingsFileBytes, '#') << "\n";
    }
    EXPECT_EQ(loadSettings((dir / "large.conf").string()).error(), "too large");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace launcher
