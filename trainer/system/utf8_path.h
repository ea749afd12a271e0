#pragma once
// Paths are UTF-8 text everywhere in the program. A std::filesystem::path made from a plain
// std::string takes the bytes in the system's narrow encoding, which on Windows is the ANSI code
// page, not UTF-8; these two conversions go through char8_t instead, so the path reaches the
// wide-character calls intact on Windows and stays the same bytes on Linux.

#include <filesystem>
#include <string>
#include <string_view>

namespace rangedrill {

// The path named by the UTF-8 text `utf8`.
inline std::filesystem::path pathFromUtf8(std::string_view utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// The UTF-8 text of `path`.
inline std::string utf8FromPath(const std::filesystem::path& path) {
    std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace rangedrill
