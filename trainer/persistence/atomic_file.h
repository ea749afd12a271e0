#pragma once
// Durable whole-file writes: the content goes to "<target>.tmp", is flushed to disk, renamed over
// the target, and the folder is synced, so the target is always either the complete old or the
// complete new file, even after a power loss.
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include "persistence/file_ops.h"

namespace rangedrill {

enum class RenameFallback {
    CopyOver,  // when the rename fails, copy the content over the target (the user files)
    None,      // the rename must succeed (history.dat)
};

// Writes `content` under `path` by way of `path` + ".tmp". True when the complete content is in
// place; on false errno holds the error of the call that failed, the temporary file is removed
// and the old target is untouched (except in the copy fallback, which writes the target in
// place). A `path` that is a symbolic link is written through: the file it names is replaced
// (its temporary file beside it) and the link stays. Never throws.
bool writeFileDurably(FileOps& ops, const std::string& path, std::string_view content,
                      RenameFallback fallback);

// What reading a user file found. Missing: nothing under that name (nor its folder). Failed:
// something is there that cannot be read (no permission, not a regular file, a read error);
// `error` then says why. A missing file holds no data; a failed one may, and the user owns it.
struct FileRead {
    enum Outcome { Read, Missing, Failed } outcome = Missing;
    std::string error;
};

// Opens a regular file for reading (never blocking on a pipe or a device), or says why not.
// Returns the descriptor, or -1 with `result` set to Missing or Failed.
int openUserFile(const std::string& path, FileRead& result);

// Reads the regular file at `path` into `out`, at most `maxBytes` of it. Never throws.
FileRead readUserFile(const std::string& path, std::string& out,
                      size_t maxBytes = std::numeric_limits<size_t>::max());

// readUserFile for callers that only need to know whether the content is in `out`.
bool readWholeFile(const std::string& path, std::string& out,
                   size_t maxBytes = std::numeric_limits<size_t>::max());

// Why a write failed with `error` (an errno value), in plain words for the user: "the disk is
// full", "the folder is read-only", ...
std::string plainWriteError(int error);

// The folder part of `path` ("." for a bare name), for syncing the folder after a rename.
std::string parentFolderOf(const std::string& path);

// Flushes the folder holding `path` to disk, so that a rename or a newly created file in it
// survives a power loss. Failures are ignored: some file systems cannot sync a folder.
void syncFolderOf(FileOps& ops, const std::string& path);

}  // namespace rangedrill
