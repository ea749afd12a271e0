/*
 * Both conversions take two passes: a first call without a buffer returns the length needed, and a
 * second fills a string of exactly that size.
 */
#pragma once
// UTF-8 text to and from the UTF-16 of the Windows calls (Windows build only).

#include <windows.h>

#include <string>
#include <string_view>

namespace launcher {

inline std::wstring wideFromUtf8(std::string_view text) {
    // The Windows call treats a length of zero as an error, so empty text returns early.
    if (text.empty()) return {};
    // The explicit size means the text needs no terminating null and none is counted.
    int length =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                        length);
    return wide;
}

inline std::string utf8FromWide(std::wstring_view wide) {
    if (wide.empty()) return {};
    int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                     nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), length,
                        nullptr, nullptr);
    return text;
}

}  // namespace launcher
