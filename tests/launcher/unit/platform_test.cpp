// The launcher's system layer: version files, UTF-8 repair, starting programs without a shell.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform.h"

namespace launcher {
namespace {

namespace fs = std::filesystem;

// Gives each test a real folder for version files and small shell scripts, which the launcher's
// system functions then read or run. Scripts leave their results in files there, since the test
// cannot see a child's arguments directly. The folder name holds the process id, so parallel test
// processes stay apart, and the destructor removes it with its contents, so the next test in the
// same process starts empty.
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
        // The temporary stream closes at the end of this statement. That matters for scripts,
        // because Linux refuses to execute a file that is still open for writing.
        std::ofstream(file, std::ios::binary) << content;
        if (executable) fs::permissions(file, fs::perms::owner_all);
        return file;
    }

  private:
    fs::path path_;
};

TEST(Utf8Test, InvalidBytesBecomeReplacementCharacters) {
    // In these cases each bad byte gets its own replacement: the two overlong bytes become two
    // characters, the three surrogate bytes three.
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
    // Line breaks are removed from the end however many there are, while the space inside stays.
    EXPECT_EQ(readVersionFile(dir.write("c", "2.0 beta\n\n").string()), "2.0 beta");
    EXPECT_EQ(readVersionFile(dir.write("e", "").string()), "");
    // A missing file reads like an empty one, so the caller cannot tell them apart by the result.
    EXPECT_EQ(readVersionFile((dir.path() / "missing").string()), "");
}

TEST(StartProgramTest, StartsWithoutShellAndReportsMissingPrograms) {
    TempFolder dir;
    fs::path marker = dir.path() / "started";
    // A script whose name holds shell syntax: run as a file, never interpreted by a shell.
    fs::path script = dir.write("prog; touch injected",
                                "#!/bin/sh\necho \"$#\" > '" + marker.string() + "'\n", true);
    // Zero means that the program was started, not that it has ended, so the test must wait for
    // the marker.
    EXPECT_EQ(startProgram(script.string()), 0);
    // The steady clock keeps the limit at 20 seconds even if the system time is changed meanwhile.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!fs::exists(marker) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(fs::exists(marker));
    // The shell creates the marker before echo writes to it, so the file can exist while still
    // empty.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(marker);
    std::string args;
    std::getline(in, args);
    EXPECT_EQ(args, "0");  // no arguments
    // If a shell had parsed the script's name, its second command would have created this file in
    // the working directory.
    EXPECT_FALSE(fs::exists("injected"));
    EXPECT_NE(startProgram((dir.path() / "absent").string()), 0);
    // This file exists but has no execute permission, which must be reported like a missing
    // program.
    EXPECT_NE(startProgram(dir.write("plain", "not a program").string()), 0);
    collectEndedChildren();
}

TEST(OpenerTest, SuccessFailureAndOneArgument) {
    TempFolder dir;
    fs::path record = dir.path() / "url";
    fs::path opener = dir.write(
        "opener", "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" + record.string() + "'\n", true);
    // The record is read without waiting because the result reflects the opener's exit status, so
    // the opener has ended by then.
    EXPECT_TRUE(openWithOpener(opener.string(), "https://x.example/a b;$(id)"));
    std::ifstream in(record);
    std::string text;
    std::getline(in, text);
    // The count of 1 shows that the space did not split the link, and $(id) arrives as plain text.
    EXPECT_EQ(text, "1|https://x.example/a b;$(id)");
    // This opener starts properly but exits with 3, which counts as a failure just like one that
    // cannot be started.
    fs::path failing = dir.write("failing", "#!/bin/sh\nexit 3\n", true);
    EXPECT_FALSE(openWithOpener(failing.string(), "https://x.example/"));
    EXPECT_FALSE(openWithOpener((dir.path() / "absent").string(), "https://x.example/"));
}

}  // namespace
}  // namespace launcher
