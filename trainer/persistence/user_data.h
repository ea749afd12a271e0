#pragma once
// Loading and saving the whole set of user files, moving values between the files and the
// application's records. Every failure of a file is in what these return; only memory running
// out throws, and that ends the program where the process ends.
#include <iosfwd>
#include <string>
#include <vector>

#include "persistence/hand_history_store.h"
#include "persistence/settings_record.h"
#include "persistence/user_data_store.h"
#include "progress/progress_record.h"
#include "progress/stats_record.h"

namespace rangedrill {

// Start-up, once, after setDataFolder: recovers an interrupted session from the checkpoint into
// sessions.csv, then reads progress.dat, settings.dat, freq_stats.dat, history.dat and
// review_schedule.dat (into the history's schedule). Each record
// takes a file's values only when that file was read completely; otherwise it keeps its
// defaults. A file that is there but cannot be used is set aside (UserDataStore::setAside)
// before any save could replace it; a missing history.dat, or one set aside, gives way to the
// newest conflicted copy. The history's views are marked stale. Returns one line for each file
// set aside or held, for the user.
std::vector<std::string> loadAllUserData(UserDataStore& store, ProgressRecord& progress,
                                         SettingsRecord& settings, StatsRecord& stats,
                                         HandHistoryStore& history);

// Writes each notice of loadAllUserData as one line to `err` (the trainer passes std::cerr) and
// appends it to `logFile` (the GUI library's log file; skipped when empty or not writable).
void reportUserFileNotices(const std::vector<std::string>& notices, std::ostream& err,
                           const std::string& logFile);

// What one save achieved: every file it could not write, with the reason in plain words. A file
// that failed keeps its previous content on disk; what it should have held is still in the
// records, and the next save writes it.
struct SaveReport {
    struct Failure {
        std::string file;    // "history.dat", ...
        std::string reason;  // "the disk is full", ...
    };
    std::vector<std::string> saved;  // the files written
    std::vector<Failure> failed;
    std::vector<std::string> notices;  // files set aside on the way (sessions.csv), for the user
    bool ok() const { return failed.empty(); }
    explicit operator bool() const { return ok(); }
};

// The reason given for a counter file held back because history.dat could not be written.
inline constexpr const char* waitsForHistoryReason = "it waits for history.dat";

// Writes history.dat first, then the files that count its hands or hold its missed hands
// (freq_stats.dat, progress.dat, review_schedule.dat) only once it is written, so that a kill or
// a failure never leaves them ahead of the history; then settings.dat. A history.dat the store
// holds back (it could not be set aside) holds nothing back.
SaveReport saveAllUserData(const UserDataStore& store, const ProgressRecord& progress,
                           const SettingsRecord& settings, const StatsRecord& stats,
                           const HandHistoryStore& history);

// The save every tenth answered hand: every file, then the session checkpoint of `summary`
// (the running session's summary, its start time unchanged) once history.dat holds its hands.
SaveReport saveWithCheckpoint(const UserDataStore& store, const ProgressRecord& progress,
                              const SettingsRecord& settings, const StatsRecord& stats,
                              const HandHistoryStore& history, const SessionSummary& summary);

// The save at shutdown, which may run again while it fails: every file, then (once history.dat
// is written) `summary` appended to sessions.csv when the session answered hands and
// `rowAppended` is still false (the caller has replaced a start time of 0 or less by the current
// time; `rowAppended` turns true once the row is in), then the checkpoint removed once the row is
// in. A session log that cannot be appended to (a folder, a pipe, no permission) is set aside
// and the row starts a new log.
SaveReport saveAtShutdown(UserDataStore& store, const ProgressRecord& progress,
                          const SettingsRecord& settings, const StatsRecord& stats,
                          const HandHistoryStore& history, const SessionSummary& summary,
                          bool& rowAppended);

// The file part of "Reset All Stats": removes progress.dat, sessions.csv, freq_stats.dat and
// history.dat, then writes a fresh progress.dat from `progress`, which the caller has just reset
// (ratings 500, zero streaks and day values, and the achievements it keeps: earned ones stay
// earned on disk too, also when the run ends before its next save). settings.dat and the
// checkpoint stay. Returns whether the fresh progress.dat was written.
bool resetStatisticsFiles(const UserDataStore& store, const ProgressRecord& progress);

}  // namespace rangedrill
