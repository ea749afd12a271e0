/*
 * Opens a C stream through the wide-character call, converting path and mode to wide text first.
 */
#include <cerrno>
#include <filesystem>
#include <string>

#include "system/open_file.h"
#include "system/wide_path_win32.h"

namespace rangedrill {

std::FILE* openFile(const std::string& path, const char* mode) {
    const Result<std::wstring> wide = widePathOf(path);
    if (!wide) {
        // The path conversion does not set errno, so it is set here.
        errno = EINVAL;
        return nullptr;
    }
    std::wstring wideMode(mode, mode + std::char_traits<char>::length(mode));
    return ::_wfopen(wide->c_str(), wideMode.c_str());
}

}  // namespace rangedrill
