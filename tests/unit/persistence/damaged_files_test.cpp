// Files whose header disagrees with their body, or that were cut inside a field, are set aside
// whole, never read in part and then saved over; a torn history tail keeps its complete
// records; a byte-order mark before the first line changes nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "persistence/session_files.h"
#include "persistence/user_data.h"
#include "temp_folder.h"
#include "user_records.h"

namespace rangedrill {
namespace {

using testing::Records;
using testing::TempFolder;

// Builds a history file in memory whose header count is independent of the records that follow, so
// a case can make the two disagree. Record times run 1, 2, 3 and so on; `extraBytes` adds a tail
// that is not a whole record.
std::string historyBytes(uint32_t count, size_t records, size_t extraBytes = 0) {
    std::string bytes(historyHeaderSize, '\0');
    int32_t version = historyVersion;
    // Magic, version and count sit at offsets 0, 4 and 8 in the machine's own byte order; whatever
    // else the header holds stays zero.
    std::memcpy(bytes.data(), &historyMagic, 4);
    std::memcpy(bytes.data() + 4, &version, 4);
    std::memcpy(bytes.data() + 8, &count, 4);
    for (size_t i = 0; i < records; ++i) {
        HandRecord record;
        record.time = static_cast<int64_t>(i + 1);
        // Copies exactly the 12 card characters, without the literal's terminator.
        std::memcpy(record.handText, "AsKsQdJdTc9c", 12);
        // The record goes in as its raw struct bytes, so a change to HandRecord's layout changes
        // these test files too.
        bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
    }
    bytes.append(extraBytes, '\x7f');
    return bytes;
}

// `count` is only what the header claims; `rows` is what is written. `end` replaces the newline
// after the last row: with "" the text stops at "12 4", where a reader cannot tell a finished 4
// from the start of a longer number.
std::string frequencies(uint32_t count, size_t rows, const char* end = "\n") {
    std::string text = "PLO6FRQ4 " + std::to_string(count) + "\n";
    for (size_t r = 0; r < rows; ++r) text += "1 2 3 12 4" + std::string(r + 1 < rows ? "\n" : end);
    return text;
}

const std::string progressV5 =
    "PLO6v5\n1200\n1300\n1400\n1500\n3\n4\n1\n20000\n5\n6\n7\n8\n"
    "1 1 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 \n";

// Looks only at the top level of the folder, in no guaranteed order, so a caller may index the
// result only when it expects a single name.
std::vector<std::string> setAside(const TempFolder& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(pathFromUtf8(dir.path()))) {
        const std::string name = utf8FromPath(entry.path().filename());
        if (name.find(".unreadable-") != std::string::npos) names.push_back(name);
    }
    return names;
}

TEST(DamagedFiles, AHeaderThatDisagreesWithItsBodyIsSetAsideWhole) {
    enum Expect { Read, SetAside };
    struct Case {
        const char* what;
        const char* file;
        std::string content;
        Expect expect;
        // Left at 0 for the text files, whose Read cases must load an empty history.
        size_t historyRecords = 0;  // for a history that is read
    };
    // For history the direction of the mismatch decides: a count below the body (5 against 6
    // records) sets the file aside, while a count above it (8 against 6) is a torn tail and keeps
    // the 6. The frequency table has no such tolerance: 40 rows under a count of 68 is refused.
    // Cutting 20 characters from the progress text removes the line end and the last nine flags.
    const Case cases[] = {
        {"history: count 0 with 12 records", "history.dat", historyBytes(0, 12), SetAside},
        {"history: count 5 with 6 records", "history.dat", historyBytes(5, 6), SetAside},
        {"history: count equal", "history.dat", historyBytes(6, 6), Read, 6},
        {"history: torn tail, the last record cut", "history.dat", historyBytes(8, 6, 20), Read, 6},
        {"history: count 8, 6 records", "history.dat", historyBytes(8, 6), Read, 6},
        {"freq: count too small", "freq_stats.dat", frequencies(10, 68), SetAside},
        {"freq: count not a number", "freq_stats.dat", "PLO6FRQ4 x68\n1 2 3 4 5\n", SetAside},
        {"freq: cut inside the last number", "freq_stats.dat", frequencies(68, 68, ""), SetAside},
        {"freq: rows missing", "freq_stats.dat", frequencies(68, 40), SetAside},
        {"freq: complete", "freq_stats.dat", frequencies(68, 68), Read},
        {"progress: cut inside the achievement line", "progress.dat",
         progressV5.substr(0, progressV5.size() - 20), SetAside},
        {"progress: complete", "progress.dat", progressV5, Read},
        {"settings: cut inside a key", "settings.dat", "PLO6SET4\n0\n1\n1\n82 70 67 51 83 8",
         SetAside},
        {"checkpoint: cut inside its last field", "session_checkpoint.dat",
         "PLO6CP\n1700000000 600 20 15 75 500 512 9", SetAside},
        {"checkpoint: older layout cut", "session_checkpoint.dat",
         "1700000000 600 20 15 75 500 512 9", SetAside},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        UserDataStore store;
        ASSERT_TRUE(store.setDataFolder(dir.path()));
        // Each case writes one file into a fresh folder, so the single notice expected below can
        // only concern that file.
        testing::writeFile(store.pathFor(c.file), c.content);
        Records r(store);
        std::vector<std::string> notices =
            loadAllUserData(store, r.progress, r.settings, r.stats, r.history);
        if (c.expect == SetAside) {
            ASSERT_EQ(notices.size(), 1u);
            EXPECT_NE(notices[0].find(c.file), std::string::npos) << notices[0];
            // Must stop the test on failure, because the next line indexes the first name.
            ASSERT_EQ(setAside(dir).size(), 1u);
            EXPECT_EQ(testing::readFile(dir.file(setAside(dir)[0])), c.content);
            // The next save writes the defaults, never over the user's file.
            saveAllUserData(store, r.progress, r.settings, r.stats, r.history);
            EXPECT_EQ(testing::readFile(dir.file(setAside(dir)[0])), c.content);
        } else {
            // The message is evaluated only when the check fails, so an empty list is never
            // indexed.
            EXPECT_TRUE(notices.empty()) << notices[0];
            EXPECT_TRUE(setAside(dir).empty());
            EXPECT_EQ(r.history.records.size(), c.historyRecords);
        }
    }
}

// Puts the mark before every text file and checks late fields as well as early ones, so a value
// shifted or dropped by the mark would show.
TEST(DamagedFiles, AByteOrderMarkIsReadAsIfThereWereNone) {
    const std::string mark = "\xEF\xBB\xBF";
    TempFolder dir;
    UserDataStore store;
    ASSERT_TRUE(store.setDataFolder(dir.path()));
    testing::writeFile(store.pathFor("progress.dat"), mark + progressV5);
    testing::writeFile(store.pathFor("settings.dat"),
                       mark + "PLO6SET4\n15\n1\n0\n82 70 67 51 83 84 \n");
    testing::writeFile(store.pathFor("freq_stats.dat"), mark + frequencies(68, 68));
    testing::writeFile(store.pathFor("session_checkpoint.dat"),
                       mark + "PLO6CP\n1700000000 600 20 15 75 500 512 900\n");
    testing::writeFile(store.pathFor("sessions.csv"),
                       mark + std::string(sessionLogHeader) + "\n1600000000,1,2,1,50,500,501,9\n");
    Records r(store);
    std::vector<std::string> notices =
        loadAllUserData(store, r.progress, r.settings, r.stats, r.history);
    EXPECT_TRUE(notices.empty()) << notices[0];
    EXPECT_EQ(r.progress.ratings[3], 1500.0f);
    EXPECT_TRUE(r.progress.achievements[31]);
    EXPECT_EQ(r.settings.decisionTimer, 15.0f);
    EXPECT_EQ(r.settings.hotkeys[5], 84);
    // The fourth number of the last of the 68 rows.
    EXPECT_EQ(r.stats.freqHands[67], 12u);
    // Has to follow the load, which is what turns the checkpoint into a second row of the log.
    std::vector<SessionSummary> rows = readSessionLog(store);
    ASSERT_EQ(rows.size(), 2u);  // the old row and the recovered checkpoint
    EXPECT_EQ(rows[0].hands, 2u);
    EXPECT_EQ(rows[1].hands, 20u);
}

}  // namespace
}  // namespace rangedrill
