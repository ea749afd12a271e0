/*
 * Checks the two files that carry a session's summary: the log sessions.csv, with one row per
 * session, and the checkpoint, which holds a running session until its row is logged. The tests
 * pin the exact text written, then what the readers accept: the log skips a bad line and keeps the
 * rest, while a checkpoint is taken whole or not at all. The last tests follow a killed run, where
 * the checkpoint is read, turned into a log row and removed. Each test works in its own temporary
 * folder.
 */
#include "persistence/session_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/user_data_store.h"
#include "support/read_user_file.h"
#include "temp_folder.h"

namespace rangedrill {
namespace {

using testing::TempFolder;

// The arguments follow the field order of SessionSummary, which is also the column order of the
// log and the checkpoint, so 1 to 8 in a test come out as "1,2,3,4,5,6,7,8".
SessionSummary makeSummary(int64_t ts, float duration, uint32_t hands, uint32_t correct,
                           float accuracy, float eloStart, float eloEnd, float avgMs) {
    return SessionSummary{ts, duration, hands, correct, accuracy, eloStart, eloEnd, avgMs};
}

// Turns a summary into text so that rows can be compared and a failed check prints readable
// values. The stream's default precision is six significant digits, so floats that differ only
// beyond that compare as equal.
std::string describe(const SessionSummary& s) {
    std::ostringstream out;
    out << s.timestamp << ' ' << s.duration << ' ' << s.hands << ' ' << s.correct << ' '
        << s.accuracy << ' ' << s.eloStart << ' ' << s.eloEnd << ' ' << s.avgMs;
    return out.str();
}

// Keeps the order of the rows, so comparing the result also checks the order in which they were
// read.
std::vector<std::string> describe(const std::vector<SessionSummary>& rows) {
    std::vector<std::string> out;
    for (const SessionSummary& s : rows) out.push_back(describe(s));
    return out;
}

class SessionFiles : public ::testing::Test {
  protected:
    // A fatal failure here keeps the test body from running, so no test goes on with a store that
    // has no folder.
    void SetUp() override { ASSERT_TRUE(store.setDataFolder(dir.path())); }
    // The raw text of the log, for tests of the exact bytes; readSessionLog would hide the header
    // and any skipped line.
    std::string log() const { return testing::readFile(store.pathFor("sessions.csv")); }
    // Declared before the store, so it is destroyed after it and the folder outlives the store.
    TempFolder dir;
    UserDataStore store;
};

TEST_F(SessionFiles, RowsAreWrittenInTheDocumentedFormat) {
    // Floats are written with six significant digits: 1234.567 becomes 1234.57, while 12.3456 fits
    // and stays as it is.
    EXPECT_EQ(
        encodeSessionRow(makeSummary(1700000000, 12.3456f, 20, 15, 75, 1234.567f, 100, 812.25f)),
        "1700000000,12.3456,20,15,75,1234.57,100,812.25\n");
    EXPECT_EQ(encodeCheckpoint(makeSummary(1700000000, 600, 20, 15, 75, 500, 512, 900)),
              "PLO6CP\n1700000000 600 20 15 75 500 512 900\n");
}

TEST_F(SessionFiles, TheFirstAppendWritesTheHeaderAndAgainAfterTheLogWasDeleted) {
    ASSERT_TRUE(appendSessionRow(store, makeSummary(1, 2, 3, 4, 5, 6, 7, 8)));
    ASSERT_TRUE(appendSessionRow(store, makeSummary(9, 10, 11, 12, 13, 14, 15, 16)));
    EXPECT_EQ(log(),
              "timestamp,duration,hands,correct,accuracy,elo_start,elo_end,avg_ms\n"
              "1,2,3,4,5,6,7,8\n9,10,11,12,13,14,15,16\n");
    // The file is deleted while the same store lives on. The header must come back, so the
    // decision to write it has to depend on the file and not on an earlier append.
    std::filesystem::remove(store.pathFor("sessions.csv"));
    ASSERT_TRUE(appendSessionRow(store, makeSummary(1, 2, 3, 4, 5, 6, 7, 8)));
    EXPECT_EQ(log(),
              "timestamp,duration,hands,correct,accuracy,elo_start,elo_end,avg_ms\n"
              "1,2,3,4,5,6,7,8\n");
    EXPECT_EQ(describe(readSessionLog(store)), (std::vector<std::string>{"1 2 3 4 5 6 7 8"}));
}

TEST_F(SessionFiles, ReadingSkipsTheFirstLineAndEveryMalformedLine) {
    // Five of the ten lines are read. Semicolons, spaces around fields, exponents (1e3 is read as
    // 1000) and CR LF are accepted. An empty line, too few fields, a word as the timestamp and the
    // negative count -3 are skipped, each without ending the read.
    const std::string text =
        "an edited first line\n"
        "1,2,3,4,5,6,7,8\n"
        "\n"
        "1,2,3\n"
        "10;20;30;40;50;60;70;80\n"
        "x,2,3,4,5,6,7,8\n"
        "11,2.5,-3,4,5,6,7,8\n"
        "12 , 1e3 , 5 , 4 , 80 , 500 , 510 , 900.5\n"
        "13,1,2,3,4,5,6,7\r\n"
        "14,60,10,8,80,500,510,12";  // a torn last line (no LF) still reads when complete
    EXPECT_EQ(describe(decodeSessionLog(text)),
              (std::vector<std::string>{"1 2 3 4 5 6 7 8", "10 20 30 40 50 60 70 80",
                                        "12 1000 5 4 80 500 510 900.5", "13 1 2 3 4 5 6 7",
                                        "14 60 10 8 80 500 510 12"}));
    EXPECT_TRUE(decodeSessionLog("").empty());
    EXPECT_TRUE(decodeSessionLog("1,2,3,4,5,6,7,8\n").empty());  // only a first line
}

TEST_F(SessionFiles, ATornLastLineLosesNoEarlierRowAndTheNextRowStartsAFreshLine) {
    // The last row breaks off without a line feed. Appended directly, the next row would run into
    // it as "17,18,120,21,...", a line of ten fields, and the new session would be lost along with
    // the torn one.
    testing::writeFile(store.pathFor("sessions.csv"),
                       "timestamp,duration,hands,correct,accuracy,elo_start,elo_end,avg_ms\n"
                       "1,2,3,4,5,6,7,8\n9,10,11,12,13,14,15,16\n17,18,1");
    EXPECT_EQ(describe(readSessionLog(store)),
              (std::vector<std::string>{"1 2 3 4 5 6 7 8", "9 10 11 12 13 14 15 16"}));
    ASSERT_TRUE(appendSessionRow(store, makeSummary(20, 21, 22, 23, 24, 25, 26, 27)));
    EXPECT_EQ(describe(readSessionLog(store)),
              (std::vector<std::string>{"1 2 3 4 5 6 7 8", "9 10 11 12 13 14 15 16",
                                        "20 21 22 23 24 25 26 27"}));
}

TEST_F(SessionFiles, CheckpointsAreAcceptedOnlyWhenComplete) {
    struct Case {
        const char* name;
        std::string text;
        bool accepted;
    };
    // The rating bounds are inclusive: 0 and 10000 pass, -1 and 10001 do not. After the version
    // line the fields may be spread over several lines, but the older layout needs all eight on
    // its first line; its rejected case has eight fields in total and only three there.
    const Case cases[] = {
        {"current layout", "PLO6CP\n1700000000 600 20 15 75 500 512 900\n", true},
        {"fields spread over lines", "PLO6CP\n1700000000 600\n20 15 75\n500 512 900\n", true},
        {"older layout: the fields on the first line", "1700000000 600 20 15 75 500 512 900\n",
         true},
        {"CR LF", "PLO6CP\r\n1700000000 600 20 15 75 500 512 900\r\n", true},
        {"ratings at the bounds", "PLO6CP\n1 1 1 1 100 0 10000 1\n", true},
        {"zero hands", "PLO6CP\n1700000000 600 0 0 0 500 512 900\n", false},
        {"start rating above 10000", "PLO6CP\n1 1 1 1 1 10001 500 1\n", false},
        {"negative end rating", "PLO6CP\n1 1 1 1 1 500 -1 1\n", false},
        {"a field missing", "PLO6CP\n1700000000 600 20 15 75 500 512\n", false},
        {"older layout with three fields", "1700000000 600 20\n15 75 500 512 900\n", false},
        {"wrong case of the version line", "plo6cp\n1700000000 600 20 15 75 500 512 900\n", false},
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        // Only acceptance is checked here; the values read back are compared in the recovery test.
        EXPECT_EQ(decodeCheckpoint(c.text).has_value(), c.accepted) << c.name << "\n" << c.text;
    }
}

TEST_F(SessionFiles, AKilledRunIsRecoveredIntoTheLogAtTheNextStart) {
    SessionSummary atTwenty = makeSummary(1700000000, 321.5f, 20, 17, 85, 500, 530, 1400);
    ASSERT_TRUE(writeCheckpoint(store, atTwenty));
    SessionSummary read;
    // Reads the checkpoint back as a start would, and the comparison below shows that the file
    // kept every field, 321.5 seconds included.
    ASSERT_TRUE(testing::readInto(store, checkpointFile, read));
    EXPECT_EQ(describe(read), describe(atTwenty));

    std::vector<std::string> notices;
    // Appends the row and removes the checkpoint. Both matter: a checkpoint left behind would
    // offer the same session for recovery again.
    recoverSession(store, read, notices);
    EXPECT_TRUE(notices.empty());
    EXPECT_FALSE(testing::exists(store.pathFor("session_checkpoint.dat")));
    EXPECT_EQ(describe(readSessionLog(store)), (std::vector<std::string>{describe(atTwenty)}));
    EXPECT_FALSE(testing::readInto(store, checkpointFile, read));  // nothing left to recover
    EXPECT_EQ(readSessionLog(store).size(), 1u);
}

TEST_F(SessionFiles, ARejectedCheckpointStaysAndAZeroHandCheckpointIsNeverWritten) {
    // Returns true although no file appears: a session without hands has nothing to save, and that
    // is not a failure.
    EXPECT_TRUE(writeCheckpoint(store, makeSummary(1, 1, 0, 0, 0, 500, 500, 0)));
    EXPECT_FALSE(testing::exists(store.pathFor("session_checkpoint.dat")));
    // Written by hand, since writeCheckpoint leaves out a summary with zero hands. The reader must
    // refuse it, yet leave the file in place and log nothing.
    testing::writeFile(store.pathFor("session_checkpoint.dat"), "PLO6CP\n1 1 0 0 0 500 500 0\n");
    SessionSummary read;
    EXPECT_FALSE(testing::readInto(store, checkpointFile, read));
    EXPECT_TRUE(testing::exists(store.pathFor("session_checkpoint.dat")));
    EXPECT_FALSE(testing::exists(store.pathFor("sessions.csv")));
    removeCheckpoint(store);
    // The second call finds no file any more, so removing an absent checkpoint has to be harmless.
    removeCheckpoint(store);
    EXPECT_FALSE(testing::exists(store.pathFor("session_checkpoint.dat")));
}

}  // namespace
}  // namespace rangedrill
