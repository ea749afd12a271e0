#pragma once
// Loading and saving the whole set of user files, moving values between the files and the
// application's records.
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
// set aside or held, for the user. Never throws.
std::vector<std::string> loadAllUserData(UserDataStore& store, ProgressRecord& progress,
                                         SettingsRecord& settings, StatsRecord& stats,
                                         HandHistoryStore& history);

// Writes each notice of loadAllUserData as one line to `err` (the trainer passes std::cerr) and
// appends it to `logFile` (the GUI library's log file; skipped when empty or not writable).
void reportUserFileNotices(const std::vector<std::string>& notices, std::ostream& err,
                           const std::string& logFile);

// Writes progress.dat, settings.dat, freq_stats.dat, history.dat and review_schedule.dat, each
// independently of the others' results. Returns true when all five were written; callers may ignore
// it (a failed file keeps its previous content and the next save tries again). Never throws.
bool saveAllUserData(const UserDataStore& store, const ProgressRecord& progress,
                     const SettingsRecord& settings, const StatsRecord& stats,
                     const HandHistoryStore& history);

// The save every tenth answered hand: every file, then the session checkpoint of `summary`
// (the running session's summary, its start time unchanged). Never throws.
void saveWithCheckpoint(const UserDataStore& store, const ProgressRecord& progress,
                        const SettingsRecord& settings, const StatsRecord& stats,
                        const HandHistoryStore& history, const SessionSummary& summary);

// The save at shutdown: appends `summary` to sessions.csv when the session answered hands (the
// caller has replaced a start time of 0 or less by the current time), saves every file, and
// removes the checkpoint. Never throws.
void saveAtShutdown(const UserDataStore& store, const ProgressRecord& progress,
                    const SettingsRecord& settings, const StatsRecord& stats,
                    const HandHistoryStore& history, const SessionSummary& summary);

// The file part of "Reset All Stats": removes progress.dat, sessions.csv, freq_stats.dat and
// history.dat, then writes a fresh progress.dat from `progress`, which the caller has just reset
// (ratings 500, zero streaks and day values, and the achievements it keeps: earned ones stay
// earned on disk too, also when the run ends before its next save). settings.dat and the
// checkpoint stay. Returns whether the fresh progress.dat was written.
bool resetStatisticsFiles(const UserDataStore& store, const ProgressRecord& progress);

}  // namespace rangedrill
