#pragma once
// The thin layer over the operating system shared by the trainer and the launcher: the process
// list, the user's profile folder, the two UI font files, the command line and close signals.
// It includes no GUI header (the library rangedrill_platform links no GUI library), so the
// launcher links it without the trainer's GUI. Everything else in the programs stays free of
// system calls. Each function has a Linux side (platform_*_posix.cpp) and a Windows side
// (platform_*_win32.cpp); all text is UTF-8.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rangedrill {

// The name under which the system lists a running copy of `program`: the name itself on Linux,
// with ".exe" appended on Windows.
std::string executableFileName(std::string_view program);

// Counts the running processes whose executable name equals name exactly (same length,
// byte-for-byte, so case-sensitive); this process is included. Linux reads the command names
// under procRoot (normally "/proc"); Windows walks a Tool Help process snapshot and ignores
// procRoot. Empty when the process list cannot be read.
std::optional<int> countProcessesNamed(std::string_view name,
                                       const std::string& procRoot = "/proc");

// The single-instance rule: start unless exactly one other copy runs, i.e. the count (this process
// included) is exactly 2. Three or more copies let a further copy start, as one did before.
inline bool mayStart(int runningCopies) {
    return runningCopies != 2;
}

// The program's arguments, element 0 first, as UTF-8 (Windows reads its wide-character command
// line; argc and argv are used on Linux).
std::vector<std::string> programArguments(int argc, char** argv);

// The full path of the running executable, or "" when the system cannot say.
std::string runningExecutablePath();

// The most memory this process has held resident so far, in KiB (Linux: the peak resident set;
// Windows: the peak working set); 0 when the system cannot say.
long peakResidentKilobytes();

// The user's profile folder. Linux: $HOME when set and not empty, else the password database
// entry of the user. Windows: the shell's known folder "Profile". The empty string when unknown.
std::string profileFolder();

// The per-user folder: the profile folder followed by "/.Brasswick Rangedock/" (Windows:
// "\.Brasswick Rangedock\"), always ending in a separator; just the separator and the folder name
// when the profile folder is unknown.
std::string perUserFolder(const std::string& profile);

// The two UI faces. An empty path means that face is not available.
struct FontFiles {
    std::string regular;
    std::string bold;
};

// Picks the UI fonts: "<windir>/Fonts/segoeui.ttf" and "segoeuib.ttf" when the folder holds both.
// Otherwise, on Linux, fontconfig's best TrueType (glyf) match for "Segoe UI" and then the
// humanist fallbacks Open Sans, Noto Sans and DejaVu Sans (CFF-outline fonts are never returned);
// on Windows, where windir defaults to "C:/Windows", the TrueType pair in the "fonts" folder
// beside the program, and failing that whichever of the two Windows faces exists.
FontFiles findFontFiles(const char* windir);

// Holds the close requests that arrive outside the window (Linux: SIGTERM and SIGINT, blocked in
// the calling thread and every thread it starts afterwards) until the frame loop collects them,
// so that a logout or Ctrl+C closes the trainer like its close button. On Windows every close
// request is a window message, so there is nothing to hold. Call it first thing in main. False
// when it cannot.
bool holdCloseSignals();

// True when a close request arrived since the last call; consumes it. Never blocks.
bool takeCloseSignal();

}  // namespace rangedrill
