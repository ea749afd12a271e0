// The analytics window's rules: the mode totals and their colours, the scenario table's rows,
// the 3-bet columns and their distance colours, the achievements listed, and "Reset All Stats"
// doing its steps in order on a recording data store while settings.dat and the checkpoint stay.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "persistence/hand_history_store.h"
#include "persistence/progress_file.h"
#include "persistence/user_data_store.h"
#include "progress/achievements.h"
#include "support/read_user_file.h"
#include "ui/review/analytics_rules.h"
#include "ui/review/review_selection.h"
#include "unit/persistence/recording_file_ops.h"
#include "unit/persistence/temp_folder.h"
#include "view/review_history.h"

namespace rangedrill {
namespace {

// Compares without a tolerance, since the rules are expected to return these very constants.
bool sameColour(const ImVec4& a, const ImVec4& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

TEST(AnalyticsTotalsTest, SessionFromTheModesBankAllTimeFromTheFrequencies) {
    StatsRecord stats;
    // The first argument picks the session bank, 0 for 6-Max and 1 for heads-up; the second is the
    // scenario id. The same id can thus be recorded in both banks, as happens with id 0 below.
    stats.record(0, 0, true, Action::Raise, 500.0f);     // 100bb RFI
    stats.record(0, 7, false, Action::Call, 500.0f);     // 100bb Call / 3-Bet
    stats.record(0, 21, true, Action::Squeeze, 500.0f);  // squeeze: not counted
    stats.record(0, 47, true, Action::Raise, 500.0f);    // ante
    stats.record(1, 25, true, Action::Raise, 500.0f);    // heads-up bank
    stats.record(1, 26, false, Action::Fold, 500.0f);
    stats.record(1, 0, true, Action::Raise, 500.0f);  // 100bb spot on a heads-up table
    stats.freqHands[0] += 10;                         // earlier runs
    stats.freqCorrect[0] += 9;

    // The session figures read bank 0 alone: ids 0 and 7, one of them correct, so 50%. The
    // all-time figures are kept per scenario without regard to the bank, so id 0 played on the
    // heads-up table counts there too.
    const AnalyticsTotals deep = analyticsTotals(stats, 0);
    EXPECT_EQ(deep.sessionHands, 2u) << "bank 0 only, squeeze left out";
    EXPECT_EQ(deep.sessionCorrect, 1u);
    EXPECT_EQ(deep.allTimeHands, 13u);  // 10 earlier + id 0 twice + id 7
    EXPECT_EQ(deep.allTimeCorrect, 11u);
    EXPECT_FLOAT_EQ(deep.sessionAccuracy(), 50.0f);

    const AnalyticsTotals ante = analyticsTotals(stats, 1);
    EXPECT_EQ(ante.sessionHands, 1u);
    const AnalyticsTotals heads = analyticsTotals(stats, 3);
    // Bank 1 holds three records, but id 0 is not a heads-up scenario and is left out.
    EXPECT_EQ(heads.sessionHands, 2u);
    EXPECT_EQ(heads.sessionCorrect, 1u);

    const AnalyticsTotals none = analyticsTotals(StatsRecord{}, 2);
    EXPECT_EQ(none.sessionHands, 0u);
    // Without hands the two accuracies differ in kind: the session one is a plain 0, which then
    // gets a colour like any other value, while the all-time one is absent.
    EXPECT_FLOAT_EQ(none.sessionAccuracy(), 0.0f);
    EXPECT_FALSE(none.allTimeAccuracy().has_value()) << "shown as \"-\"";
    EXPECT_TRUE(sameColour(analyticsAccuracyColour(none.sessionAccuracy()),
                           ImVec4(0.85f, 0.2f, 0.2f, 1.0f)))
        << "no hands read 0% in red";
}

TEST(AnalyticsTotalsTest, AccuracyColourBands) {
    const ImVec4 green(0.15f, 0.75f, 0.35f, 1.0f), white(1, 1, 1, 1), red(0.85f, 0.2f, 0.2f, 1);
    // 70 and 50 belong to the band above them; 69.99 and 49.9 check the values just below each
    // edge.
    const std::pair<float, ImVec4> cases[] = {{100.0f, green}, {70.0f, green}, {69.99f, white},
                                              {50.0f, white},  {49.9f, red},   {0.0f, red}};
    for (const auto& [acc, colour] : cases) {
        EXPECT_TRUE(sameColour(analyticsAccuracyColour(acc), colour)) << acc;
    }
}

TEST(AnalyticsTableTest, ScenarioRowsByTypeOfTheMode) {
    // Flattens the rows into one list of numbers. Headings become negative, type 0 as -1 and type
    // 4 as -5; the extra -1 keeps type 0 from colliding with scenario id 0.
    auto describe = [](int32_t mode) {
        std::vector<int> ids;  // -1 - type for a heading
        const ScenarioTableRows rows = scenarioTableRows(mode);
        // `count` says how many rows are filled, so the loop stops there and not at the end of the
        // container.
        for (int i = 0; i < rows.count; ++i) {
            const ScenarioTableRow& r = rows.rows[static_cast<std::size_t>(i)];
            ids.push_back(r.heading ? -1 - static_cast<int>(r.type) : r.scenarioId);
        }
        return ids;
    };
    const std::vector<int> deep{-1, 0,  1,  2,  3,  4,  -2, 7,  8,  9,  10,
                                11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 67};
    EXPECT_EQ(describe(0), deep) << "in rotation only, id 67 last";
    const std::vector<int> ante{-1, 47, 48, 49, 50, -2, 52, 53, 54, 55,
                                56, 57, 58, 59, 60, 61, 62, 63, 64, 65};
    EXPECT_EQ(describe(1), ante) << "without 51 and 66";
    EXPECT_EQ(describe(3), (std::vector<int>{-5, 25, -6, 26}));
    EXPECT_EQ(describe(2).size(), 22u);  // 5 RFI + 15 facing + 2 headings at 50bb

    StatsRecord stats;
    stats.record(1, 26, true, Action::Call, 300.0f);
    stats.record(1, 26, false, Action::Fold, 300.0f);
    stats.record(0, 26, true, Action::Call, 300.0f);  // the other bank
    // Mode 3 reads bank 1, where one of two answers is correct, hence 50%. Had the record in bank
    // 0 been mixed in, there would be three hands.
    const ScenarioRowFigures f = scenarioRowFigures(stats, 3, 26);
    EXPECT_EQ(f.hands, 2u);
    ASSERT_TRUE(f.accuracy.has_value());
    EXPECT_FLOAT_EQ(*f.accuracy, 50.0f);
    EXPECT_FALSE(scenarioRowFigures(stats, 0, 7).accuracy.has_value()) << "\"-\" without hands";
}

TEST(AnalyticsTableTest, ThreeBetColumnsOnlyForTheHundredBigBlindModes) {
    // A null pointer means the mode has no 3-bet columns, so the pointer is checked with ASSERT
    // before it is dereferenced.
    ASSERT_NE(threeBetColumns(0), nullptr);
    EXPECT_EQ(*threeBetColumns(0), (std::array<int, 6>{15, 16, 17, 18, 19, 20}));
    ASSERT_NE(threeBetColumns(1), nullptr);
    EXPECT_EQ(*threeBetColumns(1), (std::array<int, 6>{52, 53, 54, 57, 58, 61}));
    EXPECT_EQ(threeBetColumns(2), nullptr);
    EXPECT_EQ(threeBetColumns(3), nullptr);

    const ImVec4 green(0.4f, 0.8f, 0.4f, 1), yellow(0.8f, 0.8f, 0.4f, 1), red(0.8f, 0.4f, 0.4f, 1);
    struct Case {
        float share, target;
        ImVec4 colour;
    };
    // The colour depends on the distance in either direction: under 3 is green, from 3 up to 10
    // yellow, 10 or more red. For example 7.9 against 5 is 2.9 away and green, 8 against 5 is
    // exactly 3 and yellow, and 0 against 9.9 is 9.9 below and still yellow.
    const Case cases[] = {{5.0f, 5.0f, green},  {7.9f, 5.0f, green}, {8.0f, 5.0f, yellow},
                          {0.0f, 9.9f, yellow}, {15.0f, 5.0f, red},  {0.0f, 13.1f, red}};
    for (const Case& c : cases) {
        EXPECT_TRUE(sameColour(threeBetShareColour(c.share, c.target), c.colour))
            << c.share << " vs " << c.target;
    }
}

TEST(AnalyticsAchievementsTest, TwentyTwoThatCanBeEarnedInSlotOrder) {
    const auto& ids = shownAchievements();
    std::vector<int> got(ids.begin(), ids.end());
    std::vector<int> expected;
    for (int id = 0; id < 23; ++id) {
        // Slot 19 is left out of the 23, which gives the 22 that are listed.
        if (id != 19) expected.push_back(id);
    }
    EXPECT_EQ(got, expected);
}

std::string readAll(const std::string& path) {
    // Binary mode keeps line endings as they are on disk, so before and after compare byte for
    // byte. A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeAll(const std::string& path, const std::string& text) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before anyone reads it.
    std::ofstream(path, std::ios::binary) << text;
}

// Logs each removal and rename, and what the in-memory records looked like at the first of them.
class ResetRecorder : public testing::RecordingFileOps {
  public:
    std::function<std::string()> snapshot;
    std::vector<std::string> events;

    int unlink(const char* path) override {
        // The snapshot and the event are logged before the base class acts, so the log shows the
        // state as it was ahead of the step, and a removal that finds no file is still listed.
        note();
        // Just the file name is kept, because the temporary folder's path is not known to the
        // expected list.
        events.push_back("unlink " + std::filesystem::path(path).filename().string());
        return RecordingFileOps::unlink(path);
    }
    int rename(const char* from, const char* to) override {
        note();
        events.push_back("rename -> " + std::filesystem::path(to).filename().string());
        return RecordingFileOps::rename(from, to);
    }

  private:
    void note() {
        // An empty log marks the first file step. The snapshot text itself becomes the first
        // event, so this condition cannot hold a second time.
        if (events.empty() && snapshot) events.push_back(snapshot());
    }
};

TEST(AnalyticsResetTest, StepsRunInOrderAndSettingsAndCheckpointStay) {
    testing::TempFolder folder;
    ResetRecorder ops;
    UserDataStore store(ops);
    ASSERT_TRUE(store.setDataFolder(folder.path()));
    for (std::string_view name : {progressFileName, sessionLogFileName, frequencyFileName,
                                  historyFileName, settingsFileName, checkpointFileName}) {
        // Each file gets its own text, so leaving it alone, swapping it with another and rewriting
        // it can be told apart.
        writeAll(store.pathFor(name), "before " + std::string(name) + "\n");
    }
    const std::string settingsBefore = readAll(store.pathFor(settingsFileName));
    const std::string checkpointBefore = readAll(store.pathFor(checkpointFileName));

    StatsRecord stats;
    stats.record(0, 0, true, Action::Raise, 400.0f);
    ProgressRecord progress;
    // Values away from the defaults make the reset visible: 2400 has to become 500 and the streak
    // of 9 has to become 0.
    progress.ratings.fill(2400.0f);
    progress.mainRating = 2400.0f;
    progress.dayStreak = 9;
    progress.achievements[17] = true;
    HandHistoryStore history(store);
    testing::addRecords(history, {.scenarioId = 0}, 5);
    ReviewSelection selection;
    selection.setRow(history, 3);

    AnalyticsView view;
    view.confirmingReset = true;
    view.onDataReset = [&] {
        // The flag is logged inside the callback, so "confirming=0" proves that the confirmation
        // was closed before the callback ran.
        ops.events.push_back("onDataReset confirming=" + std::to_string(view.confirmingReset));
        // Clearing the loaded history is left to this callback. That is why the snapshot still
        // counts five records while the hands and the rating are already reset.
        history.clearHistory();
    };
    ops.snapshot = [&] {
        return "first file step: hands=" + std::to_string(stats.sessionHands()) +
               " rating=" + std::to_string(static_cast<int>(progress.mainRating)) +
               " history=" + std::to_string(history.records.size());
    };

    resetAllStats(stats, progress, store, view);

    const std::vector<std::string> expected{
        "first file step: hands=0 rating=500 history=5",
        "unlink progress.dat",
        "unlink sessions.csv",
        "unlink freq_stats.dat",
        "unlink history.dat",
        "unlink review_schedule.dat",
        "rename -> progress.dat",
        "onDataReset confirming=0",
    };
    // One comparison fixes both the steps and their order: memory first, then the removals, then a
    // new progress.dat, and the callback last. review_schedule.dat was never created here, so its
    // line records the attempt.
    EXPECT_EQ(ops.events, expected);
    EXPECT_FALSE(view.confirmingReset);
    EXPECT_TRUE(history.records.empty());
    // Row 3 was selected before the reset; with the history emptied the selection has to report no
    // row.
    EXPECT_EQ(selection.row(history), -1);
    EXPECT_EQ(stats.freqHands[0], 0u);
    EXPECT_EQ(progress.dayStreak, 0);
    EXPECT_TRUE(progress.achievements[17]) << "earned achievements stay earned in memory";

    EXPECT_EQ(readAll(store.pathFor(settingsFileName)), settingsBefore);
    EXPECT_EQ(readAll(store.pathFor(checkpointFileName)), checkpointBefore);
    // progress.dat is missing from this list on purpose: it is removed and then written again, so
    // it exists and is read back below.
    for (std::string_view gone : {sessionLogFileName, frequencyFileName, historyFileName}) {
        EXPECT_FALSE(std::filesystem::exists(store.pathFor(gone))) << gone;
    }
    ProgressFileData written;
    ASSERT_TRUE(testing::readInto(store, progressFile, written));
    EXPECT_EQ(written.ratings, (std::array<float, 4>{500, 500, 500, 500}));
    EXPECT_EQ(written.dayStreak, 0);
    // Earned achievements stay earned on disk as well: a run that ends before its next save
    // (killed, power lost) must not lose them.
    ASSERT_EQ(written.flags.size(), achievementCount);
    // A single flag is set and the next line shows it is slot 17, so the new file carries the
    // earned achievement and no others.
    EXPECT_EQ(std::count(written.flags.begin(), written.flags.end(), 1), 1);
    EXPECT_EQ(written.flags[17], 1);
}

}  // namespace
}  // namespace rangedrill
