/*
 * Walks text one UTF-8 code point at a time to rewrite it for drawing, cut it to a width or escape
 * it for the log. The three walks share decodeAt, so they agree on where a character ends and
 * which bytes are malformed. A malformed byte moves a walk on by exactly one byte, so decoding
 * resumes at the next byte and the loops end. No state is kept between calls.
 */
#include "text_rules.h"

#include <cstdio>
#include <vector>

namespace launcher {
namespace {

// The code point starting at text[i] and its length in bytes; length 0 for a byte that does not
// start a well-formed sequence (overlong forms, surrogates and values above U+10FFFF included).
struct CodePoint {
    unsigned value = 0;
    std::size_t length = 0;
};

// Needs i < text.size(), as text[i] is read unchecked. For E2 80 A6 the lead byte gives length 3
// and code 0x02, then the next bytes shift in six bits each: 0x80, then 0x2026.
CodePoint decodeAt(std::string_view text, std::size_t i) {
    auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) return {b, 1};
    std::size_t length = 0;
    unsigned min = 0;
    unsigned code = 0;
    // C0 and C1 could only start overlong forms, so they fall to the last branch together with
    // stray continuation bytes.
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2, min = 0x80, code = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3, min = 0x800, code = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4, min = 0x10000, code = b & 0x07;
    } else {
        return {};
    }
    // A sequence cut off by the end of the text is malformed; this also keeps text[i + k] in
    // bounds below.
    if (i + length > text.size()) return {};
    for (std::size_t k = 1; k < length; ++k) {
        auto c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xC0) != 0x80) return {};
        code = (code << 6) | (c & 0x3F);
    }
    // Catches what the lead byte alone does not: E0 80 80 gives 0, below min; ED A0 80 gives the
    // surrogate 0xD800; F4 90 80 80 gives 0x110000.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
    return {code, length};
}

// Does not check code itself; callers pass decoded values or fixed code points. 0x240D becomes E2
// 90 8D.
void appendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

bool isDirectionControl(unsigned code) {
    return code == 0x061C || code == 0x200E || code == 0x200F ||
           (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

// C1 controls and the separators that would start a new line.
bool isOtherControl(unsigned code) {
    return (code >= 0x80 && code <= 0x9F) || code == 0x2028 || code == 0x2029;
}

constexpr unsigned replacementCharacter = 0xFFFD;

}  // namespace

// The result is a view into the caller's bytes, so it lives no longer than they do. Only one mark
// is removed.
std::string_view withoutByteOrderMark(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    return text;
}

std::string displayText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        CodePoint cp = decodeAt(text, i);
        if (cp.length == 0) {
            appendUtf8(out, replacementCharacter);
            // One byte only, so a truncated E2 80 gives two replacement characters.
            ++i;
            continue;
        }
        i += cp.length;
        if (cp.value < 0x20) {
            // The pictures stand in the same order as the controls, so an offset is enough: CR
            // 0x0D becomes U+240D.
            appendUtf8(out, 0x2400 + cp.value);
        } else if (cp.value == 0x7F) {
            appendUtf8(out, 0x2421);
        } else if (isOtherControl(cp.value)) {
            appendUtf8(out, replacementCharacter);
        } else if (!isDirectionControl(cp.value)) {
            appendUtf8(out, cp.value);
        }
    }
    return out;
}

std::string fitWithEllipsis(std::string_view text, double maxWidth, const MeasureText& measure) {
    if (measure(text) <= maxWidth) return std::string(text);
    // The places a text may be cut: after each whole character.
    std::vector<std::size_t> cuts;
    for (std::size_t i = 0; i < text.size();) {
        CodePoint cp = decodeAt(text, i);
        i += cp.length == 0 ? 1 : cp.length;
        cuts.push_back(i);
    }
    // Measured with the ellipsis included, so a prefix counts as fitting only if the mark fits
    // too. A prefix of spaces alone shrinks to the bare ellipsis.
    auto candidate = [&](std::size_t bytes) {
        std::string_view head = text.substr(0, bytes);
        while (!head.empty() && head.back() == ' ') head.remove_suffix(1);
        return std::string(head) + std::string(ellipsis);
    };
    // Widths grow with the prefix: the longest prefix that fits is found by halving.
    std::size_t lo = 0, hi = cuts.size();  // cuts[0..lo) fit; from hi on they do not
    // With five cuts of which two fit: mid 2 fails, hi = 2; mid 1 fits, lo = 2; the loop ends and
    // cuts[1] is used.
    while (lo < hi) {
        std::size_t mid = (lo + hi) / 2;
        if (measure(candidate(cuts[mid])) <= maxWidth) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    if (lo > 0) return candidate(cuts[lo - 1]);
    if (measure(ellipsis) <= maxWidth) return std::string(ellipsis);
    return {};
}

std::string logEscaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    char buffer[16];
    std::size_t i = 0;
    while (i < text.size()) {
        CodePoint cp = decodeAt(text, i);
        if (cp.length == 0 || cp.value < 0x20 || cp.value == 0x7F) {
            // Prints the raw byte, not the decoded value, which is 0 for malformed input. A line
            // feed becomes \x0A, so it cannot start a second log line.
            std::snprintf(buffer, sizeof buffer, "\\x%02X", static_cast<unsigned char>(text[i]));
            out += buffer;
            ++i;
            continue;
        }
        if (cp.value == '\\') {
            // Doubling keeps escapes unambiguous: a backslash already in the text cannot be
            // mistaken for the start of one.
            out += "\\\\";
        } else if (isDirectionControl(cp.value) || isOtherControl(cp.value)) {
            std::snprintf(buffer, sizeof buffer, "\\u{%04X}", cp.value);
            out += buffer;
        } else {
            out.append(text.substr(i, cp.length));
        }
        i += cp.length;
    }
    return out;
}

}  // namespace launcher
