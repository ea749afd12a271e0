#pragma once
// history.dat: the header "HIS6", version 1 and the record count, then every HandRecord as its
// 48 raw little-endian bytes, oldest first. When the file is missing, the newest conflicted copy
// left by a file-synchronisation tool ("history [conflicted ...].dat") is adopted.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "persistence/atomic_file.h"
#include "persistence/file_ops.h"

namespace rangedrill {

// One answered hand, identical in memory and in the file.
struct HandRecord {
    int64_t time = 0;           // seconds since 1970-01-01 UTC
    int32_t scenarioId = 0;     // 0..67; other values are kept but never pass a filter
    char handText[12] = {};     // six cards as rank+suit, zero-filled when shorter
    uint8_t actionTaken = 0;    // Action
    uint8_t correctAction = 0;  // Action
    uint8_t wasCorrect = 0;     // 1 when the answer was correct
    uint8_t severity = 0;       // 0 for a correct answer, 1..3 for a wrong one
    float percentile = 0.0f;    // of the dealt hand class, 0 strongest
    uint8_t reservedFlag = 0;
    uint8_t reserved[15] = {};

    // The hand text without its zero fill.
    std::string_view hand() const;
    bool operator==(const HandRecord&) const = default;
};
static_assert(sizeof(HandRecord) == 48);
static_assert(offsetof(HandRecord, scenarioId) == 8 && offsetof(HandRecord, handText) == 12);
static_assert(offsetof(HandRecord, actionTaken) == 24 && offsetof(HandRecord, severity) == 27);
static_assert(offsetof(HandRecord, percentile) == 28 && offsetof(HandRecord, reservedFlag) == 32);
static_assert(std::endian::native == std::endian::little, "records are stored as raw bytes");

inline constexpr size_t maxHistoryRecords = 50000;
inline constexpr uint32_t historyMagic = 0x36534948;  // "HIS6"
inline constexpr int32_t historyVersion = 1;
inline constexpr size_t historyHeaderSize = 12;

// Empty on a short header, a wrong magic, a version other than 1 or more complete records than
// the header's count. Otherwise the complete records the bytes hold, at most the header's count; of
// more than 50000 the newest 50000 (the store drops the oldest first). A truncated file keeps what
// it has.
std::optional<std::deque<HandRecord>> decodeHistory(std::string_view bytes);
std::string encodeHistory(const std::deque<HandRecord>& records);

// `folder` + "/history.dat", or the bare name when the folder is empty.
std::string historyPath(const std::string& folder);

// Reads the history file at `path` by the rules of decodeHistory, reading only the records it
// keeps. A failure (with the reason) when the file is there but is not a history this version
// reads.
UserFileRead<std::deque<HandRecord>> readHistoryFile(const std::string& path);

// Called with the reason when history.dat exists but cannot be used; returns true when the
// file has been moved out of the way, so that a conflicted copy may take its place.
using UnusableHistoryHandler = std::function<bool(const std::string& reason)>;

// Loads history.dat of `folder` into `records` (emptied first). When it is missing, or unusable
// and moved away by `unusable`, the newest conflicted copy in the folder is adopted if it reads
// as a history: its records are loaded and written as history.dat; the copy stays in place.
// False when nothing valid was found.
bool loadHistoryFile(const std::string& folder, std::deque<HandRecord>& records, FileOps& ops,
                     const UnusableHistoryHandler& unusable = {});
// Creates the folder if needed and writes the file durably (temporary file, fsync, rename, folder
// sync; no copy fallback). A failure (saying why) leaves the old file intact.
Status saveHistoryFile(const std::string& folder, const std::deque<HandRecord>& records,
                       FileOps& ops);

// True for a name of the form "history [conflicted...].dat" (fixed parts case-sensitive).
bool isConflictedHistoryName(std::string_view name);

}  // namespace rangedrill
