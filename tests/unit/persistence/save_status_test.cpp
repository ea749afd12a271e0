// The rules of what the user is told about failed saves: which files wait and why, the notice
// line that stays until they are written, and the close dialog's words.
#include <gtest/gtest.h>

#include "persistence/save_status.h"

namespace rangedrill {
namespace {

// Only history.dat carries the real cause; the two files after it merely wait for it. The tests
// rely on this order and on the difference between the two reasons.
SaveReport fullDisk() {
    SaveReport report;
    report.saved = {"settings.dat"};
    report.failed = {{"history.dat", "the disk is full"},
                     {"freq_stats.dat", waitsForHistoryReason},
                     {"progress.dat", waitsForHistoryReason}};
    return report;
}

TEST(SaveStatus, AFailureIsToldOnceAndTheNoticeStaysUntilTheFileIsWritten) {
    SaveStatus status;
    EXPECT_EQ(status.noticeLine(), "");
    std::vector<std::string> lines = status.take(fullDisk());
    // One line for each failed file, with none for settings.dat, which was saved. The assertion is
    // fatal because lines[0] is read next.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0],
              "rangedrill: history.dat could not be saved (the disk is full); what it holds is "
              "kept and saved again at the next save");
    // Three pending files become the first name "and 2 more files", and the reason shown is the
    // full disk, not the wait for the history.
    EXPECT_EQ(status.noticeLine(),
              "history.dat and 2 more files could not be saved: the disk is full. Nothing is lost "
              "yet; saving again at the next save.");
    EXPECT_TRUE(status.take(fullDisk()).empty());  // the same failure again: nothing new to say

    // A save that does not try history.dat (a settings save) leaves it pending.
    SaveReport settingsOnly;
    settingsOnly.saved = {"settings.dat"};
    EXPECT_TRUE(status.take(settingsOnly).empty());
    EXPECT_TRUE(status.pending());

    // Four files are saved but only three lines come back, because settings.dat had never failed.
    // take() thus reports recoveries as well as new failures.
    SaveReport back;
    back.saved = {"history.dat", "freq_stats.dat", "progress.dat", "settings.dat"};
    lines = status.take(back);
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "rangedrill: history.dat is saved again");
    EXPECT_FALSE(status.pending());
    EXPECT_EQ(status.noticeLine(), "");
}

// Failures from separate reports add up until their files are written: three from fullDisk() and
// one from the row make the 4 files named below.
TEST(SaveStatus, TheCloseDialogNamesTheFilesTheReasonAndTheHandsThatWouldBeLost) {
    SaveStatus status;
    status.take(fullDisk());
    SaveReport row;
    row.failed = {{"sessions.csv", waitsForHistoryReason}};
    status.take(row);
    const CloseDialogText text = status.closeDialog(17);
    // sessions.csv was reported last and only with the waiting reason, yet the dialog gives the
    // full disk, the cause the user can act on.
    EXPECT_EQ(text.problem,
              "history.dat, freq_stats.dat, progress.dat and sessions.csv could not be saved: the "
              "disk is full. Free some space or fix the folder, then press Retry.");
    EXPECT_EQ(text.loss, "Quit without saving loses the changes to 4 files and 17 answered hands.");
    // With a count of 1 the wording turns singular: "1 answered hand is lost".
    EXPECT_EQ(status.lossLine(1),
              "rangedrill: quitting without saving history.dat, freq_stats.dat, progress.dat and "
              "sessions.csv (the disk is full); 1 answered hand is lost");

    SaveStatus settingsOnly;
    SaveReport settings;
    settings.failed = {{"settings.dat", "the folder is read-only"}};
    settingsOnly.take(settings);
    // With 0 hands the part about answered hands is left out altogether, and a single file is
    // written as "1 file".
    EXPECT_EQ(settingsOnly.closeDialog(0).loss, "Quit without saving loses the changes to 1 file.");
    EXPECT_EQ(settingsOnly.noticeLine(),
              "settings.dat could not be saved: the folder is read-only. Nothing is lost yet; "
              "saving again at the next save.");
}

}  // namespace
}  // namespace rangedrill
