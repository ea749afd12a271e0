// The hand-rank table loader and its lookups. Data files are built here at test time, just
// above the smallest size the loader accepts.

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "poker/hand_rank_table.h"

namespace rangedrill {
namespace {

constexpr std::size_t minBytes = 10485760;
constexpr std::size_t minRows = 600000;

// A few valid notations to cycle through, with their combos.
constexpr const char* notations[] = {"[AK][AQ]JT", "[AKQJT9]", "[AK][QJ][T9]",
                                     "AAKKQQ",     "[732]222", "[K9][Q5][J3]"};

// Rows numbered from startIndex, in percentile order up to 100, at least minBytes long (the
// percentile carries padding digits when the rows alone would be too short).
std::string validText(std::size_t rows, std::size_t startIndex = 1) {
    std::string text;
    text.reserve(minBytes + rows * 8);
    const std::size_t perRow = minBytes / rows + 1;
    char line[160];
    for (std::size_t i = 0; i < rows; ++i) {
        const std::size_t index = startIndex + i;
        int n = std::snprintf(line, sizeof line, "%zu\t%s\t%d\t%.6f", index,
                              notations[index % std::size(notations)], 24,
                              100.0 * static_cast<double>(i + 1) / static_cast<double>(rows));
        // Trailing zeros keep the value and make the row long enough.
        while (static_cast<std::size_t>(n) + 1 < perRow && n < 150) line[n++] = '0';
        line[n++] = '\n';
        text.append(line, static_cast<std::size_t>(n));
    }
    return text;
}

// A number field that also serves as a percentile: itself when it reads as 0..100, else "50".
std::string asPercentile(const std::string& field) {
    const float value = std::stof(field);
    return value >= 0.0f && value <= 100.0f ? field : "50";
}

class TempFile {
  public:
    explicit TempFile(const std::string& name)
        : path_((std::filesystem::temp_directory_path() /
                 ("hand_rank_table_test_" + std::to_string(::getpid()) + "_" + name))
                    .string()) {}
    ~TempFile() { std::filesystem::remove(path_); }
    const std::string& path() const { return path_; }
    void write(const std::string& text) const { std::ofstream(path_, std::ios::binary) << text; }

  private:
    std::string path_;
};

TEST(HandRankTableLoad, ReadsEveryRowAndSortsTheIndex) {
    // Rows out of percentile order, an empty line, and a CRLF line end on one row.
    std::string text = "1\t[AK][AQ]JT\t24\t50.5\n\n2\tAAKKQQ\t6\t12.5\r\n3\t[K9][Q5][J3]\t24\t0\n";
    text += validText(minRows, 4);
    TempFile file("valid");
    file.write(text);

    HandRankTable table;
    std::vector<float> progress;
    const Status load = table.load(file.path(), [&](float p) { progress.push_back(p); });
    ASSERT_TRUE(load) << load.error();
    EXPECT_EQ(load.error(), "");
    EXPECT_EQ(progress, (std::vector<float>{0.5f, 1.0f}));
    ASSERT_EQ(table.count(), minRows + 3);

    const HandClassEntry& first = table.entries()[0];
    EXPECT_EQ(first.index, 1u);
    EXPECT_EQ(first.notation, "[AK][AQ]JT");
    EXPECT_EQ(first.ranks, (HandRanks{14, 13, 14, 12, 11, 10}));
    EXPECT_EQ(first.suitGroups, (SuitGroups{{14, 13}, {14, 12}, {11}, {10}}));
    EXPECT_FLOAT_EQ(first.combos, 24.0f);
    EXPECT_FLOAT_EQ(first.percentile, 50.5f);
    EXPECT_FLOAT_EQ(table.entries()[1].percentile, 12.5f);  // the CR is ignored
    EXPECT_EQ(table.entries()[1].index, 2u);
    EXPECT_EQ(table.entries()[3].index, 4u);

    // Position 0 is the strongest row; the index visits every row once, in percentile order.
    EXPECT_EQ(table.entryAtRank(0).notation, "[K9][Q5][J3]");
    std::vector<bool> seen(table.count(), false);
    for (std::size_t i = 0; i < table.count(); ++i) {
        const std::uint32_t at = table.percentileIndex()[i];
        ASSERT_FALSE(seen[at]) << "position " << i;
        seen[at] = true;
        if (i > 0) {
            ASSERT_LE(table.entryAtRank(i - 1).percentile, table.entryAtRank(i).percentile)
                << "position " << i;
        }
    }
}

TEST(HandRankTableLoad, ReportsFileAndStructureFailures) {
    HandRankTable table;
    const std::string missing = "/nonexistent/folder/handranks.enc";
    const Status load = table.load(missing, {});
    EXPECT_FALSE(load);
    EXPECT_EQ(load.error(), "Failed to open file: " + missing);

    struct Case {
        const char* what;
        std::string text;
    };
    std::string valid = validText(minRows);
    std::string shortText = valid.substr(0, minBytes - 1);
    std::string wrongStart = valid;
    wrongStart[0] = '2';
    std::string noTab = valid;
    noTab[1] = ' ';
    const Case cases[] = {{"one byte below the minimum size", shortText},
                          {"first character not 1", wrongStart},
                          {"second character not TAB", noTab},
                          {"empty", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFile file("structure");
        file.write(c.text);
        const Status load = table.load(file.path(), {});
        EXPECT_FALSE(load);
        EXPECT_EQ(load.error(), "load: bad plaintext structure");
    }

    // An oversized file is refused by its size, without being read: a sparse file suffices.
    TempFile huge("huge");
    huge.write("1\t");
    std::filesystem::resize_file(huge.path(), 314572801);
    const Status hugeLoad = table.load(huge.path(), {});
    EXPECT_FALSE(hugeLoad);
    EXPECT_EQ(hugeLoad.error(), "load: bad plaintext structure");
}

TEST(HandRankTableLoad, ReportsTheLineThatFailsToParse) {
    // Each bad line is the third line of an otherwise valid text (the second line is empty).
    const std::string tail = validText(minRows, 3);
    const std::string longLine = "3\t[AK][AQ]JT\t24\t" + std::string(100, '7') + "x";
    struct Case {
        const char* what;
        std::string line;
    };
    const Case cases[] = {
        {"three fields", "3\t[AK][AQ]JT\t24"},
        {"TAB at the end of the line", "3\t"},
        {"no TAB", "3 [AK][AQ]JT 24 1.0"},
        {"index without digits", "x\t[AK][AQ]JT\t24\t1.0"},
        {"index out of range", "99999999999999999999\t[AK][AQ]JT\t24\t1.0"},
        {"combos not a number", "3\t[AK][AQ]JT\tmany\t1.0"},
        {"combos out of range", "3\t[AK][AQ]JT\t1e99\t1.0"},
        {"percentile below the float range", "3\t[AK][AQ]JT\t24\t1e-39"},
        {"percentile not a number", "3\t[AK][AQ]JT\t24\tweak"},
        {"percentile nan", "3\t[AK][AQ]JT\t24\tnan"},
        {"percentile inf", "3\t[AK][AQ]JT\t24\tinf"},
        {"percentile below 0", "3\t[AK][AQ]JT\t24\t-5"},
        {"percentile above 100", "3\t[AK][AQ]JT\t24\t250"},
        {"percentile just above 100", "3\t[AK][AQ]JT\t24\t100.0001"},
        {"empty percentile", "3\t[AK][AQ]JT\t24\t"},
        {"seven ranks", "3\t[AK][AQ]JT9\t24\t1.0"},
        {"five ranks", "3\t[AK][AQ]J\t24\t1.0"},
        {"lower-case rank", "3\t[Ak][AQ]JT\t24\t1.0"},
        {"line longer than 80 characters", longLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HandRankTable table;
        const std::string text = "1\tAAKKQQ\t6\t0.1\n\n" + c.line + "\n" + tail;
        const Status load = table.loadFromText(text, {});
        EXPECT_FALSE(load);
        EXPECT_EQ(load.error(), "Parse error at line 3: " + c.line.substr(0, 80));
        EXPECT_EQ(table.count(), 1u);  // the rows before the failure stay
    }
}

TEST(HandRankTableLoad, CountsLinesAcrossTheWholeFile) {
    // The loader reads the text in stretches; a bad line far into the file, after empty lines
    // in several places, still reports its own line number and keeps every row before it.
    const std::string valid = validText(minRows);
    std::vector<std::size_t> lineStarts{0};
    for (std::size_t i = 0; i + 1 < valid.size(); ++i)
        if (valid[i] == '\n') lineStarts.push_back(i + 1);
    for (const std::size_t badRow : {minRows / 3, minRows / 2 + 7, minRows - 1}) {
        SCOPED_TRACE(badRow);
        // Empty lines after rows 10 and 400,000: two extra lines before the bad row.
        std::string text = valid.substr(0, lineStarts[10]) + "\n" +
                           valid.substr(lineStarts[10], lineStarts[400000] - lineStarts[10]) +
                           "\n" + valid.substr(lineStarts[400000]);
        const std::size_t extra = badRow >= 400000 ? 2 : 1;
        const std::size_t at = lineStarts[badRow] + extra;
        text.insert(at, "bad row\n");
        HandRankTable table;
        const Status load = table.loadFromText(text, {});
        EXPECT_FALSE(load);
        EXPECT_EQ(load.error(),
                  "Parse error at line " + std::to_string(badRow + extra + 1) + ": bad row");
        EXPECT_EQ(table.count(), badRow);
    }
}

TEST(HandRankTableLoad, GroupsRanksExactlyAsTheNotationParsers) {
    // Odd but valid notations: stray, nested and unclosed brackets.
    const std::string odd[] = {"[AK]Q[J5]T", "A[KQJT9",  "]]AKQ[]JT9", "[[AK]Q]J59",
                               "A]K]QJT9",   "[AKQJT9]", "AK[Q[J]T]9"};
    std::string text;
    for (std::size_t i = 0; i < std::size(odd); ++i)
        text += std::to_string(i + 1) + "\t" + odd[i] + "\t24\t" + std::to_string(i) + "\n";
    text += validText(minRows, std::size(odd) + 1);
    HandRankTable table;
    const Status load = table.loadFromText(text, {});
    ASSERT_TRUE(load) << load.error();
    for (std::size_t i = 0; i < std::size(odd); ++i) {
        const HandClassEntry& e = table.entries()[i];
        EXPECT_EQ(e.notation, odd[i]);
        EXPECT_EQ(e.ranks, *parseRanks(odd[i])) << odd[i];
        EXPECT_EQ(e.suitGroups, *parseSuitGroups(odd[i])) << odd[i];
    }
}

TEST(HandRankTableLoad, ReadsNumbersAsTheStandardConversions) {
    // Fields as std::stoull and std::stof read them: odd forms, values halfway between two floats,
    // long digit strings, and many random decimals.
    std::vector<std::string> floats = {"12.5\r",
                                       " 7",
                                       "+3.25",
                                       "-0.5",
                                       "1e2",
                                       "2.5E-3x",
                                       "inf",
                                       "16777217",
                                       "16777219.0",
                                       "0.1",
                                       "99.999961",
                                       "100.000000",
                                       "0.000000000000000000000000000000000000012",
                                       "3.4e38",
                                       "123456789012345678901234567890",
                                       "0x10",
                                       ".5",
                                       "5."};
    std::mt19937 rng(99);
    std::uniform_real_distribution<double> uniform(0.0, 100.0);
    char buf[64];
    for (int i = 0; i < 20000; ++i) {
        std::snprintf(buf, sizeof buf, i % 2 ? "%.6f" : "%.12f", uniform(rng));
        floats.push_back(buf);
    }
    const std::string indices[] = {" 42", "+7", "007", "4294967295", "4294967296", "-1", "12abc"};
    std::string text;
    for (std::size_t i = 0; i < floats.size(); ++i)
        text += (i < std::size(indices) ? indices[i] : std::to_string(i + 1)) + "\tAAKKQQ\t" +
                floats[i] + "\t" + asPercentile(floats[i]) + "\n";
    text += validText(minRows, floats.size() + 1);
    text[0] = '1';  // the first row's index field must start the text with "1" TAB
    text.replace(0, indices[0].size(), "1");
    HandRankTable table;
    const Status load = table.loadFromText(text, {});
    ASSERT_TRUE(load) << load.error();
    for (std::size_t i = 0; i < floats.size(); ++i) {
        const HandClassEntry& e = table.entries()[i];
        const float expected = std::stof(floats[i]);
        EXPECT_EQ(e.percentile, std::stof(asPercentile(floats[i]))) << "'" << floats[i] << "'";
        EXPECT_EQ(e.combos, expected) << "'" << floats[i] << "'";
    }
    for (std::size_t i = 1; i < std::size(indices); ++i)
        EXPECT_EQ(table.entries()[i].index, static_cast<std::uint32_t>(std::stoull(indices[i])))
            << indices[i];
}

TEST(HandRankTableLoad, ReadsPlainDecimalsOfEveryLengthAsTheStandardConversion) {
    // Rows in the common form take a short path of their own; its results must be those of
    // std::stof for every digit count and every position of the point, across the limits where
    // the digits stop being exact in a float (2^24), in a double (2^53) and in 64 bits (19).
    std::vector<std::string> floats = {
        "16777215", "16777216", "16777217", "1677721.5", "0.0016777215", "0.00016777217",
        "9007199254740992", "9007199254740993", "0.0000000001", "1234567890123456789",
        "12345678901234567890", "0000000000000000001.5", "0.000000000000000000", "99.999961",
        "100.000000", "0.000118",
        // the nearest double lies exactly halfway between two floats: rounding through it fails
        "0.0001374772473354824", "0.03861991874873638", "64.26957321166992", "67.71722030639648",
        // more digits than a double holds exactly
        "0.39207969605922699", "6.99762415885925293", "7.9175479412078857", "10.067990779876709"};
    // Random mantissas of 1..20 significant digits with 0..22 digits after the point (leading
    // zeros after the point where there are more of those than significant digits).
    std::mt19937 rng(7);
    for (std::size_t significant = 1; significant <= 20; ++significant) {
        for (std::size_t fraction = 0; fraction <= 22; ++fraction) {
            for (int sample = 0; sample < 20; ++sample) {
                std::string mantissa(1, static_cast<char>('1' + rng() % 9));
                while (mantissa.size() < significant)
                    mantissa += static_cast<char>('0' + rng() % 10);
                if (fraction >= significant)
                    floats.push_back("0." + std::string(fraction - significant, '0') + mantissa);
                else if (fraction > 0)
                    floats.push_back(mantissa.substr(0, significant - fraction) + "." +
                                     mantissa.substr(significant - fraction));
                else
                    floats.push_back(sample % 2 ? mantissa : mantissa + ".");
            }
        }
    }
    std::string text;
    for (std::size_t i = 0; i < floats.size(); ++i)
        text += std::to_string(i + 1) + "\tAAKKQQ\t" + floats[i] + "\t" + asPercentile(floats[i]) +
                "\n";
    text += validText(minRows, floats.size() + 1);
    HandRankTable table;
    const Status load = table.loadFromText(text, {});
    ASSERT_TRUE(load) << load.error();
    for (std::size_t i = 0; i < floats.size(); ++i) {
        const HandClassEntry& e = table.entries()[i];
        const float expected = std::stof(floats[i]);
        ASSERT_EQ(e.combos, expected) << "'" << floats[i] << "'";
        ASSERT_EQ(e.percentile, std::stof(asPercentile(floats[i]))) << "'" << floats[i] << "'";
    }
}

TEST(HandRankTableLoad, GroupsRandomBracketingsAsTheNotationParsers) {
    // Six ranks with brackets scattered at random, stray, doubled and unclosed ones included:
    // rows in the common form find their groups in a walk of their own.
    std::mt19937 rng(11);
    std::vector<std::string> notations;
    for (int i = 0; i < 3000; ++i) {
        std::string n;
        for (std::size_t r = 0; r < handSize; ++r) {
            while (rng() % 3 == 0) n += rng() % 2 ? '[' : ']';
            n += rankChars[rng() % rankChars.size()];
        }
        while (rng() % 3 == 0) n += rng() % 2 ? '[' : ']';
        notations.push_back(n);
    }
    std::string text;
    for (std::size_t i = 0; i < notations.size(); ++i)
        text += std::to_string(i + 1) + "\t" + notations[i] + "\t24\t1.5\n";
    text += validText(minRows, notations.size() + 1);
    HandRankTable table;
    const Status load = table.loadFromText(text, {});
    ASSERT_TRUE(load) << load.error();
    for (std::size_t i = 0; i < notations.size(); ++i) {
        const HandClassEntry& e = table.entries()[i];
        ASSERT_EQ(e.notation, notations[i]);
        ASSERT_EQ(e.ranks, *parseRanks(notations[i])) << notations[i];
        ASSERT_EQ(e.suitGroups, *parseSuitGroups(notations[i])) << notations[i];
    }
}

TEST(HandRankTableLoad, RefusesTooFewOrTooManyRows) {
    struct Case {
        std::size_t rows;
        bool loads;
    };
    const Case cases[] = {{599999, false}, {600000, true}, {1100000, true}, {1100001, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        HandRankTable table;
        std::vector<float> progress;
        const Status load =
            table.loadFromText(validText(c.rows), [&](float p) { progress.push_back(p); });
        EXPECT_EQ(load.ok(), c.loads);
        EXPECT_EQ(load.error(), c.loads ? "" : "load: bad entry count");
        // Every row was parsed in both cases, so the loading screen saw the full bar.
        EXPECT_EQ(progress, (std::vector<float>{0.5f, 1.0f}));
    }
}

TEST(HandRankTableLoad, KeepsNoRowPastTheLargestValidCount) {
    // Many short rows, well within the size rule: the load fails on the count without holding
    // more rows than a valid table can have, and a bad line beyond the bound is still reported.
    const std::string row = "1\tAAKKQQ\t6\t0.1\n";
    std::string text;
    text.reserve(row.size() * 1200000);
    for (int i = 0; i < 1200000; ++i) text += row;
    struct Case {
        const char* what;
        std::size_t badLine;  // 0: none
        const char* error;
    };
    const Case cases[] = {{"too many rows", 0, "load: bad entry count"},
                          {"a bad line past the bound", 1150000, "Parse error at line 1150000: x"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string t = text;
        if (c.badLine > 0) t.replace((c.badLine - 1) * row.size(), row.size() - 1, "x");
        HandRankTable table;
        const Status load = table.loadFromText(t, {});
        EXPECT_FALSE(load);
        EXPECT_EQ(load.error(), c.error);
        EXPECT_LE(table.count(), 1100000u);
        EXPECT_LE(table.entries().capacity(), 1100001u);
    }
}

TEST(HandRankTableLoad, AnExceptionDuringTheLoadFailsItWithItsText) {
    // The loader runs on a thread of its own, where an escaping exception would end the
    // program: whatever is thrown (here by the progress callback) becomes the failure.
    const std::string text = validText(minRows);
    struct Case {
        const char* what;
        std::function<void(float)> progress;
        const char* error;
    };
    const Case cases[] = {
        {"out of memory", [](float) { throw std::bad_alloc(); }, "load: out of memory"},
        {"when the rows are read",
         [](float p) {
             if (p == 1.0f) throw std::runtime_error("late");
         },
         "load: late"},
        {"anything else", [](float) { throw 7; }, "load: unknown error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HandRankTable table;
        Status load;
        EXPECT_NO_THROW(load = table.loadFromText(text, c.progress));
        EXPECT_FALSE(load);
        EXPECT_EQ(load.error(), c.error);
        TempFile file("throwing");
        file.write(text);
        EXPECT_NO_THROW(load = table.load(file.path(), c.progress));
        EXPECT_FALSE(load);
        EXPECT_EQ(load.error(), c.error);
    }
}

TEST(HandRankTableLoad, AFolderAsTheDataFileCannotBeOpened) {
    const std::string folder = std::filesystem::temp_directory_path().string();
    HandRankTable table;
    const Status load = table.load(folder, {});
    EXPECT_FALSE(load);
    EXPECT_EQ(load.error(), "Failed to open file: " + folder);
}

HandClassEntry entryAt(float percentile, std::uint32_t index) {
    HandClassEntry e;
    e.index = index;
    e.percentile = percentile;
    e.notation = "AAKKQQ";
    return e;
}

TEST(HandRankTableNearestRank, PicksTheNearestPercentileAndBreaksTiesUpward) {
    HandRankTable table;
    // File order differs from strength order: positions are 0 -> 10, 1 -> 20, 2 -> 30.
    table.assign({entryAt(30, 1), entryAt(10, 2), entryAt(20, 3)});
    struct Case {
        float target;
        float percentileFound;
    };
    const Case cases[] = {{14, 10}, {15, 20}, {35, 30}, {-5, 10}, {10, 10}, {25, 30}, {24.9f, 20}};
    for (const Case& c : cases) {
        const std::size_t pos = table.nearestRank(c.target);
        ASSERT_LT(pos, table.count());
        EXPECT_EQ(table.entryAtRank(pos).percentile, c.percentileFound) << "target " << c.target;
    }
    EXPECT_EQ(table.nearestRank(-5), 0u);
    EXPECT_EQ(table.nearestRank(35), 2u);
}

TEST(HandRankTableNearestRank, HandlesTinyTablesAndRunsOfEqualPercentiles) {
    HandRankTable table;
    EXPECT_EQ(table.nearestRank(50), 0u);
    table.assign({entryAt(40, 1)});
    EXPECT_EQ(table.nearestRank(90), 0u);

    // Ten rows at 50 between 10 and 90: a target at or just below 50 lands on the first of them.
    std::vector<HandClassEntry> rows{entryAt(10, 1), entryAt(90, 2)};
    for (std::uint32_t i = 0; i < 10; ++i) rows.push_back(entryAt(50, 3 + i));
    table.assign(rows);
    EXPECT_EQ(table.nearestRank(50), 1u);
    EXPECT_EQ(table.nearestRank(45), 1u);
    EXPECT_EQ(table.nearestRank(75), 11u);  // 90 is nearer than 50
    EXPECT_EQ(table.nearestRank(70), 11u);  // as near to 90 as to 50: the higher position
    EXPECT_EQ(table.nearestRank(65), 10u);  // the last of the 50s
}

}  // namespace
}  // namespace rangedrill
