#include <cerrno>
#include <filesystem>
#include <string>

#include "system/open_file.h"
#include "system/utf8_path.h"

namespace rangedrill {

std::FILE* openFile(const std::string& path, const char* mode) {
    try {
        std::wstring wideMode(mode, mode + std::char_traits<char>::length(mode));
        return ::_wfopen(pathFromUtf8(path).c_str(), wideMode.c_str());
    } catch (...) {
        errno = EINVAL;  // not UTF-8, or no memory for the conversion
        return nullptr;
    }
}

}  // namespace rangedrill
