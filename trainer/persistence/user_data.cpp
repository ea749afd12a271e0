#include "persistence/user_data.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <new>
#include <ostream>
#include <utility>

#include "persistence/atomic_file.h"
#include "persistence/freq_file.h"
#include "persistence/progress_file.h"
#include "persistence/review_schedule.h"
#include "persistence/session_files.h"
#include "persistence/settings_file.h"
#include "system/utf8_path.h"

namespace rangedrill {
namespace {

// The file formats and the application count these items separately, while the loops below use one
// bound for both sides. The build stops here if the counts drift apart.
static_assert(progressFlagCount == achievementCount);
static_assert(frequencyRows == scenarioCount);

void applyProgress(const ProgressFileData& data, ProgressRecord& progress) {
    for (size_t slot = 0; slot < ratingSlotCount; ++slot) {
        // Goes through the setter, unlike the plain fields around it, so that any rule it applies
        // also covers ratings from a file.
        progress.setRating(static_cast<RatingSlot>(slot), data.ratings[slot]);
        progress.bestStreak[slot] = data.bestStreaks[slot];
    }
    progress.dayStreak = data.dayStreak;
    progress.bestDayStreak = data.bestDayStreak;
    progress.freezes = data.freezes;
    progress.lastActiveDay = data.lastActiveDay;
    // Flags the file does not hold stay as they are (not earned after start-up).
    for (size_t i = 0; i < achievementCount && i < data.flags.size(); ++i) {
        // Any non-zero value counts as earned.
        progress.achievements[i] = data.flags[i] != 0;
    }
}

// The inverse of applyProgress. A field has to be added to both: one copied only here would be
// saved but never restored, one copied only there would be loaded from a value that no save
// updates.
ProgressFileData progressDataOf(const ProgressRecord& progress) {
    ProgressFileData data;
    for (size_t slot = 0; slot < ratingSlotCount; ++slot) {
        data.ratings[slot] = progress.ratings[slot];
        data.bestStreaks[slot] = progress.bestStreak[slot];
    }
    data.dayStreak = progress.dayStreak;
    data.bestDayStreak = progress.bestDayStreak;
    data.freezes = progress.freezes;
    data.lastActiveDay = progress.lastActiveDay;
    data.flags.reserve(achievementCount);
    // A flag is identified only by its position, so reordering the achievements would give the
    // flags in existing files to different achievements.
    for (bool earned : progress.achievements) data.flags.push_back(earned ? 1 : 0);
    return data;
}

// The column numbers are the contract with frequenciesOf, which lists the same five counters in
// the same order. Changing one function alone would swap counters between a save and the next
// load.
void applyFrequencies(const FrequencyTable& table, StatsRecord& stats) {
    for (size_t id = 0; id < frequencyRows; ++id) {
        stats.freqThreeBets[id] = table[id][0];
        stats.freqCalls[id] = table[id][1];
        stats.freqFolds[id] = table[id][2];
        stats.freqHands[id] = table[id][3];
        stats.freqCorrect[id] = table[id][4];
    }
}

FrequencyTable frequenciesOf(const StatsRecord& stats) {
    FrequencyTable table{};
    for (size_t id = 0; id < frequencyRows; ++id) {
        table[id] = {stats.freqThreeBets[id], stats.freqCalls[id], stats.freqFolds[id],
                     stats.freqHands[id], stats.freqCorrect[id]};
    }
    return table;
}

// Reads one text user file and applies its data. A missing file changes nothing; one that is
// there but cannot be read or decoded is set aside by the store before any save can replace
// it, and its notice joins `notices`.
template <typename Data, typename Apply>
void loadTextFile(UserDataStore& store, const UserFileKind<Data>& kind, Apply apply,
                  std::vector<std::string>& notices) {
    const UserFileRead<Data> read = readUserFile(store, kind);
    if (!read) {
        notices.push_back(store.setAside(kind.name, read.error()).notice);
    } else if (*read) {
        apply(**read);
    }
}

}  // namespace

std::vector<std::string> loadAllUserData(UserDataStore& store, ProgressRecord& progress,
                                         SettingsRecord& settings, StatsRecord& stats,
                                         HandHistoryStore& history) {
    std::vector<std::string> notices;
    // The checkpoint of a run that ended without its shutdown save goes into the session log;
    // one that cannot be used is set aside before the next checkpoint or the shutdown's removal
    // could replace it.
    loadTextFile(
        store, checkpointFile,
        [&](const SessionSummary& summary) { recoverSession(store, summary, notices); }, notices);
    loadTextFile(
        store, progressFile, [&](const ProgressFileData& data) { applyProgress(data, progress); },
        notices);
    loadTextFile(
        store, settingsFile,
        [&](const SettingsFileData& data) { applySettingsFileData(data, settings); }, notices);
    loadTextFile(
        store, frequencyFile, [&](const FrequencyTable& table) { applyFrequencies(table, stats); },
        notices);
    history.loadHistory([&](const std::string& reason) {
        UserDataStore::SetAside aside = store.setAside(historyFileName, reason);
        notices.push_back(std::move(aside.notice));
        return aside.moved;
    });
    history.viewsStale = true;
    loadTextFile(
        store, reviewScheduleFile,
        [&](const std::vector<ReviewEntry>& entries) { history.schedule.assign(entries); },
        notices);
    return notices;
}

void reportUserFileNotices(const std::vector<std::string>& notices, std::ostream& err,
                           const std::string& logFile) {
    // Returning before the log is opened keeps a start without notices from creating or touching
    // the log file.
    if (notices.empty()) return;
    std::ofstream log;
    if (!logFile.empty()) log.open(pathFromUtf8(logFile), std::ios::binary | std::ios::app);
    for (const std::string& line : notices) {
        err << line << '\n';
        // A log that could not be opened tests false and is skipped, while `err` still gets the
        // line.
        if (log) log << line << '\n';
    }
    err.flush();
}

namespace {

// Runs one file's write and notes its result in `report`. A file the store holds back (it could
// not be set aside at start-up, which the user was told) is not written and not reported. A save
// point is where a failure of the write becomes a file the next save point tries again: memory
// running out while the file's content is made or written is such a failure, never the end of
// the program with the hands since the last save.
template <typename Write>
bool saveStep(const UserDataStore& store, std::string_view name, SaveReport& report, Write write) {
    Status written = failure(plainWriteError(ENOMEM));
    try {
        written = write();
    } catch (const std::bad_alloc&) {
        // `written` keeps the failure made above, before memory ran out.
    }
    if (written) {
        report.saved.emplace_back(name);
        return true;
    }
    if (!store.isHeld(name)) report.failed.push_back({std::string(name), written.error()});
    return false;
}

void holdBack(std::string_view name, SaveReport& report) {
    report.failed.push_back({std::string(name), waitsForHistoryReason});
}

}  // namespace

SaveReport saveAllUserData(const UserDataStore& store, const ProgressRecord& progress,
                           const SettingsRecord& settings, const StatsRecord& stats,
                           const HandHistoryStore& history) {
    SaveReport report;
    const bool historyIn =
        saveStep(store, historyFileName, report, [&] { return history.saveHistory(); }) ||
        store.isHeld(historyFileName);
    if (historyIn) {
        saveStep(store, frequencyFileName, report,
                 [&] { return writeUserFile(store, frequencyFile, frequenciesOf(stats)); });
        saveStep(store, progressFileName, report,
                 [&] { return writeUserFile(store, progressFile, progressDataOf(progress)); });
        // The schedule holds missed hands of the history: it waits for the history too.
        saveStep(store, reviewScheduleFileName, report, [&] {
            return writeUserFile(store, reviewScheduleFile, history.schedule.entries());
        });
    } else {
        holdBack(frequencyFileName, report);
        holdBack(progressFileName, report);
        holdBack(reviewScheduleFileName, report);
    }
    saveStep(store, settingsFileName, report,
             [&] { return writeUserFile(store, settingsFile, settingsFileDataOf(settings)); });
    return report;
}

namespace {

bool historyWritten(const UserDataStore& store, const SaveReport& report) {
    return store.isHeld(historyFileName) || std::find(report.saved.begin(), report.saved.end(),
                                                      historyFileName) != report.saved.end();
}

}  // namespace

SaveReport saveWithCheckpoint(const UserDataStore& store, const ProgressRecord& progress,
                              const SettingsRecord& settings, const StatsRecord& stats,
                              const HandHistoryStore& history, const SessionSummary& summary) {
    SaveReport report = saveAllUserData(store, progress, settings, stats, history);
    // The checkpoint counts the session's hands: it may not run ahead of history.dat either.
    if (historyWritten(store, report)) {
        saveStep(store, checkpointFileName, report,
                 [&] { return writeCheckpoint(store, summary); });
    }
    return report;
}

SaveReport saveAtShutdown(UserDataStore& store, const ProgressRecord& progress,
                          const SettingsRecord& settings, const StatsRecord& stats,
                          const HandHistoryStore& history, const SessionSummary& summary,
                          bool& rowAppended) {
    SaveReport report = saveAllUserData(store, progress, settings, stats, history);
    if (summary.hands > 0 && !rowAppended) {
        if (!historyWritten(store, report)) {
            holdBack(sessionLogFileName, report);
        } else {
            rowAppended = saveStep(store, sessionLogFileName, report, [&] {
                return appendSessionRowOrSetAside(store, summary, report.notices);
            });
        }
    }
    // Until the row is in, the checkpoint stays: the next start turns it into the row.
    if (summary.hands == 0 || rowAppended) {
        removeCheckpoint(store);
        report.saved.emplace_back(checkpointFileName);  // nothing of it waits any more
    }
    return report;
}

bool resetStatisticsFiles(const UserDataStore& store, const ProgressRecord& progress) {
    store.removeStatisticsFiles();
    return writeUserFile(store, progressFile, progressDataOf(progress)).ok();
}

}  // namespace rangedrill
