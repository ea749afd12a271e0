#include "persistence/user_data.h"

#include <fstream>
#include <ostream>

#include "persistence/atomic_file.h"
#include "persistence/freq_file.h"
#include "persistence/progress_file.h"
#include "persistence/review_schedule.h"
#include "persistence/session_files.h"
#include "persistence/settings_file.h"
#include "system/utf8_path.h"

namespace rangedrill {
namespace {

static_assert(progressFlagCount == achievementCount);
static_assert(frequencyRows == scenarioCount);

void applyProgress(const ProgressFileData& data, ProgressRecord& progress) {
    for (size_t slot = 0; slot < ratingSlotCount; ++slot) {
        progress.setRating(static_cast<RatingSlot>(slot), data.ratings[slot]);
        progress.bestStreak[slot] = data.bestStreaks[slot];
    }
    progress.dayStreak = data.dayStreak;
    progress.bestDayStreak = data.bestDayStreak;
    progress.freezes = data.freezes;
    progress.lastActiveDay = data.lastActiveDay;
    // Flags the file does not hold stay as they are (not earned after start-up).
    for (size_t i = 0; i < achievementCount && i < data.flags.size(); ++i) {
        progress.achievements[i] = data.flags[i] != 0;
    }
}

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
    for (bool earned : progress.achievements) data.flags.push_back(earned ? 1 : 0);
    return data;
}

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

// Runs one step of a load or save; an exception (only an allocation failure can raise one)
// counts as the step's failure and never ends the program.
template <typename Step>
bool guarded(Step&& step) {
    try {
        return step();
    } catch (...) {
        return false;
    }
}

}  // namespace

namespace {

// Reads one text user file and applies what `decode` makes of it. A missing file changes
// nothing; one that is there but cannot be read or decoded is set aside by the store before
// any save can replace it, and its notice joins `notices`.
template <typename Decode, typename Apply>
void loadTextFile(UserDataStore& store, std::string_view name, Decode decode, Apply apply,
                  std::vector<std::string>& notices) {
    std::string text;
    FileRead read = readUserFile(store.pathFor(name), text);
    if (read.outcome == FileRead::Missing) return;
    if (read.outcome == FileRead::Read) {
        if (auto data = decode(text)) {
            apply(*data);
            return;
        }
        read.error = "not in a layout this version reads";
    }
    notices.push_back(store.setAside(name, read.error).notice);
}

}  // namespace

std::vector<std::string> loadAllUserData(UserDataStore& store, ProgressRecord& progress,
                                         SettingsRecord& settings, StatsRecord& stats,
                                         HandHistoryStore& history) {
    std::vector<std::string> notices;
    // The checkpoint of a run that ended without its shutdown save goes into the session log;
    // one that cannot be used is set aside before the next checkpoint or the shutdown's removal
    // could replace it.
    guarded([&] {
        loadTextFile(
            store, checkpointFileName, decodeCheckpoint,
            [&](const SessionSummary& summary) { recoverSession(store, summary); }, notices);
        return true;
    });
    guarded([&] {
        loadTextFile(
            store, progressFileName, decodeProgress,
            [&](const ProgressFileData& data) { applyProgress(data, progress); }, notices);
        return true;
    });
    guarded([&] {
        loadTextFile(
            store, settingsFileName, decodeSettings,
            [&](const SettingsFileData& data) { applySettingsFileData(data, settings); }, notices);
        return true;
    });
    guarded([&] {
        loadTextFile(
            store, frequencyFileName, decodeFrequencies,
            [&](const FrequencyTable& table) { applyFrequencies(table, stats); }, notices);
        return true;
    });
    guarded([&] {
        return history.loadHistory([&](const std::string& reason) {
            UserDataStore::SetAside aside = store.setAside(historyFileName, reason);
            notices.push_back(std::move(aside.notice));
            return aside.moved;
        });
    });
    history.viewsStale = true;
    guarded([&] {
        loadTextFile(
            store, reviewScheduleFileName, decodeReviewSchedule,
            [&](const std::vector<ReviewEntry>& entries) { history.schedule.assign(entries); },
            notices);
        return true;
    });
    return notices;
}

void reportUserFileNotices(const std::vector<std::string>& notices, std::ostream& err,
                           const std::string& logFile) {
    if (notices.empty()) return;
    std::ofstream log;
    if (!logFile.empty()) log.open(pathFromUtf8(logFile), std::ios::binary | std::ios::app);
    for (const std::string& line : notices) {
        err << line << '\n';
        if (log) log << line << '\n';
    }
    err.flush();
}

bool saveAllUserData(const UserDataStore& store, const ProgressRecord& progress,
                     const SettingsRecord& settings, const StatsRecord& stats,
                     const HandHistoryStore& history) {
    bool ok = guarded([&] { return writeProgressFile(store, progressDataOf(progress)); });
    ok &= guarded([&] { return writeSettingsFile(store, settingsFileDataOf(settings)); });
    ok &= guarded([&] { return writeFrequencyFile(store, frequenciesOf(stats)); });
    ok &= guarded([&] { return history.saveHistory(); });
    ok &= guarded([&] { return writeReviewScheduleFile(store, history.schedule); });
    return ok;
}

void saveWithCheckpoint(const UserDataStore& store, const ProgressRecord& progress,
                        const SettingsRecord& settings, const StatsRecord& stats,
                        const HandHistoryStore& history, const SessionSummary& summary) {
    saveAllUserData(store, progress, settings, stats, history);
    guarded([&] { return writeCheckpoint(store, summary); });
}

void saveAtShutdown(const UserDataStore& store, const ProgressRecord& progress,
                    const SettingsRecord& settings, const StatsRecord& stats,
                    const HandHistoryStore& history, const SessionSummary& summary) {
    if (summary.hands > 0) guarded([&] { return appendSessionRow(store, summary); });
    saveAllUserData(store, progress, settings, stats, history);
    removeCheckpoint(store);
}

bool resetStatisticsFiles(const UserDataStore& store, const ProgressRecord& progress) {
    store.removeStatisticsFiles();
    return guarded([&] { return writeProgressFile(store, progressDataOf(progress)); });
}

}  // namespace rangedrill
