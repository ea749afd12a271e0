/*
 * Moves a file that cannot be used out of the way under a time-stamped name, then thins out the
 * older copies. The order matters: a free name is found first, the rename comes next, and copies
 * are deleted only once it has succeeded.
 */
#include "persistence/unusable_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

#include "persistence/atomic_file.h"
#include "system/local_time.h"
#include "system/utf8_path.h"

namespace rangedrill {
namespace fs = std::filesystem;

namespace {

bool pathExists(const std::string& path) {
    std::error_code ec;
    // symlink_status does not follow links, so a link whose target is gone still counts as a taken
    // name.
    return fs::symlink_status(pathFromUtf8(path), ec).type() != fs::file_type::not_found && !ec;
}

// Removes the oldest kept copies of `path` beyond the allowed number, never `justKept` (a clock
// set back could make it look older than the others). The time in the name sorts as text, so
// the oldest come first.
void pruneKeptCopies(FileOps& ops, const std::string& path, const std::string& justKept) {
    const fs::path folder = pathFromUtf8(parentFolderOf(path));
    const std::string prefix = utf8FromPath(pathFromUtf8(path).filename()) + keptCopyMarker;
    const std::string keep = utf8FromPath(pathFromUtf8(justKept).filename());
    std::vector<std::string> others;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = utf8FromPath(it->path().filename());
        if (name.starts_with(prefix) && name != keep) others.push_back(name);
    }
    // `others` excludes the copy just made, so two others plus that one already make the allowed
    // three.
    if (others.size() < keptCopiesPerFile) return;
    std::sort(others.begin(), others.end());
    // With five others, i runs over 0, 1 and 2: the three oldest go, and two stay beside
    // `justKept`.
    for (std::size_t i = 0; i + keptCopiesPerFile <= others.size(); ++i)
        ops.unlink(utf8FromPath(folder / pathFromUtf8(others[i])).c_str());
}

}  // namespace

std::string keptCopyPath(const std::string& path, std::int64_t nowSeconds) {
    const std::time_t t = static_cast<std::time_t>(nowSeconds);
    std::tm utc{};
    // Stays in place when utcTime fails; it has the same shape as a real stamp and sorts before
    // those of later years.
    char stamp[32] = "00000000T000000Z";
    if (utcTime(t, utc)) std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    return path + keptCopyMarker + stamp;
}

Result<std::string> keepUnusableFile(FileOps& ops, const std::string& path,
                                     std::int64_t nowSeconds) {
    const std::string base = keptCopyPath(path, nowSeconds);
    std::string target = base;
    for (int n = 2; pathExists(target); ++n) target = base + "-" + std::to_string(n);
    // A failed rename returns here, before pruning, so no older copy is lost for it.
    if (ops.rename(path.c_str(), target.c_str()) != 0) return failure(std::strerror(errno));
    pruneKeptCopies(ops, path, target);
    syncFolderOf(ops, path);
    return target;
}

}  // namespace rangedrill
