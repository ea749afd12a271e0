#pragma once
// Durable whole-file writes: the content goes to "<target>.tmp", is flushed to disk, renamed over
// the target, and the folder is synced, so the target is always either the complete old or the
// complete new file, even after a power loss.
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "persistence/file_ops.h"
#include "system/result.h"

namespace rangedrill {

enum class RenameFallback {
    CopyOver,  // when the rename fails, copy the content over the target (the user files)
    None,      // the rename must succeed (history.dat)
};

// Writes `content` under `path` by way of `path` + ".tmp": the one way every user file is
// replaced. A failure says why in plain words (plainWriteError of the call that failed, also in
// errno); the temporary file is then removed and the old target is untouched (except in the
// copy fallback, which writes the target in place). A `path` that is a symbolic link is written
// through: the file it names is replaced (its temporary file beside it) and the link stays.
Status writeFileDurably(FileOps& ops, const std::string& path, std::string_view content,
                        RenameFallback fallback);

// What reading a user file found: its content; nothing (std::nullopt) when there is nothing
// under that name (nor its folder); or a failure saying why what is there cannot be used (no
// permission, not a regular file, a read error, a layout this version does not read). A missing
// file holds no data; a failed one may, and the user owns it.
template <typename T>
using UserFileRead = Result<std::optional<T>>;

// Opens a regular file for reading (never blocking on a pipe or a device): its descriptor.
UserFileRead<int> openUserFile(const std::string& path);

// The content of the regular file at `path`, at most `maxBytes` of it.
UserFileRead<std::string> readUserFileText(const std::string& path,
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
