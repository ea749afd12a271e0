// Where the program looks for its data file and asset folder when the command line names none.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/platform.h"
#include "platform/startup_paths.h"
#include "system/utf8_path.h"
#include "temp_folder.h"

namespace rangedrill {
namespace {

namespace fs = std::filesystem;

// Paths are compared as the UTF-8 text the searches return.
std::string text(const fs::path& path) {
    return utf8FromPath(path);
}

class StartupPaths : public ::testing::Test {
  protected:
    // root/build/bin/rangedrill: a program two levels below the repository root, which lies in
    // a folder whose name is not ASCII.
    void SetUp() override {
        root_ = fs::canonical(tmp_.path()) / pathFromUtf8("Zoë Müller");
        fs::create_directories(root_ / "build" / "bin");
        program_ = text(root_ / "build" / "bin" / "rangedrill");
        std::ofstream(root_ / "build" / "bin" / "rangedrill") << "";
    }
    void touch(const fs::path& p) {
        fs::create_directories(p.parent_path());
        std::ofstream(p) << "x";
    }

    TempFolder tmp_;
    fs::path root_;
    std::string program_;
};

TEST_F(StartupPaths, TwoLevelsUpIsFoundAsAnAbsolutePathWithoutDotDot) {
    touch(root_ / "data" / "handranks.enc");
    fs::create_directories(root_ / "assets");
    EXPECT_EQ(findDataFile(program_), text(root_ / "data" / "handranks.enc"));
    EXPECT_EQ(findAssetFolder(program_), text(root_ / "assets"));
}

TEST_F(StartupPaths, CandidatesAreTriedBesideFirstThenTwoUpThenOneUp) {
    touch(root_ / "build" / "data" / "handranks.enc");  // one level up
    EXPECT_EQ(findDataFile(program_), text(root_ / "build" / "data" / "handranks.enc"));
    touch(root_ / "data" / "handranks.enc");  // two levels up wins over one level up
    EXPECT_EQ(findDataFile(program_), text(root_ / "data" / "handranks.enc"));
    touch(root_ / "build" / "bin" / "data" / "handranks.enc");  // beside the program wins
    EXPECT_EQ(findDataFile(program_), text(root_ / "build" / "bin" / "data" / "handranks.enc"));
}

TEST_F(StartupPaths, NothingFoundFallsBackBesideTheProgram) {
    EXPECT_EQ(findDataFile(program_), text(root_ / "build" / "bin" / "data" / "handranks.enc"));
    EXPECT_EQ(findAssetFolder(program_), text(root_ / "build" / "bin" / "assets"));
}

TEST_F(StartupPaths, AssetSearchWantsAFolderDataSearchAnyEntry) {
    touch(root_ / "build" / "bin" / "assets");  // a file named assets is skipped
    fs::create_directories(root_ / "build" / "assets");
    EXPECT_EQ(findAssetFolder(program_), text(root_ / "build" / "assets"));
    // A folder named like the data file counts: the data search only tests existence.
    fs::create_directories(root_ / "build" / "bin" / "data" / "handranks.enc");
    EXPECT_EQ(findDataFile(program_), text(root_ / "build" / "bin" / "data" / "handranks.enc"));
}

TEST_F(StartupPaths, ProgramWithoutFolderSearchesTheCurrentDirectory) {
    fs::path saved = fs::current_path();
    fs::current_path(root_);
    touch(root_ / "data" / "handranks.enc");
    std::string found = findDataFile("rangedrill");
    fs::current_path(saved);
    EXPECT_EQ(found, text(root_ / "data" / "handranks.enc"));
}

TEST(SingleInstance, OnlyExactlyOneOtherCopyStopsTheStart) {
    struct Case {
        int copies;
        bool starts;
    };
    for (Case c : {Case{0, true}, Case{1, true}, Case{2, false}, Case{3, true}, Case{4, true}}) {
        EXPECT_EQ(mayStart(c.copies), c.starts) << c.copies << " copies counted";
    }
}

}  // namespace
}  // namespace rangedrill
