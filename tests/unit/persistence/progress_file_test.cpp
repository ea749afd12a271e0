/*
 * Checks how progress.dat is decoded, repaired, refused and written. decodeProgress must read the
 * v5 layout and the older ones into the same ProgressFileData, and encodeProgress writes only v5.
 * The table test works on strings and compares results through describe; the later tests go
 * through a UserDataStore in a temporary folder, where an old file is read, rewritten and read
 * again.
 */
#include "persistence/progress_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "persistence/user_data_store.h"
#include "support/read_user_file.h"
#include "temp_folder.h"

namespace rangedrill {
namespace {

using testing::TempFolder;

// The parameters follow the order of the values in a v5 file, so an expected result can be
// compared with its input text from left to right.
ProgressFileData makeData(std::array<float, 4> ratings, int32_t day, int32_t bestDay,
                          int32_t freezes, int64_t last, std::array<int32_t, 4> best,
                          std::vector<uint8_t> flags) {
    ProgressFileData d;
    d.ratings = ratings;
    d.dayStreak = day;
    d.bestDayStreak = bestDay;
    d.freezes = freezes;
    d.lastActiveDay = last;
    d.bestStreaks = best;
    d.flags = std::move(flags);
    return d;
}

// Turns a decoding result into one line, so a single string comparison covers both acceptance and
// content and a failure prints readable values. A refused file becomes "rejected". Floats are
// printed with six decimals, so smaller differences are not seen.
std::string describe(const std::optional<ProgressFileData>& d) {
    if (!d) return "rejected";
    std::string s = "ratings";
    for (float r : d->ratings) s += " " + std::to_string(r);
    s += " day " + std::to_string(d->dayStreak) + "/" + std::to_string(d->bestDayStreak) + "/" +
         std::to_string(d->freezes) + "/" + std::to_string(d->lastActiveDay) + " best";
    for (int32_t b : d->bestStreaks) s += " " + std::to_string(b);
    s += " flags";
    for (uint8_t f : d->flags) s += " " + std::to_string(f);
    return s;
}

struct DecodeCase {
    const char* name;
    std::string text;
    std::optional<ProgressFileData> expected;
};

// Ratings are repaired, while the other numbers have to parse. A rating below 0, above 10000, or
// given as nan or inf becomes 500, but the word abc in its place, or nan as a day count, refuses
// the file. Layouts with three ratings get 500 for the fourth, and best streaks they lack are 0.
// The flags are lenient: they may be absent, numbers other than 0 and 1 are skipped, and a word
// ends the list, so "1 1 x 1" gives two flags.
TEST(ProgressFile, DecodesEveryLayoutAndRepairsOrRejects) {
    const std::vector<DecodeCase> cases = {
        {"v5", "PLO6v5\n1500\n2100.5\n900\n3000\n4\n9\n2\n20400\n12\n7\n3\n30\n1 0 1 \n",
         makeData({1500, 2100.5f, 900, 3000}, 4, 9, 2, 20400, {12, 7, 3, 30}, {1, 0, 1})},
        {"v4 gets rating 3 = 500 and best streak 3 = 0",
         "PLO6v4\n1500\n2100\n900\n4\n9\n2\n20400\n12\n7\n3\n1 1\n",
         makeData({1500, 2100, 900, 500}, 4, 9, 2, 20400, {12, 7, 3, 0}, {1, 1})},
        {"v3 has no best streaks", "PLO6v3\n1500\n2100\n900\n4\n9\n2\n20400\n0 1\n",
         makeData({1500, 2100, 900, 500}, 4, 9, 2, 20400, {0, 0, 0, 0}, {0, 1})},
        {"v2 reads as v3", "v2\n1500\n2100\n900\n4\n9\n2\n20400\n1\n",
         makeData({1500, 2100, 900, 500}, 4, 9, 2, 20400, {0, 0, 0, 0}, {1})},
        {"unversioned: the first line is the rating of slots 0-2", "1234.5\n3\n5\n0\n20000\n1 1\n",
         makeData({1234.5f, 1234.5f, 1234.5f, 500}, 3, 5, 0, 20000, {0, 0, 0, 0}, {1, 1})},
        {"unversioned with leading blanks and a trailing word", "  800xyz\n1\n1\n0\n5\n",
         makeData({800, 800, 800, 500}, 1, 1, 0, 5, {0, 0, 0, 0}, {})},
        {"unversioned not-a-number rating becomes 500", "nan\n1\n1\n0\n5\n",
         makeData({500, 500, 500, 500}, 1, 1, 0, 5, {0, 0, 0, 0}, {})},
        {"ratings 12000 and -3 become 500, 10000 and 0 stay",
         "PLO6v5\n12000\n-3\n10000\n0\n0\n0\n0\n0\n0\n0\n0\n0\n",
         makeData({500, 500, 10000, 0}, 0, 0, 0, 0, {0, 0, 0, 0}, {})},
        {"ratings that are not numbers become 500, the rest of the file is used",
         "PLO6v5\nnan\n2100.5\n-NaN(1)\ninf\n4\n9\n2\n20400\n12\n7\n3\n30\n1 0 1 \n",
         makeData({500, 2100.5f, 500, 500}, 4, 9, 2, 20400, {12, 7, 3, 30}, {1, 0, 1})},
        {"a v4 rating that is not a number", "PLO6v4\n1500\nnan\n900\n4\n9\n2\n20400\n1\n2\n3\n",
         makeData({1500, 500, 900, 500}, 4, 9, 2, 20400, {1, 2, 3, 0}, {})},
        {"a 5 among the flags is dropped and the next 1 moves up",
         "PLO6v5\n500\n500\n500\n500\n0\n0\n0\n0\n0\n0\n0\n0\n1 0 5 1 \n",
         makeData({500, 500, 500, 500}, 0, 0, 0, 0, {0, 0, 0, 0}, {1, 0, 1})},
        {"flags end at the first word",
         "PLO6v5\n500\n500\n500\n500\n0\n0\n0\n0\n0\n0\n0\n0\n1 1 x 1\n",
         makeData({500, 500, 500, 500}, 0, 0, 0, 0, {0, 0, 0, 0}, {1, 1})},
        {"negative day values and a large day number",
         "PLO6v5\n500\n500\n500\n500\n-2\n0\n-1\n9000000000\n0\n0\n0\n0\n",
         makeData({500, 500, 500, 500}, -2, 0, -1, 9000000000LL, {0, 0, 0, 0}, {})},
        {"v5 ending after the day values", "PLO6v5\n500\n500\n500\n500\n1\n2\n0\n20000\n",
         std::nullopt},
        {"a word on the first line", "hello\n500\n1\n1\n0\n5\n", std::nullopt},
        {"a version line in the wrong case", "plo6v5\n500\n500\n500\n500\n0\n0\n0\n0\n0\n0\n0\n0\n",
         std::nullopt},
        {"an unknown version", "PLO6v6\n500\n500\n500\n500\n0\n0\n0\n0\n0\n0\n0\n0\n",
         std::nullopt},
        {"a word among the values", "PLO6v4\n500\n500\nabc\n0\n0\n0\n0\n0\n0\n0\n", std::nullopt},
        {"not a number where a day count belongs", "PLO6v3\n500\n500\n500\nnan\n0\n0\n0\n",
         std::nullopt},
        {"a day streak beyond 32 bits", "PLO6v3\n500\n500\n500\n4294967296\n0\n0\n0\n",
         std::nullopt},
        {"unversioned rating out of float range", "1e60\n1\n1\n0\n5\n", std::nullopt},
        {"empty file", "", std::nullopt},
        {"empty first line", "\n500\n", std::nullopt},
    };
    for (const DecodeCase& c : cases) {
        // The text is included in the failure message because many cases differ by a single line.
        std::optional<ProgressFileData> got = decodeProgress(c.text);
        EXPECT_EQ(describe(got), describe(c.expected)) << c.name << "\ninput:\n" << c.text;
        // The same file with CR LF line ends reads the same.
        EXPECT_EQ(describe(decodeProgress(testing::withCrLf(c.text))), describe(c.expected))
            << c.name << " (CR LF)";
    }
}

TEST(ProgressFile, WritesTheCurrentLayoutExactly) {
    // Chosen to show the number format: ratings are written with six significant digits, so
    // 1234.5678 becomes 1234.57, and whole numbers get no decimal point. The best streak of -1 is
    // written as it stands. The three flags are padded with zeros and followed by a blank.
    ProgressFileData d =
        makeData({1234.5678f, 500, 9999, 0.25f}, 3, 17, 1, 20445, {5, 0, 12, -1}, {1, 0, 1});
    std::string expected =
        "PLO6v5\n1234.57\n500\n9999\n0.25\n3\n17\n1\n20445\n5\n0\n12\n-1\n"
        "1 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 \n";
    EXPECT_EQ(encodeProgress(d), expected);
}

TEST(ProgressFile, EveryOlderLayoutIsRewrittenAsTheCurrentOne) {
    TempFolder dir;
    UserDataStore store;
    ASSERT_TRUE(store.setDataFolder(dir.path()));
    const std::vector<std::string> olderFiles = {
        "PLO6v4\n1500\n2100\n900\n4\n9\n2\n20400\n12\n7\n3\n1 1\n",
        "PLO6v3\n1500\n2100\n900\n4\n9\n2\n20400\n0 1\n",
        "v2\n1500\n2100\n900\n4\n9\n2\n20400\n1\n",
        "1234.5\n3\n5\n0\n20000\n1 1\n",
    };
    // Each pass overwrites progress.dat with the next old layout, so the passes do not depend on
    // one another.
    for (const std::string& old : olderFiles) {
        testing::writeFile(store.pathFor("progress.dat"), old);
        ProgressFileData loaded;
        ASSERT_TRUE(testing::readInto(store, progressFile, loaded)) << old;
        ASSERT_TRUE(writeUserFile(store, progressFile, loaded)) << old;
        std::string rewritten = testing::readFile(store.pathFor("progress.dat"));
        // With a start position of 0, rfind can match only at the beginning, which makes this a
        // prefix test.
        EXPECT_EQ(rewritten.rfind("PLO6v5\n", 0), 0u) << rewritten;
        // One version line, four ratings, four day values, four best streaks and one line of flags
        // make 14 lines.
        EXPECT_EQ(std::count(rewritten.begin(), rewritten.end(), '\n'), 14) << rewritten;
        ProgressFileData again;
        ASSERT_TRUE(testing::readInto(store, progressFile, again));
        // The old files hold one or two flags, so without the padding the two descriptions would
        // differ in length. The ratings compare equal because values such as 1234.5 fit into the
        // six digits written.
        loaded.flags.resize(progressFlagCount, 0);  // the writer always stores all 32 flags
        EXPECT_EQ(describe(again), describe(loaded)) << old;
        EXPECT_FALSE(testing::exists(store.pathFor("progress.dat.tmp")));
    }
}

TEST(ProgressFile, AFailedReadLeavesTheOutputUntouched) {
    TempFolder dir;
    UserDataStore store;
    ASSERT_TRUE(store.setDataFolder(dir.path()));
    // The values differ from the defaults and from the 100 in the truncated file, so a reader that
    // stored numbers before finding the file incomplete would be noticed.
    ProgressFileData out = makeData({700, 700, 700, 700}, 1, 1, 1, 1, {1, 1, 1, 1}, {1});
    ProgressFileData before = out;
    EXPECT_FALSE(testing::readInto(store, progressFile, out));  // missing
    testing::writeFile(store.pathFor("progress.dat"), "PLO6v5\n100\n");
    EXPECT_FALSE(testing::readInto(store, progressFile, out));  // truncated
    // One comparison covers both failed reads, since out is not reset between them.
    EXPECT_EQ(out, before);
}

}  // namespace
}  // namespace rangedrill
