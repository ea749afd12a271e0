/*
 * Checks decodeFrequencies, which turns the text of freq_stats.dat into a FrequencyTable or
 * refuses it, and then the read and write path through a UserDataStore. makeFile builds the text
 * of a numbered table and expectedTable the table it must decode to, so both have to use the same
 * formula for a counter. The decoder tests work on strings alone; the last test writes to a
 * temporary folder and looks at the resulting text.
 */
#include "persistence/freq_file.h"

#include <gtest/gtest.h>

#include <string>

#include "persistence/user_data_store.h"
#include "support/read_user_file.h"
#include "temp_folder.h"

namespace rangedrill {
namespace {

using testing::TempFolder;

// A file of `rows` rows with `columns` counters each; row r holds r*10+1, r*10+2, ...
std::string makeFile(const std::string& head, size_t rows, size_t columns) {
    std::string text = head + "\n";
    for (size_t r = 0; r < rows; ++r) {
        for (size_t c = 0; c < columns; ++c) text += std::to_string(r * 10 + c + 1) + " ";
        text += "\n";
    }
    return text;
}

// What a table read from makeFile must hold: rows below `filled` with `columns` counters.
FrequencyTable expectedTable(size_t filled, size_t columns) {
    // Value initialisation sets the counters to 0, which is what rows and columns absent from the
    // file must read as: a four-column file leaves t[r][4] at 0.
    FrequencyTable t{};
    for (size_t r = 0; r < filled && r < frequencyRows; ++r) {
        for (size_t c = 0; c < columns; ++c) t[r][c] = static_cast<uint32_t>(r * 10 + c + 1);
    }
    return t;
}

TEST(FrequencyFile, DecodesEveryLayout) {
    struct Case {
        const char* name;
        std::string text;
        size_t filledRows;
        size_t columns;
    };
    const Case cases[] = {
        {"v4 with 68 rows", makeFile("PLO6FRQ4 68", 68, 5), 68, 5},
        {"v3: correct counts 0", makeFile("PLO6FRQ3 68", 68, 4), 68, 4},
        {"first token 2", makeFile("2 68", 68, 4), 68, 4},
        {"first token 1: 27 rows without a count", makeFile("1", 27, 4), 27, 4},
        {"a count of 70 reads 68 rows", makeFile("PLO6FRQ4 70", 70, 5), 68, 5},
        {"a count of 1000 is still accepted", makeFile("PLO6FRQ3 1000", 68, 4), 68, 4},
        {"a count of 10 fills rows 0-9", makeFile("PLO6FRQ4 10", 10, 5), 10, 5},
        {"a count of 0", "PLO6FRQ4 0\n", 0, 5},
    };
    for (const Case& c : cases) {
        std::optional<FrequencyTable> got = decodeFrequencies(c.text);
        ASSERT_TRUE(got.has_value()) << c.name;
        EXPECT_EQ(*got, expectedTable(c.filledRows, c.columns)) << c.name;
        EXPECT_EQ(decodeFrequencies(testing::withCrLf(c.text)), got) << c.name << " (CR LF)";
    }
}

TEST(FrequencyFile, RejectsDamagedFiles) {
    std::string wordInRow = makeFile("PLO6FRQ4 68", 68, 5);
    // The line break in the pattern ties the match to the start of a row, and + 1 steps over it so
    // that only the two digits are replaced.
    wordInRow.replace(wordInRow.find("\n11 ") + 1, 2, "xx");  // the first counter of row 1
    // A count of 1001 is one past the 1000 accepted above. Four counters in 68 rows give 272
    // numbers where version 4 needs 68 * 5 = 340. 4294967296 is 2^32, one more than a uint32_t
    // holds.
    const std::pair<const char*, std::string> cases[] = {
        {"a count of 1001", makeFile("PLO6FRQ4 1001", 68, 5)},
        {"a word in row 1", wordInRow},
        {"unknown version", makeFile("PLO6FRQ5 68", 68, 5)},
        {"version 3 as a number", makeFile("3 68", 68, 4)},
        {"a word as the first token", makeFile("freq 68", 68, 4)},
        {"no row count", "PLO6FRQ4\n"},
        {"a negative row count", "PLO6FRQ4 -1\n"},
        {"too few rows for the count", makeFile("PLO6FRQ4 68", 67, 5)},
        {"v4 rows of four counters", makeFile("PLO6FRQ4 68", 68, 4)},
        {"a counter beyond 32 bits", "PLO6FRQ4 1\n4294967296 0 0 0 0\n"},
        {"empty", ""},
    };
    for (const auto& [name, text] : cases) {
        EXPECT_FALSE(decodeFrequencies(text).has_value()) << name << "\n" << text;
    }
}

TEST(FrequencyFile, OlderLayoutIsRewrittenAsV4WithFiveColumns) {
    TempFolder dir;
    UserDataStore store;
    ASSERT_TRUE(store.setDataFolder(dir.path()));
    testing::writeFile(store.pathFor("freq_stats.dat"), makeFile("PLO6FRQ3 68", 68, 4));
    FrequencyTable table{};
    ASSERT_TRUE(testing::readInto(store, frequencyFile, table));
    // Above the signed 32-bit maximum of 2147483647 but within uint32_t, so a detour through a
    // signed type would show.
    table[67][4] = 4000000000u;
    ASSERT_TRUE(writeUserFile(store, frequencyFile, table));
    std::string text = testing::readFile(store.pathFor("freq_stats.dat"));
    // The two nested finds locate the end of the second line, so the substring is the header plus
    // row 0, whose added fifth counter is 0.
    EXPECT_EQ(text.substr(0, text.find('\n', text.find('\n') + 1) + 1), "PLO6FRQ4 68\n1 2 3 4 0\n");
    EXPECT_NE(text.find("\n671 672 673 674 4000000000\n"), std::string::npos) << text;
    FrequencyTable again{};
    ASSERT_TRUE(testing::readInto(store, frequencyFile, again));
    EXPECT_EQ(again, table);
}

}  // namespace
}  // namespace rangedrill
