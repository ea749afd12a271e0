#pragma once
// The launcher's thin layer over the operating system: its own folder, the version files,
// starting programs without a shell, and the process list (shared with the trainer).

#include <optional>
#include <string>
#include <string_view>

#include "system/result.h"

namespace launcher {

// The folder of the running executable with a trailing "/"; empty when it cannot be found.
std::string executableFolder();

// The whole content of a small version file, without a leading byte-order mark or a trailing
// line break, made valid UTF-8 (each invalid byte becomes U+FFFD); empty when the file is
// missing, is not a regular file (a FIFO is refused without waiting), is larger than
// maxVersionFileBytes or cannot be read.
std::string readVersionFile(const std::string& path);

// Text as valid UTF-8: every byte that does not start a well-formed sequence becomes U+FFFD.
std::string validUtf8(std::string_view bytes);

// Number of running processes with exactly this command name; nothing when the process list
// cannot be read.
std::optional<int> runningCopies(std::string_view name);

// Starts the program at path with no arguments and no shell, in the launcher's working folder,
// with the signals a fresh process expects; a failure says why. The child is collected as soon
// as it ends (a thread waits for it), so it never lingers in the process list.
rangedrill::Status startProgram(const std::string& path);

// Hands url to the opener program as its one argument (no shell). False when the opener cannot be
// started or ends with a failure within the first second. An opener still running then is
// collected when it ends.
bool openWithOpener(const std::string& opener, const std::string& url);

}  // namespace launcher
