// Where the program looks for its data file and asset folder when the command line names none.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/startup_paths.h"
#include "temp_folder.h"

namespace rangedrill {
namespace {

namespace fs = std::filesystem;

class StartupPaths : public ::testing::Test {
  protected:
    // root/build/bin/rangedrill: a program two levels below the repository root.
    void SetUp() override {
        root_ = fs::canonical(tmp_.path());
        fs::create_directories(root_ / "build" / "bin");
        program_ = (root_ / "build" / "bin" / "rangedrill").string();
        std::ofstream(program_) << "";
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
    EXPECT_EQ(findDataFile(program_), (root_ / "data" / "handranks.enc").string());
    EXPECT_EQ(findAssetFolder(program_), (root_ / "assets").string());
}

TEST_F(StartupPaths, CandidatesAreTriedBesideFirstThenTwoUpThenOneUp) {
    touch(root_ / "build" / "data" / "handranks.enc");  // one level up
    EXPECT_EQ(findDataFile(program_), (root_ / "build" / "data" / "handranks.enc").string());
    touch(root_ / "data" / "handranks.enc");  // two levels up wins over one level up
    EXPECT_EQ(findDataFile(program_), (root_ / "data" / "handranks.enc").string());
    touch(root_ / "build" / "bin" / "data" / "handranks.enc");  // beside the program wins
    EXPECT_EQ(findDataFile(program_),
              (root_ / "build" / "bin" / "data" / "handranks.enc").string());
}

TEST_F(StartupPaths, NothingFoundFallsBackBesideTheProgram) {
    EXPECT_EQ(findDataFile(program_),
              (root_ / "build" / "bin" / "data" / "handranks.enc").string());
    EXPECT_EQ(findAssetFolder(program_), (root_ / "build" / "bin" / "assets").string());
}

TEST_F(StartupPaths, AssetSearchWantsAFolderDataSearchAnyEntry) {
    touch(root_ / "build" / "bin" / "assets");  // a file named assets is skipped
    fs::create_directories(root_ / "build" / "assets");
    EXPECT_EQ(findAssetFolder(program_), (root_ / "build" / "assets").string());
    // A folder named like the data file counts: the data search only tests existence.
    fs::create_directories(root_ / "build" / "bin" / "data" / "handranks.enc");
    EXPECT_EQ(findDataFile(program_),
              (root_ / "build" / "bin" / "data" / "handranks.enc").string());
}

TEST_F(StartupPaths, ProgramWithoutFolderSearchesTheCurrentDirectory) {
    fs::path saved = fs::current_path();
    fs::current_path(root_);
    touch(root_ / "data" / "handranks.enc");
    std::string found = findDataFile("rangedrill");
    fs::current_path(saved);
    EXPECT_EQ(found, (root_ / "data" / "handranks.enc").string());
}

TEST(ProgramPath, BareNamesBecomeTheRunningExecutable) {
    EXPECT_EQ(programPathFrom("/opt/x/rangedrill"), "/opt/x/rangedrill");
    EXPECT_EQ(programPathFrom("./rangedrill"), "./rangedrill");
    std::string self = programPathFrom("rangedrill");
    EXPECT_TRUE(fs::path(self).is_absolute()) << self;
    EXPECT_EQ(self, fs::read_symlink("/proc/self/exe").string());
}

}  // namespace
}  // namespace rangedrill
