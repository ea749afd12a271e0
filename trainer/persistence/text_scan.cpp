/*
 * Reads values from a text through one cursor that only moves forward. Each read gives up at once
 * if an earlier one failed, and moves past its value only on success; apart from readLine, the
 * reads skip leading whitespace first. Since the failure flag stays set, a caller can make several
 * reads in a row and test failed() once. The signed reads and stringToInt share parseInteger, so
 * they accept the same spellings.
 */
#include "persistence/text_scan.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace rangedrill {
namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Longest prefix of [first, last) that forms a signed decimal integer of type T.
template <typename T>
const char* parseInteger(const char* first, const char* last, T& value, bool& ok) {
    const char* p = first;
    bool negative = false;
    if (p != last && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    const char* digits = p;
    while (p != last && isDigit(*p)) ++p;
    if (p == digits) {
        ok = false;
        return first;
    }
    // from_chars takes the minus sign itself but not a plus.
    const char* start = negative ? digits - 1 : digits;
    // On overflow from_chars reports an error and leaves `value` as it was, so "2147483648" read
    // as int32_t clears `ok` without changing the caller's number.
    auto [end, ec] = std::from_chars(start, p, value);
    ok = ec == std::errc() && end == p;
    return p;
}

}  // namespace

void TextScanner::skipSpace() {
    while (pos_ < text_.size() && isSpace(text_[pos_])) ++pos_;
}

// Moves the cursor past the whitespace it tests, so a readLine after it starts at the next visible
// character, perhaps some lines further down.
bool TextScanner::atEnd() {
    skipSpace();
    return pos_ >= text_.size();
}

bool TextScanner::readLine(std::string& line) {
    if (failed_ || pos_ >= text_.size()) return fail();
    // Starts exactly at the cursor: after readInt32 on "12\nab" the cursor stands before the LF,
    // so the first readLine gives an empty line and the second gives "ab".
    size_t end = text_.find('\n', pos_);
    std::string_view raw =
        end == std::string_view::npos ? text_.substr(pos_) : text_.substr(pos_, end - pos_);
    // A last line without LF is still returned; the cursor then rests at the end and the next call
    // fails.
    pos_ = end == std::string_view::npos ? text_.size() : end + 1;
    line.assign(withoutTrailingCr(raw));
    return true;
}

bool TextScanner::readToken(std::string& token) {
    if (failed_) return false;
    skipSpace();
    size_t start = pos_;
    while (pos_ < text_.size() && !isSpace(text_[pos_])) ++pos_;
    if (pos_ == start) return fail();
    token.assign(text_.substr(start, pos_ - start));
    return true;
}

template <typename T>
bool TextScanner::readSigned(T& value) {
    if (failed_) return false;
    skipSpace();
    bool ok = false;
    const char* first = text_.data() + pos_;
    // Only the prefix is consumed: readInt32 on "12.5" gives 12 and leaves ".5", on which a
    // further readInt32 fails.
    const char* end = parseInteger(first, text_.data() + text_.size(), value, ok);
    if (!ok) return fail();
    pos_ += static_cast<size_t>(end - first);
    return true;
}

bool TextScanner::readInt32(int32_t& value) {
    return readSigned(value);
}

bool TextScanner::readInt64(int64_t& value) {
    return readSigned(value);
}

bool TextScanner::readUInt32(uint32_t& value) {
    if (failed_) return false;
    skipSpace();
    size_t p = pos_;
    if (p < text_.size() && text_[p] == '+') ++p;
    size_t digits = p;
    while (p < text_.size() && isDigit(text_[p])) ++p;
    if (p == digits) return fail();
    auto [end, ec] = std::from_chars(text_.data() + digits, text_.data() + p, value);
    // Tested before the cursor moves: 4294967296 does not fit, and the caller's value stays
    // unchanged.
    if (ec != std::errc() || end != text_.data() + p) return fail();
    pos_ = p;
    return true;
}

bool TextScanner::readFloat(float& value) {
    return readFloatAt(value, false);
}

bool TextScanner::readFloatOrNonFinite(float& value) {
    return readFloatAt(value, true);
}

// Takes the sign by hand because from_chars rejects a plus, parses the magnitude, then applies the
// sign. `nonFinite` only decides whether a letter may start the number.
bool TextScanner::readFloatAt(float& value, bool nonFinite) {
    if (failed_) return false;
    skipSpace();
    size_t p = pos_;
    bool negative = false;
    if (p < text_.size() && (text_[p] == '+' || text_[p] == '-')) {
        negative = text_[p] == '-';
        ++p;
    }
    // A stream takes only digits, a point and an exponent: no "nan", no "inf". from_chars knows
    // both spellings, so without that check it reads them as the standard conversion does.
    if (p >= text_.size() || (!nonFinite && !(isDigit(text_[p]) || text_[p] == '.'))) return fail();
    // A local, so that a failed read leaves the caller's default in `value`.
    float magnitude = 0;
    auto [end, ec] = std::from_chars(text_.data() + p, text_.data() + text_.size(), magnitude,
                                     std::chars_format::general);
    if (ec != std::errc()) return fail();
    value = negative ? -magnitude : magnitude;
    // `end` points just behind the number, so "1.5 20" leaves the cursor at the blank.
    pos_ = static_cast<size_t>(end - text_.data());
    return true;
}

bool TextScanner::readChar(char& value) {
    if (failed_) return false;
    skipSpace();
    if (pos_ >= text_.size()) return fail();
    value = text_[pos_++];
    return true;
}

std::optional<float> stringToFloat(std::string_view text) {
    // strtof needs a terminated string; it also skips the leading whitespace as stof does.
    std::string copy(text);
    const char* begin = copy.c_str();
    char* end = nullptr;
    // strtof sets errno on a range error but never clears it; a leftover ERANGE would reject a
    // good number.
    errno = 0;
    float value = std::strtof(begin, &end);
    if (end == begin || errno == ERANGE) return std::nullopt;
    return value;
}

std::optional<int32_t> stringToInt(std::string_view text) {
    size_t p = 0;
    while (p < text.size() && isSpace(text[p])) ++p;
    int32_t value = 0;
    bool ok = false;
    // The returned end is ignored, so text after the digits does no harm: " 42abc" gives 42, while
    // "abc" and an empty text give no value.
    parseInteger(text.data() + p, text.data() + text.size(), value, ok);
    if (!ok) return std::nullopt;
    return value;
}

std::string_view withoutByteOrderMark(std::string_view text) {
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    if (text.starts_with(mark)) text.remove_prefix(mark.size());
    return text;
}

std::string_view withoutTrailingCr(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace rangedrill
