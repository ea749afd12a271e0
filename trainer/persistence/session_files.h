#pragma once
// The session log "sessions.csv" (a header line, then one comma-separated row per session, only
// ever appended to) and the session checkpoint "session_checkpoint.dat" ("PLO6CP" and the
// running session's summary), which the next start turns into a log row after a crash.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/user_file.h"
#include "progress/stats_record.h"

namespace rangedrill {

inline constexpr std::string_view sessionLogHeader =
    "timestamp,duration,hands,correct,accuracy,elo_start,elo_end,avg_ms";

// One log row: the eight fields in column order separated by "," and ended by LF.
std::string encodeSessionRow(const SessionSummary& summary);
// Every row after the first line (whatever it holds) that parses as eight fields; any single
// character separates the fields; malformed and empty lines are skipped one by one.
std::vector<SessionSummary> decodeSessionLog(std::string_view text);

// "PLO6CP" and the eight blank-separated fields.
std::string encodeCheckpoint(const SessionSummary& summary);
// The checkpoint, also in the older layout without the version line (the fields on the first
// line). Empty when a field is missing, hands is 0 or a rating lies outside 0..10000.
std::optional<SessionSummary> decodeCheckpoint(std::string_view text);

inline constexpr UserFileKind<SessionSummary> checkpointFile{checkpointFileName, decodeCheckpoint,
                                                             encodeCheckpoint};

// Appends one row to sessions.csv in a single write, writing the header first when the file is
// new or empty and starting a fresh line when the last row was cut short. A failure (the file
// cannot be opened or written) says why in plain words.
Status appendSessionRow(const UserDataStore& store, const SessionSummary& summary);
// appendSessionRow, but a log that cannot take the row for what it is (a folder, a pipe or
// another file that is not a regular one, no permission to write it) is set aside like an
// unusable user file and the row starts a new log; the line telling the user joins `notices`.
Status appendSessionRowOrSetAside(UserDataStore& store, const SessionSummary& summary,
                                  std::vector<std::string>& notices);
// All rows of sessions.csv in file order; empty when it cannot be read.
std::vector<SessionSummary> readSessionLog(const UserDataStore& store);

// Writes the checkpoint atomically; a summary without hands writes nothing and succeeds.
Status writeCheckpoint(const UserDataStore& store, const SessionSummary& summary);
// The start-up step for an accepted checkpoint: its summary is appended to the log, unless the
// log already has a row of that session start (a run killed between its shutdown's append and
// the checkpoint's removal), and the checkpoint is then removed, also when the append failed.
void recoverSession(UserDataStore& store, const SessionSummary& summary,
                    std::vector<std::string>& notices);
// Deletes the checkpoint, ignoring errors; one the store holds (it could not be set aside) stays.
void removeCheckpoint(const UserDataStore& store);

}  // namespace rangedrill
