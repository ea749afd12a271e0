// The Linux side of the operating-system layer: the process count behind the single-instance
// rule, the per-user folder, the running executable and the choice of the UI font files.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/startup_paths.h"
#include "temp_folder.h"

namespace rangedrill {
namespace {

namespace fs = std::filesystem;

// A fake /proc: one folder per (entry name, comm contents); an empty comm writes no file.
fs::path makeProcTree(const TempFolder& tmp,
                      const std::vector<std::pair<std::string, std::string>>& entries) {
    fs::path root = tmp.path() / "proc";
    fs::create_directories(root);
    for (const auto& [name, comm] : entries) {
        fs::create_directories(root / name);
        // The temporary stream closes at the end of the statement, so the name is on disk before
        // anything counts it.
        if (!comm.empty()) std::ofstream(root / name / "comm") << comm;
    }
    return root;
}

TEST(ProcessCount, CountsExactNamesOfNumericEntriesOnly) {
    TempFolder tmp;
    fs::path proc = makeProcTree(tmp, {
                                          {"1", "rangedrill\n"},
                                          {"20", "rangedrill\n"},
                                          {"31", "Rangedrill\n"},   // case differs
                                          {"42", "rangedrill2\n"},  // longer name
                                          {"43", "rangedril\n"},    // shorter name
                                          {"50", "BWTrainer\n"},
                                          {"self", "rangedrill\n"},  // not a process id
                                          {"61", ""},                // ended while listed
                                      });
    // Only entries 1 and 20 count. The name has to match in full and in case once the newline is
    // dropped, and the entry has to be a number. An entry without a comm file is passed over and
    // does not spoil the count.
    EXPECT_EQ(countProcessesNamed("rangedrill", proc.string()), 2);
    EXPECT_EQ(countProcessesNamed("BWTrainer", proc.string()), 1);
    EXPECT_EQ(countProcessesNamed("nothing", proc.string()), 0);
}

TEST(ProcessCount, UnreadableProcessListIsNoCount) {
    TempFolder tmp;
    // No value, as opposed to the 0 for an unknown name above, lets a caller tell "none running"
    // from "could not find out".
    EXPECT_EQ(countProcessesNamed("rangedrill", (tmp.path() / "missing").string()), std::nullopt);
}

TEST(ProcessCount, RealProcessListSeesThisTest) {
    // This test's own executable is counted under its own name (comm holds at most 15 bytes).
    std::ifstream comm("/proc/self/comm");
    std::string self;
    std::getline(comm, self);
    // Without a folder argument the count reads the real process list.
    std::optional<int> count = countProcessesNamed(self);
    ASSERT_TRUE(count.has_value());
    // At least one, not exactly one, because other copies of the test may be running at the same
    // time.
    EXPECT_GE(*count, 1);
}

TEST(ProcessCount, TheExecutableNameIsTheProgramName) {
    // Ten characters, which fits in the 15 bytes that comm can hold, so the full name can be
    // matched.
    EXPECT_EQ(executableFileName("rangedrill"), "rangedrill");
}

TEST(PerUserFolder, ProfileFollowedByTheDotFolder) {
    struct Case {
        const char* profile;
        const char* expected;
    };
    // Exactly one slash joins the two parts, whether or not the profile ends in one. An empty
    // profile and "/" therefore give the same folder.
    for (Case c : {Case{"/home/ann", "/home/ann/.Brasswick Rangedock/"},
                   Case{"/home/ann/", "/home/ann/.Brasswick Rangedock/"},
                   Case{"", "/.Brasswick Rangedock/"}, Case{"/", "/.Brasswick Rangedock/"},
                   Case{"/home/Zoë Müller", "/home/Zoë Müller/.Brasswick Rangedock/"}}) {
        EXPECT_EQ(perUserFolder(c.profile), c.expected) << "profile " << c.profile;
    }
}

TEST(ProfileFolder, HomeFirstThenThePasswordDatabase) {
    const char* saved = std::getenv("HOME");
    // Copied, because the pointer from getenv may no longer be valid once setenv has changed the
    // variable.
    std::string savedHome = saved != nullptr ? saved : "";
    setenv("HOME", "/somewhere/else", 1);
    EXPECT_EQ(profileFolder(), "/somewhere/else");
    setenv("HOME", "", 1);
    std::string fromPasswd = profileFolder();
    EXPECT_FALSE(fromPasswd.empty()) << "an empty HOME should fall back to the user's entry";
    unsetenv("HOME");
    EXPECT_EQ(profileFolder(), fromPasswd);
    // The environment is shared with the other tests in this process. The checks above are all
    // EXPECT, so a failing one still reaches this line; an ASSERT would return before it.
    if (saved != nullptr) setenv("HOME", savedHome.c_str(), 1);
}

// The first four bytes of a font file: TrueType outlines start with 00 01 00 00 or "true";
// CFF-flavoured OpenType starts with "OTTO".
std::string fontSignature(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Zeroed, so a missing file or one shorter than four bytes gives zeros, which match neither
    // TrueType signature.
    char magic[4] = {};
    in.read(magic, 4);
    return std::string(magic, 4);
}

bool isTrueType(const std::string& path) {
    std::string magic = fontSignature(path);
    // The length is given because the signature starts with a zero byte; without it the string
    // would end there and be empty.
    return magic == std::string("\0\1\0\0", 4) || magic == "true";
}

TEST(FontFiles, WindowsFolderWhenItHoldsBothFaces) {
    TempFolder tmp;
    fs::create_directories(tmp.path() / "Fonts");
    // The contents are not fonts. The Windows folder is chosen because both names exist in it, not
    // for what they hold.
    std::ofstream(tmp.path() / "Fonts" / "segoeui.ttf") << "regular";
    std::ofstream(tmp.path() / "Fonts" / "segoeuib.ttf") << "bold";
    FontFiles files = findFontFiles(tmp.path().c_str());
    EXPECT_EQ(files.regular, (tmp.path() / "Fonts" / "segoeui.ttf").string());
    EXPECT_EQ(files.bold, (tmp.path() / "Fonts" / "segoeuib.ttf").string());
}

TEST(FontFiles, FallsBackToATrueTypeFamilyWithBothWeights) {
    TempFolder tmp;
    fs::create_directories(tmp.path() / "Fonts");
    std::ofstream(tmp.path() / "Fonts" / "segoeui.ttf") << "regular only";
    // Null, empty and a folder with only the regular face must all lead to the fallback. The cast
    // gives the list a single element type, which a bare nullptr would prevent.
    for (const char* windir : {static_cast<const char*>(nullptr), "", tmp.path().c_str()}) {
        FontFiles files = findFontFiles(windir);
        // Depends on fonts installed on the machine, so a failure here may mean a missing package.
        ASSERT_FALSE(files.regular.empty()) << "no regular face (fonts-open-sans installed?)";
        ASSERT_FALSE(files.bold.empty()) << "no bold face";
        EXPECT_NE(files.regular, files.bold);
        EXPECT_TRUE(isTrueType(files.regular)) << files.regular;
        EXPECT_TRUE(isTrueType(files.bold)) << files.bold;
        EXPECT_EQ(files.regular.find(tmp.path().string()), std::string::npos)
            << "a Windows folder with one face must not be used";
    }
}

TEST(ProgramPath, BareNamesBecomeTheRunningExecutable) {
    // A name with a slash is returned as given, even a relative one. Only a bare name is looked up
    // through /proc/self/exe.
    EXPECT_EQ(programPathFrom("/opt/x/rangedrill"), "/opt/x/rangedrill");
    EXPECT_EQ(programPathFrom("./rangedrill"), "./rangedrill");
    std::string self = programPathFrom("rangedrill");
    EXPECT_TRUE(fs::path(self).is_absolute()) << self;
    EXPECT_EQ(self, fs::read_symlink("/proc/self/exe").string());
}

TEST(ProgramArguments, AreArgvAsGiven) {
    char program[] = "rangedrill";
    char data[] = "/home/Zoë/handranks.enc";
    // Ends in a null pointer as a real argv does; the count of 2 leaves it out.
    char* argv[] = {program, data, nullptr};
    EXPECT_EQ(programArguments(2, argv), (std::vector<std::string>{program, data}));
}

}  // namespace
}  // namespace rangedrill
