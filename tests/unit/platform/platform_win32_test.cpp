// The Windows side of the operating-system layer: the process snapshot count, the profile and
// per-user folders, the wide-character command line, the running executable and the font files.

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/startup_paths.h"
#include "system/utf8_path.h"
#include "temp_folder.h"

namespace rangedrill {
namespace {

namespace fs = std::filesystem;

// Expected values take the same path-to-UTF-8 conversion as the rest of the test, so non-ASCII
// folder names compare equal as bytes.
std::string utf8(const wchar_t* wide) {
    return utf8FromPath(fs::path(wide));
}

TEST(ProcessCount, CountsThisProgramByItsExactFileName) {
    std::string self = utf8FromPath(pathFromUtf8(runningExecutablePath()).filename());
    // The literals below are variations of this file name, so the test stops here if the
    // executable is called something else.
    ASSERT_EQ(self, "test_platform.exe");
    // Exactly one is expected, so this fails if a second copy of the test program runs at the same
    // time.
    EXPECT_EQ(countProcessesNamed(self), 1);
    EXPECT_EQ(countProcessesNamed("TEST_PLATFORM.EXE"), 0);  // case-sensitive
    EXPECT_EQ(countProcessesNamed("test_platform"), 0);      // the whole name
    EXPECT_EQ(countProcessesNamed("test_platform.ex"), 0);
    EXPECT_EQ(executableFileName("rangedrill"), "rangedrill.exe");
}

// The folder name is set between backslashes, and an empty profile still gets the leading one.
TEST(PerUserFolder, ProfileFollowedByTheDotFolderBetweenBackslashes) {
    struct Case {
        const char* profile;
        const char* expected;
    };
    for (Case c :
         {Case{"C:\\Users\\ann", "C:\\Users\\ann\\.Brasswick Rangedock\\"},
          Case{"", "\\.Brasswick Rangedock\\"},
          Case{"C:\\Users\\Zoë Müller", "C:\\Users\\Zoë Müller\\.Brasswick Rangedock\\"}}) {
        EXPECT_EQ(perUserFolder(c.profile), c.expected) << "profile " << c.profile;
    }
}

TEST(ProfileFolder, IsTheUsersProfileFolder) {
    // The wide variable is read because the narrow one would arrive in the process's code page,
    // where a user name may lose characters.
    const wchar_t* profile = _wgetenv(L"USERPROFILE");
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profileFolder(), utf8(profile));
    EXPECT_TRUE(fs::is_directory(pathFromUtf8(profileFolder())));
}

TEST(ProgramPath, BareNamesBecomeTheRunningExecutable) {
    std::string self = runningExecutablePath();
    EXPECT_TRUE(fs::is_regular_file(pathFromUtf8(self))) << self;
    EXPECT_TRUE(pathFromUtf8(self).is_absolute()) << self;
    // A bare file name is replaced by the full path of the running program. The two names below
    // contain a backslash and come back as given, even the relative one.
    EXPECT_EQ(programPathFrom("test_platform.exe"), self);
    EXPECT_EQ(programPathFrom("C:\\Program Files\\x\\rangedrill.exe"),
              "C:\\Program Files\\x\\rangedrill.exe");
    EXPECT_EQ(programPathFrom(".\\rangedrill.exe"), ".\\rangedrill.exe");
}

// Run as a child by the test below: writes the arguments it received, one per line.
TEST(ProgramArgumentsChild, WritesItsArguments) {
    // The variable is the switch between the two roles: a normal run does not have it and skips,
    // while the parent test sets it to the output path.
    const char* out = std::getenv("RANGEDRILL_ARGUMENTS_OUT");
    if (out == nullptr) GTEST_SKIP() << "only run as a child of ProgramArguments";
    std::ofstream file(out, std::ios::binary);
    // Zero and null show that the arguments come from the process's own command line and not from
    // the parameters. Binary mode keeps each line end a single byte for the parent's getline.
    for (const std::string& argument : programArguments(0, nullptr)) file << argument << '\n';
}

TEST(ProgramArguments, ComeFromTheWideCommandLineAsUtf8) {
    TempFolder tmp;
    fs::path out = tmp.path() / "arguments.txt";
    std::wstring self = pathFromUtf8(runningExecutablePath()).wstring();
    // The program path and the data path are quoted because they may contain spaces. The line
    // splits into four arguments: program, filter, data path and one unquoted non-ASCII word.
    std::wstring line = L"\"" + self + L"\" --gtest_filter=ProgramArgumentsChild.* " +
                        L"\"D:\\Zoë Müller\\handranks.enc\" データ";
    ASSERT_TRUE(SetEnvironmentVariableW(L"RANGEDRILL_ARGUMENTS_OUT", out.wstring().c_str()));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    // CreateProcessW may write into the command line, so it gets the string's own mutable buffer.
    // The null environment makes the child inherit the variable set above.
    BOOL started = CreateProcessW(self.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                  nullptr, &startup, &child);
    // The child already has its own copy of the environment. Clearing comes before the assertion
    // so that a failed start does not leave the variable set for later tests.
    SetEnvironmentVariableW(L"RANGEDRILL_ARGUMENTS_OUT", nullptr);
    ASSERT_TRUE(started);
    // The wait is limited to 120000 milliseconds, two minutes, so a hanging child can't block the
    // run for ever.
    WaitForSingleObject(child.hProcess, 120000);
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);

    std::ifstream in(out, std::ios::binary);
    std::vector<std::string> arguments;
    for (std::string argument; std::getline(in, argument);) arguments.push_back(argument);
    // This stops the test before the indexing below; a child that wrote no file shows up here as
    // zero lines.
    ASSERT_EQ(arguments.size(), 4u);
    EXPECT_EQ(arguments[0], runningExecutablePath());
    EXPECT_EQ(arguments[2], "D:\\Zoë Müller\\handranks.enc");
    EXPECT_EQ(arguments[3], "データ");
}

TEST(FontFiles, TheWindowsFolderWhenItHoldsBothFacesOtherwiseWhatThereIs) {
    TempFolder tmp;
    fs::path fonts = tmp.path() / pathFromUtf8("Zoë") / "Fonts";
    fs::create_directories(fonts);
    std::ofstream(fonts / "segoeui.ttf") << "regular";
    std::string windir = utf8FromPath(tmp.path() / pathFromUtf8("Zoë"));
    // No bundled pair beside this test program, so a missing face stays missing.
    ASSERT_FALSE(fs::exists(pathFromUtf8(runningExecutablePath()).parent_path() / "fonts"));
    FontFiles one = findFontFiles(windir.c_str());
    // The expected text joins the folder with forward slashes, so the returned string is compared
    // as it stands and not as a normalised path.
    EXPECT_EQ(one.regular, windir + "/Fonts/segoeui.ttf");
    // A missing bold face leaves its entry empty while the regular one is kept.
    EXPECT_EQ(one.bold, "");

    std::ofstream(fonts / "segoeuib.ttf") << "bold";
    // The second call has to see the file added since the first, so a result remembered between
    // calls would fail here.
    FontFiles both = findFontFiles(windir.c_str());
    EXPECT_EQ(both.regular, windir + "/Fonts/segoeui.ttf");
    EXPECT_EQ(both.bold, windir + "/Fonts/segoeuib.ttf");
}

}  // namespace
}  // namespace rangedrill
