// Files named by UTF-8 paths reach the file system under exactly that name, on Linux and through
// the wide-character calls on Windows.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "support/unique_folder.h"
#include "system/open_file.h"
#include "system/utf8_path.h"

namespace rangedrill {
namespace {

namespace fs = std::filesystem;

// Closes a C stream when its File goes out of scope. unique_ptr does not call its deleter for a
// null pointer, so a failed open never reaches fclose.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Gives each test a new folder, which TearDown removes without throwing if the removal fails.
class Utf8Files : public ::testing::Test {
  protected:
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    fs::path root_ = testing::createUniqueFolder("rangedrill-utf8");
};

TEST_F(Utf8Files, NamesKeepTheirCharactersBothWays) {
    ASSERT_FALSE(root_.empty());
    // The names cover UTF-8 characters of one, two, three and four bytes; the emoji also needs a
    // surrogate pair in UTF-16.
    for (const char* name : {"plain.dat", "Zoë Müller.dat", "データ.dat", "ünï😀.dat"}) {
        std::string folder = utf8FromPath(root_) + "/Jörg";
        fs::create_directories(pathFromUtf8(folder));
        std::string path = folder + "/" + name;
        {
            // The inner scope closes the stream, so the buffered text is written out before the
            // file is opened again for reading.
            File out(openFile(path, "wb"));
            ASSERT_NE(out, nullptr) << name;
            ASSERT_GE(std::fputs(name, out.get()), 0) << name;
        }
        // The directory listing shows the same UTF-8 name.
        bool listed = false;
        for (const fs::directory_entry& entry : fs::directory_iterator(pathFromUtf8(folder))) {
            // The folder still holds the files of earlier rounds, so one match among the entries
            // is enough.
            listed = listed || utf8FromPath(entry.path().filename()) == name;
        }
        EXPECT_TRUE(listed) << name;
        File in(openFile(path, "rb"));
        ASSERT_NE(in, nullptr) << name;
        char text[64] = {};
        // At most 63 bytes are read into the zeroed buffer, which leaves a terminating zero for
        // the std::string below.
        std::fread(text, 1, sizeof text - 1, in.get());
        EXPECT_EQ(std::string(text), name);
        EXPECT_EQ(utf8FromPath(pathFromUtf8(path)), path);
    }
}

TEST_F(Utf8Files, AMissingFileDoesNotOpen) {
    EXPECT_EQ(openFile(utf8FromPath(root_) + "/Zoë/missing.dat", "rb"), nullptr);
}

}  // namespace
}  // namespace rangedrill
