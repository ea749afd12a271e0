#pragma once
// The launcher's own message texts and its log line, the same on both systems.

#include <string>

namespace launcher {

inline constexpr const char* noConnectionText =
    "No internet connection detected.\n"
    "An active internet connection is required to start Brasswick Rangedrill.";
inline constexpr const char* copiedText =
    "The link below was automatically copied to your clipboard. Please open the browser and use "
    "Copy-Paste to download an update:\n\n";
inline constexpr const char* installWarningText =
    "BW Trainer is currently running. Please close the program before continuing with the "
    "installation, then run the installer again.";

// One line on stderr, "BWTrainer: <line>"; text from files and answers in it is escaped, so no
// control byte or direction override reaches the log as it is.
void report(const std::string& line);

}  // namespace launcher
