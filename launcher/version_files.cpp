// The parts of the launcher's system layer that are the same on every system: version files and
// their text.

#include "programs.h"
#include "small_file.h"
#include "text_rules.h"

namespace launcher {

// Copies well-formed sequences unchanged and puts U+FFFD for each byte that starts none. A failure
// moves on by one byte only, so the bytes after it are tried afresh: E2 82 41 gives two marks and
// then A.
std::string validUtf8(std::string_view bytes) {
    static constexpr char replacement[] = "\xEF\xBF\xBD";
    std::string out;
    std::size_t i = 0;
    while (i < bytes.size()) {
        auto b = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 0;
        unsigned min = 0;
        unsigned code = 0;
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++i;
            continue;
        } else if (b >= 0xC2 && b <= 0xDF) {
            length = 2, min = 0x80, code = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3, min = 0x800, code = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4, min = 0x10000, code = b & 0x07;
        }
        // Lead bytes 80 to C1 and F5 to FF leave length at 0 and fail here. A sequence cut off by
        // the end fails too, before the loop could read past it.
        bool ok = length != 0 && i + length <= bytes.size();
        for (std::size_t k = 1; ok && k < length; ++k) {
            auto c = static_cast<unsigned char>(bytes[i + k]);
            ok = (c & 0xC0) == 0x80;
            code = (code << 6) | (c & 0x3F);
        }
        // Refuses overlong forms, such as E0 80 80, whose code 0 is below 0x800, and surrogates.
        ok = ok && code >= min && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
        if (ok) {
            out.append(bytes.substr(i, length));
            i += length;
        } else {
            out += replacement;
            ++i;
        }
    }
    return out;
}

std::string readVersionFile(const std::string& path) {
    SmallFile file = readSmallFile(path, maxVersionFileBytes);
    // A file that was not read gives the same empty string as an empty one.
    if (file.status != SmallFile::Status::Read) return {};
    std::string content(withoutByteOrderMark(file.bytes));
    while (!content.empty() && (content.back() == '\n' || content.back() == '\r')) {
        content.pop_back();
    }
    return validUtf8(content);
}

}  // namespace launcher
