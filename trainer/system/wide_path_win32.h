#pragma once
// UTF-8 paths as the UTF-16 text the wide-character calls of Windows take; for the _win32 files.
#include <windows.h>

#include <string>
#include <string_view>

#include "system/result.h"

namespace rangedrill {

// `utf8` as UTF-16; a failure for text that is not UTF-8.
inline Result<std::wstring> widePathOf(std::string_view utf8) {
    if (utf8.empty()) return std::wstring();
    const int size = static_cast<int>(utf8.size());
    const int length =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
    if (length <= 0) return failure("the path is not UTF-8 text");
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, wide.data(), length);
    return wide;
}

}  // namespace rangedrill
