/*
 * Finds the data file and the asset folder by trying three places relative to the program's own
 * folder, in order. The first that exists in the wanted form wins; when none does, the first
 * candidate is returned anyway, so a result does not prove that anything is there. programPathFrom
 * yields a program path fit for both searches.
 */
#include "platform/startup_paths.h"

#include <array>
#include <filesystem>
#include <system_error>

#include "platform/platform.h"
#include "system/utf8_path.h"

namespace rangedrill {
namespace fs = std::filesystem;
namespace {

// What a candidate must be to win: anything that exists, or specifically a directory.
enum class Wanted { AnyEntry, Directory };

// base/candidate in the weakly-canonical form; the plain lexical form when even that fails.
fs::path absoluteCandidate(const fs::path& base, const char* candidate) {
    fs::path joined = base / candidate;
    std::error_code ec;
    fs::path absolute = fs::weakly_canonical(joined, ec);
    if (ec) absolute = fs::absolute(joined, ec).lexically_normal();
    return absolute;
}

// A candidate whose status cannot be read (for example a folder without search permission) is
// treated as missing instead of ending start-up.
bool accepts(const fs::path& path, Wanted wanted) {
    std::error_code ec;
    // status follows symbolic links, so a link to a folder passes as a directory.
    fs::file_status status = fs::status(path, ec);
    if (ec || !fs::exists(status)) return false;
    return wanted == Wanted::AnyEntry || fs::is_directory(status);
}

std::string search(const std::string& programPath, const std::array<const char*, 3>& candidates,
                   Wanted wanted) {
    fs::path base = pathFromUtf8(programPath).parent_path();
    for (const char* candidate : candidates) {
        fs::path path = absoluteCandidate(base, candidate);
        if (accepts(path, wanted)) return utf8FromPath(path);
    }
    return utf8FromPath(absoluteCandidate(base, candidates[0]));
}

}  // namespace

std::string findDataFile(const std::string& programPath) {
    // For "/opt/app/bin/trainer" this tries the file under "/opt/app/bin/data", then "/opt/data",
    // then "/opt/app/data".
    return search(programPath,
                  {"data/handranks.enc", "../../data/handranks.enc", "../data/handranks.enc"},
                  Wanted::AnyEntry);
}

std::string findAssetFolder(const std::string& programPath) {
    return search(programPath, {"assets", "../../assets", "../assets"}, Wanted::Directory);
}

std::string programPathFrom(const char* argv0) {
    std::string given = argv0 != nullptr ? argv0 : "";
    // A bare name, as when the shell found the program through PATH, holds no folder to search
    // from, so the system is asked instead.
    if (pathFromUtf8(given).has_parent_path()) return given;
    std::string self = runningExecutablePath();
    return self.empty() ? given : self;
}

}  // namespace rangedrill
