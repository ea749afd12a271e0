// The launcher's system layer: version files (only small regular files), UTF-8 repair, starting
// programs without a shell and collecting them when they end.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "programs.h"
#include "small_file.h"

namespace launcher {
namespace {

namespace fs = std::filesystem;

class TempFolder {
  public:
    TempFolder()
        : path_(fs::temp_directory_path() / ("launcher-test-" + std::to_string(getpid()))) {
        fs::create_directories(path_);
    }
    ~TempFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }
    fs::path write(const std::string& name, const std::string& content, bool executable = false) {
        fs::path file = path_ / name;
        std::ofstream(file, std::ios::binary) << content;
        if (executable) fs::permissions(file, fs::perms::owner_all);
        return file;
    }

  private:
    fs::path path_;
};

TEST(Utf8Test, InvalidBytesBecomeReplacementCharacters) {
    const std::pair<std::string, std::string> cases[] = {
        {"3.1.1", "3.1.1"},
        {"v\xC3\xA9", "v\xC3\xA9"},                                // é stays
        {"\xE2\x82\xAC", "\xE2\x82\xAC"},                          // €
        {"\xF0\x9F\x83\x8F", "\xF0\x9F\x83\x8F"},                  // a four-byte card
        {"a\xFFz", "a\xEF\xBF\xBDz"},                              // stray byte
        {"\xC3", "\xEF\xBF\xBD"},                                  // cut short
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // overlong
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // surrogate
        {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // > U+10FFFF
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(validUtf8(in), out);
}

TEST(VersionFileTest, WholeContentWithoutTheLineBreak) {
    TempFolder dir;
    EXPECT_EQ(readVersionFile(dir.write("p", "3.1.1").string()), "3.1.1");
    EXPECT_EQ(readVersionFile(dir.write("t", "3.1.1\r\n").string()), "3.1.1");
    EXPECT_EQ(readVersionFile(dir.write("c", "2.0 beta\n\n").string()), "2.0 beta");
    EXPECT_EQ(readVersionFile(dir.write("e", "").string()), "");
    EXPECT_EQ(readVersionFile((dir.path() / "missing").string()), "");
    // Notepad's byte-order mark is not part of the version.
    EXPECT_EQ(readVersionFile(dir.write("b",
                                        "\xEF\xBB\xBF"
                                        "3.1.1\r\n")
                                  .string()),
              "3.1.1");
}

TEST(VersionFileTest, OnlyASmallRegularFileIsRead) {
    TempFolder dir;
    // A FIFO nobody writes to: refused at once, the read does not wait for a writer.
    fs::path fifo = dir.path() / "p";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(readVersionFile(fifo.string()), "");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(readSmallFile(fifo.string(), 100).status, SmallFile::Status::NotRegular);
    EXPECT_EQ(readVersionFile(dir.path().string()), "");  // a folder
    EXPECT_EQ(readVersionFile("/dev/zero"), "");          // a device that never ends
    // The bound: at most maxVersionFileBytes.
    std::string most(maxVersionFileBytes, '1');
    EXPECT_EQ(readVersionFile(dir.write("t", most).string()), most);
    EXPECT_EQ(readVersionFile(dir.write("c", most + "1").string()), "");
    EXPECT_EQ(readSmallFile(dir.write("c", most + "1").string(), maxVersionFileBytes).status,
              SmallFile::Status::TooLarge);
    // A link to a regular file is read like the file.
    fs::create_symlink(dir.path() / "t", dir.path() / "link");
    EXPECT_EQ(readVersionFile((dir.path() / "link").string()), most);
}

// Children of this process that have ended and wait to be collected.
int zombieChildren() {
    int count = 0;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        std::ifstream in(entry.path() / "stat");
        std::string text;
        if (!std::getline(in, text)) continue;
        std::size_t close = text.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream rest(text.substr(close + 1));
        char state = 0;
        int parent = 0;
        rest >> state >> parent;
        if (state == 'Z' && parent == getpid()) ++count;
    }
    return count;
}

TEST(StartProgramTest, AnEndedProgramIsCollectedAtOnce) {
    TempFolder dir;
    fs::path marker = dir.path() / "ended";
    fs::path script = dir.write("quick", "#!/bin/sh\ntouch '" + marker.string() + "'\n", true);
    ASSERT_TRUE(startProgram(script.string()));
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!fs::exists(marker) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(fs::exists(marker));
    // Within a second of its end no zombie is left (nothing else of the launcher runs here).
    deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (zombieChildren() > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(zombieChildren(), 0);
}

TEST(StartProgramTest, StartsWithoutShellAndReportsMissingPrograms) {
    TempFolder dir;
    fs::path marker = dir.path() / "started";
    // A script whose name holds shell syntax: run as a file, never interpreted by a shell.
    fs::path script = dir.write("prog; touch injected",
                                "#!/bin/sh\necho \"$#\" > '" + marker.string() + "'\n", true);
    EXPECT_TRUE(startProgram(script.string()));
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!fs::exists(marker) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(fs::exists(marker));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(marker);
    std::string args;
    std::getline(in, args);
    EXPECT_EQ(args, "0");  // no arguments
    EXPECT_FALSE(fs::exists("injected"));
    EXPECT_FALSE(startProgram((dir.path() / "absent").string()));
    EXPECT_FALSE(startProgram(dir.write("plain", "not a program").string()));
}

TEST(OpenerTest, SuccessFailureAndOneArgument) {
    TempFolder dir;
    fs::path record = dir.path() / "url";
    fs::path opener = dir.write(
        "opener", "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" + record.string() + "'\n", true);
    EXPECT_TRUE(openWithOpener(opener.string(), "https://x.example/a b;$(id)"));
    std::ifstream in(record);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "1|https://x.example/a b;$(id)");
    fs::path failing = dir.write("failing", "#!/bin/sh\nexit 3\n", true);
    EXPECT_FALSE(openWithOpener(failing.string(), "https://x.example/"));
    EXPECT_FALSE(openWithOpener((dir.path() / "absent").string(), "https://x.example/"));
}

}  // namespace
}  // namespace launcher
