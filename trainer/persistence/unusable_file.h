#pragma once
// A user file that exists but cannot be used (no permission, a newer layout, a damaged value)
// still holds the user's data. Before the defaults are saved over it, it is renamed beside
// itself to "<name>.unreadable-<UTC time>"; only the newest few such copies of a file are kept.
#include <cstddef>
#include <cstdint>
#include <string>

#include "persistence/file_ops.h"
#include "system/result.h"

namespace rangedrill {

inline constexpr std::size_t keptCopiesPerFile = 3;
inline constexpr const char* keptCopyMarker = ".unreadable-";

// "<path>.unreadable-YYYYMMDDTHHMMSSZ" for the UTC time `nowSeconds` (seconds since 1970).
std::string keptCopyPath(const std::string& path, std::int64_t nowSeconds);

// Renames the file at `path` to its kept-copy name at `nowSeconds` (with "-2", "-3", ... when
// that name is taken), then removes the oldest kept copies of the same file beyond
// keptCopiesPerFile and syncs the folder. The path the file now has, or why the rename failed.
Result<std::string> keepUnusableFile(FileOps& ops, const std::string& path,
                                     std::int64_t nowSeconds);

}  // namespace rangedrill
