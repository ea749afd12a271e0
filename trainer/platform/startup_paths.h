#pragma once
// Where the trainer finds its hand-rank data file and its asset folder when the command line
// does not name them: beside the program, or one or two levels above it (a build output folder).

#include <string>

namespace rangedrill {

// The first existing "data/handranks.enc", "../../data/handranks.enc", "../data/handranks.enc"
// relative to the folder of programPath, as an absolute path with ".." resolved as far as the
// path exists; the first candidate when none exists (the loader reports a missing file later).
std::string findDataFile(const std::string& programPath);

// Same search for the folders "assets", "../../assets", "../assets"; a candidate counts only when
// it is a directory. Falls back to "assets" beside the program.
std::string findAssetFolder(const std::string& programPath);

// The program path used for the searches: argv0 when it names a folder; when it is a bare name
// (started through PATH), the running executable's own path, so the searches still start beside
// the program rather than in whatever the current directory happens to be.
std::string programPathFrom(const char* argv0);

}  // namespace rangedrill
