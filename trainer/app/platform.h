#pragma once
// The thin layer over the operating system shared by the trainer and the launcher: the process
// list, the user's profile folder, the two UI font files and close signals. It includes no GUI
// header (the library rangedrill_platform links only fontconfig), so the launcher links it
// without the trainer's GUI. Everything else in the programs stays free of system calls.

#include <optional>
#include <string>
#include <string_view>

namespace rangedrill {

// Counts the processes under procRoot (normally "/proc") whose command name equals name exactly
// (same length, byte-for-byte, so case-sensitive). Empty when the process list cannot be read.
std::optional<int> countProcessesNamed(std::string_view name,
                                       const std::string& procRoot = "/proc");

// The single-instance rule: start unless exactly one other copy runs, i.e. the count (this process
// included) is exactly 2. Three or more copies let a further copy start, as one did before.
inline bool mayStart(int runningCopies) {
    return runningCopies != 2;
}

// The user's profile folder: $HOME when set and not empty, else the password database entry of the
// user, else the empty string.
std::string profileFolder();

// The per-user folder: the profile folder followed by "/.Brasswick Rangedock/" (always ending in a
// separator; just "/.Brasswick Rangedock/" when the profile folder is unknown).
std::string perUserFolder(const std::string& profile);

// The two UI faces. An empty path means that face is not available.
struct FontFiles {
    std::string regular;
    std::string bold;
};

// Picks the UI fonts: "<windir>/Fonts/segoeui.ttf" and "segoeuib.ttf" when windir is given and the
// folder holds both, otherwise fontconfig's best TrueType (glyf) match for "Segoe UI" and then the
// humanist fallbacks Open Sans, Noto Sans and DejaVu Sans. CFF-outline fonts are never returned.
FontFiles findFontFiles(const char* windir);

// Blocks SIGTERM and SIGINT in the calling thread and in every thread it starts afterwards (call
// it first thing in main), so that they wait, pending, until the frame loop collects them: a
// logout or Ctrl-C then closes the trainer like its close button. False when it cannot.
bool holdCloseSignals();

// True when SIGTERM or SIGINT arrived since the last call; consumes them. Never blocks.
bool takeCloseSignal();

}  // namespace rangedrill
