#include "system/open_file.h"

namespace rangedrill {

std::FILE* openFile(const std::string& path, const char* mode) {
    return std::fopen(path.c_str(), mode);  // a Linux path is its UTF-8 bytes
}

}  // namespace rangedrill
