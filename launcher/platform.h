#pragma once
// The launcher's thin layer over the operating system: its own folder, the version files,
// starting programs without a shell, and the process list (shared with the trainer).

#include <optional>
#include <string>
#include <string_view>

namespace launcher {

// The folder of the running executable with a trailing "/"; empty when it cannot be found.
std::string executableFolder();

// The whole content of a small version file, made valid UTF-8 (each invalid byte becomes
// U+FFFD) without a trailing line break; empty when the file cannot be read.
std::string readVersionFile(const std::string& path);

// Text as valid UTF-8: every byte that does not start a well-formed sequence becomes U+FFFD.
std::string validUtf8(std::string_view bytes);

// Number of running processes with exactly this command name; nothing when the process list
// cannot be read. Children that have ended are collected first, so they no longer count.
std::optional<int> runningCopies(std::string_view name);

// Starts the program at path with no arguments and no shell, in the launcher's working folder,
// with the signals a fresh process expects. 0 on success, else the errno value.
int startProgram(const std::string& path);

// Hands url to the opener program as its one argument (no shell). False when the opener cannot be
// started or ends with a failure within the first second.
bool openWithOpener(const std::string& opener, const std::string& url);

// Collects every child that has ended (programs started above), so none stays a zombie.
void collectEndedChildren();

}  // namespace launcher
