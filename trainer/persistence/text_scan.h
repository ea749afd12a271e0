#pragma once
// Reading numbers out of the user's text files the way a C++ input stream in the classic locale
// does: whitespace (blanks, tabs, CR, LF) separates values, each read takes the longest valid
// prefix at the cursor, and a failed read leaves the scanner failed for good.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rangedrill {

// `text` without a leading UTF-8 byte-order mark (which some editors put before the first line).
std::string_view withoutByteOrderMark(std::string_view text);

class TextScanner {
  public:
    // A UTF-8 byte-order mark before the first line is passed over: the text reads as if it had
    // none.
    explicit TextScanner(std::string_view text) : text_(withoutByteOrderMark(text)) {}

    // Reads one line up to the next LF (the LF is consumed, a CR before it is dropped so that
    // CR LF files read like LF files). Fails only at the very end of the text.
    bool readLine(std::string& line);
    // Whitespace-delimited token; fails when only whitespace is left.
    bool readToken(std::string& token);
    // Decimal integer with an optional sign; fails on no digits or a value outside the type.
    bool readInt32(int32_t& value);
    bool readInt64(int64_t& value);
    // Decimal digits with an optional "+"; a minus sign, no digits or overflow fail.
    bool readUInt32(uint32_t& value);
    // Decimal float (sign, digits, point, exponent); "nan", "inf" and out-of-range values fail.
    bool readFloat(float& value);
    // As readFloat, but also takes the spellings of infinity and not-a-number that the standard
    // conversion knows ("inf", "infinity", "nan", "nan(...)", any case, with a sign), for a
    // field that the reader repairs when it is not a usable number.
    bool readFloatOrNonFinite(float& value);
    // Any single non-whitespace character (a column separator).
    bool readChar(char& value);

    bool failed() const { return failed_; }
    // True when nothing but whitespace remains.
    bool atEnd();

  private:
    template <typename T>
    bool readSigned(T& value);
    bool readFloatAt(float& value, bool nonFinite);
    void skipSpace();
    bool fail() {
        failed_ = true;
        return false;
    }

    std::string_view text_;
    size_t pos_ = 0;
    bool failed_ = false;
};

// The standard string-to-float conversion (std::stof): leading whitespace skipped, longest valid
// prefix taken, "nan"/"inf" accepted; empty when no number starts there or it is out of range.
std::optional<float> stringToFloat(std::string_view text);
// The standard string-to-integer conversion (std::stoi, base 10) under the same rules.
std::optional<int32_t> stringToInt(std::string_view text);

// True when `text` ends with a line end: every writer of a current layout ends its file with LF,
// so a file that does not was cut inside its last field.
inline bool endsWithLineEnd(std::string_view text) {
    return !text.empty() && text.back() == '\n';
}

// Drops one trailing CR, so that a first line read from a CR LF file compares equal.
std::string_view withoutTrailingCr(std::string_view line);

}  // namespace rangedrill
