/*
 * Checks how settings.dat text turns into settings and back. The decode table feeds strings
 * straight to decodeSettings, and one test compares the exact text of encodeSettings. The
 * remaining tests run the whole path in a temporary folder: a file is written, read into a
 * SettingsFileData, applied to a SettingsRecord and, where the file was accepted, written back
 * from that record. Each of these sets the store's data folder before asking it for a path.
 */
#include "persistence/settings_file.h"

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

// Both sides of a comparison go through here, so a refused text and a decoded one can be compared
// as strings, and a mismatch prints every field at once. "rejected" cannot be confused with a
// decoded value, which starts with "timer".
std::string describe(const std::optional<SettingsFileData>& d) {
    if (!d) return "rejected";
    std::string s = "timer " + std::to_string(d->decisionTimer) + " sort " +
                    std::to_string(d->sortCards) + " notice " +
                    std::to_string(d->showMultiTableNotice) + " keys";
    for (int32_t k : d->hotkeys) s += " " + std::to_string(k);
    return s;
}

// The list is taken by value, so the table can pass the same `keys` to many rows: each call moves
// from its own copy.
SettingsFileData makeData(float timer, bool sort, bool notice, std::vector<int32_t> keys) {
    SettingsFileData d;
    d.decisionTimer = timer;
    d.sortCards = sort;
    d.showMultiTableNotice = notice;
    d.hotkeys = std::move(keys);
    return d;
}

// An empty `expected` means the text as a whole must be refused, not that some fields fall back.
struct DecodeCase {
    const char* name;
    std::string text;
    std::optional<SettingsFileData> expected;
};

TEST(SettingsFile, DecodesEveryLayoutAndRejectsIncompleteFiles) {
    // Six codes are the fewest that decode. Five are refused below, while a list of eight is kept
    // whole.
    const std::vector<int32_t> keys = {551, 548, 563, 569, 524, 565};
    // A v4 text holds version, timer, sort flag, notice flag and codes, one line each. v3 has no
    // notice flag, so the notice comes out true. An out-of-range timer only becomes 0, but a word
    // in its place refuses the file. A bad code still counts as a row: "551 548 563 569 524 1000"
    // has its six codes and ends in -1.
    const std::vector<DecodeCase> cases = {
        {"v4", "PLO6SET4\n30\n0\n0\n551 548 563 569 524 565 \n", makeData(30, false, false, keys)},
        {"v3: the notice is shown again", "PLO6SET3\n15\n1\n551 548 563 569 524 565 \n",
         makeData(15, true, true, keys)},
        {"unversioned: a number on the first line", "2\n10\n1\n551 548 563 569 524 565\n",
         makeData(10, true, true, keys)},
        {"unversioned number with blanks and a suffix", "  7abc\n10\n0\n1 2 3 4 5 6\n",
         makeData(10, false, true, {1, 2, 3, 4, 5, 6})},
        {"a timer of 45 is kept", "PLO6SET4\n45\n1\n1\n551 548 563 569 524 565\n",
         makeData(45, true, true, keys)},
        {"a timer of 200 becomes 0", "PLO6SET4\n200\n1\n1\n551 548 563 569 524 565\n",
         makeData(0, true, true, keys)},
        {"a negative timer becomes 0", "PLO6SET4\n-5\n1\n1\n551 548 563 569 524 565\n",
         makeData(0, true, true, keys)},
        {"a timer that is not a number becomes 0", "PLO6SET4\nnan\n0\n1\n551 548 563 569 524 565\n",
         makeData(0, false, true, keys)},
        {"an infinite timer becomes 0", "PLO6SET3\n-inf\n1\n551 548 563 569 524 565\n",
         makeData(0, true, true, keys)},
        {"flags other than 0 count as set", "PLO6SET4\n0\n7\n-1\n551 548 563 569 524 565\n",
         makeData(0, true, true, keys)},
        {"codes 1000 and -1 keep their row as no key, the next code keeps its own",
         "PLO6SET4\n0\n1\n1\n551 1000 548 -1 563 569 524 565 \n",
         makeData(0, true, true, {551, -1, 548, -1, 563, 569, 524, 565})},
        {"extra codes are kept in the list", "PLO6SET4\n0\n1\n1\n1 2 3 4 5 6 7 8\n",
         makeData(0, true, true, {1, 2, 3, 4, 5, 6, 7, 8})},
        {"codes stop at a word", "PLO6SET4\n0\n1\n1\n1 2 3 x 4 5 6\n", std::nullopt},
        {"only five key codes", "PLO6SET4\n30\n1\n1\n551 548 563 569 524 \n", std::nullopt},
        {"five valid codes among six", "PLO6SET4\n30\n1\n1\n551 548 563 569 524 1000\n",
         makeData(30, true, true, {551, 548, 563, 569, 524, -1})},
        {"a word as the first line", "settings\n30\n1\n551 548 563 569 524 565\n", std::nullopt},
        {"first line out of integer range", "99999999999\n30\n1\n551 548 563 569 524 565\n",
         std::nullopt},
        {"wrong case of the version line", "plo6set4\n30\n1\n1\n551 548 563 569 524 565\n",
         std::nullopt},
        {"v4 without the notice flag", "PLO6SET4\n30\n1\n", std::nullopt},
        {"a word as the timer", "PLO6SET3\nfast\n1\n551 548 563 569 524 565\n", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const DecodeCase& c : cases) {
        EXPECT_EQ(describe(decodeSettings(c.text)), describe(c.expected)) << c.name << "\ninput:\n"
                                                                          << c.text;
        // The expected value does not change with the line ends, so a carriage return must not
        // spoil the match of the version line.
        EXPECT_EQ(describe(decodeSettings(testing::withCrLf(c.text))), describe(c.expected))
            << c.name << " (CR LF)";
    }
}

TEST(SettingsFile, WritesTheCurrentLayoutExactly) {
    SettingsRecord record;
    record.decisionTimer = 30;
    record.sortCards = false;
    record.showMultiTableNotice = true;
    // Only the fifth code is set. The other six in the expected text are the record's defaults, so
    // a changed default key shows up here.
    record.hotkeys[4] = 527;
    // The comparison is byte for byte, including the blank after the last code and the final
    // newline.
    EXPECT_EQ(encodeSettings(settingsFileDataOf(record)),
              "PLO6SET4\n30\n0\n1\n551 548 563 569 527 565 557 \n");
}

TEST(SettingsFile, OlderLayoutsAreRewrittenAsV4AndApplyOnlyStoredFields) {
    TempFolder dir;
    UserDataStore store;
    ASSERT_TRUE(store.setDataFolder(dir.path()));
    // Both texts carry the same values, so one set of checks serves for both. The second pass
    // overwrites the v4 file left by the first.
    for (std::string old : {"PLO6SET3\n15\n0\n1 2 3 4 5 6 7\n", "3\n15\n0\n1 2 3 4 5 6 7\n"}) {
        testing::writeFile(store.pathFor("settings.dat"), old);
        SettingsFileData data;
        ASSERT_TRUE(testing::readInto(store, settingsFile, data)) << old;
        SettingsRecord record;
        record.manualAdvance = false;
        applySettingsFileData(data, record);
        EXPECT_EQ(record.decisionTimer, 15.0f);
        EXPECT_FALSE(record.sortCards);
        // Neither text has a notice flag, so this true is what decoding fills in for the older
        // layouts.
        EXPECT_TRUE(record.showMultiTableNotice);
        EXPECT_EQ(record.hotkeys, (std::array<int32_t, 7>{1, 2, 3, 4, 5, 6, 7}));
        EXPECT_FALSE(record.manualAdvance);  // not stored: untouched by the file
        ASSERT_TRUE(writeUserFile(store, settingsFile, settingsFileDataOf(record)));
        EXPECT_EQ(testing::readFile(store.pathFor("settings.dat")),
                  "PLO6SET4\n15\n0\n1\n1 2 3 4 5 6 7 \n");
    }
}

// Builds before the Lookup key wrote six codes; their files load with the Lookup key at its
// default, and are written back with all seven.
TEST(SettingsFile, SixKeyFilesOfOlderBuildsKeepTheLookupDefault) {
    TempFolder dir;
    UserDataStore store;
    ASSERT_TRUE(store.setDataFolder(dir.path()));
    // The first code is 552 where the default is 551, which shows that the file's codes do reach
    // the record.
    testing::writeFile(store.pathFor("settings.dat"),
                       "PLO6SET4\n20\n1\n0\n552 548 563 569 524 565 \n");
    SettingsFileData data;
    ASSERT_TRUE(testing::readInto(store, settingsFile, data));
    SettingsRecord record;
    // Applying overwrites only as many slots as the file has codes: slots 0 to 5 here, while slot
    // 6 keeps 557.
    applySettingsFileData(data, record);
    EXPECT_EQ(record.hotkeys, (std::array<int32_t, 7>{552, 548, 563, 569, 524, 565, 557}));
    ASSERT_TRUE(writeUserFile(store, settingsFile, settingsFileDataOf(record)));
    EXPECT_EQ(testing::readFile(store.pathFor("settings.dat")),
              "PLO6SET4\n20\n1\n0\n552 548 563 569 524 565 557 \n");
}

TEST(SettingsFile, ARejectedFileLeavesEveryDefault) {
    TempFolder dir;
    UserDataStore store;
    ASSERT_TRUE(store.setDataFolder(dir.path()));
    testing::writeFile(store.pathFor("settings.dat"), "PLO6SET4\n30\n0\n0\n551 548 563 569 524\n");
    SettingsFileData data;
    // Copied before the read, because a refused file must not leave partly decoded values behind,
    // such as its timer of 30.
    SettingsFileData before = data;
    EXPECT_FALSE(testing::readInto(store, settingsFile, data));
    EXPECT_EQ(data, before);
}

}  // namespace
}  // namespace rangedrill
