#include "poker/hand_rank_table.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <limits>
#include <memory>
#include <new>
#include <numeric>
#include <utility>

#include "system/file_view.h"
#include "system/memory_hint.h"

namespace rangedrill {

namespace {

constexpr std::size_t minFileBytes = 10485760;   // 10 MiB
constexpr std::size_t maxFileBytes = 314572800;  // 300 MiB
constexpr std::size_t minRows = 600000;
constexpr std::size_t maxRows = 1100000;
constexpr std::size_t quotedChars = 80;

bool isSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The standard string-to-unsigned conversion in base 10 (leading white space, an optional sign,
// digits, anything after the digits ignored; a minus negates modulo 2^64). False when there are
// no digits or the value does not fit 64 bits.
bool parseUnsigned(std::string_view text, std::uint32_t& out) {
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::uint64_t value = 0;
    const std::size_t firstDigit = i;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const auto digit = static_cast<std::uint64_t>(text[i] - '0');
        if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return false;
        value = value * 10 + digit;
    }
    if (i == firstDigit) return false;
    if (negative) value = 0 - value;
    out = static_cast<std::uint32_t>(value);
    return true;
}

// Correctly rounded float of a plain decimal "ddd.ddd" (no sign, exponent or leading space, at
// most 19 digits) followed by anything but an exponent or an "x"; false for every other form. The
// digits make an exact integer m, m / 10^k is one correctly rounded double division, and rounding
// that double to float gives the correctly rounded float unless the double lies exactly halfway
// between two floats, which is left to the general conversion.
bool parsePlainDecimal(std::string_view text, float& out) {
    static constexpr double powersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    std::uint64_t m = 0;
    std::size_t digits = 0, fraction = 0, i = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits)
        m = m * 10 + static_cast<std::uint64_t>(text[i] - '0');
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits, ++fraction)
            m = m * 10 + static_cast<std::uint64_t>(text[i] - '0');
    }
    // An exponent, or "0x" starting a hexadecimal number, is for the general conversion.
    if (digits == 0 || digits > 19 ||
        (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'x' || text[i] == 'X')))
        return false;
    if (m > (std::uint64_t{1} << 53)) return false;
    const double d = static_cast<double>(m) / powersOfTen[fraction];
    if (d == 0) {
        out = 0;
        return true;
    }
    if (d < static_cast<double>(std::numeric_limits<float>::min()) ||
        d > static_cast<double>(std::numeric_limits<float>::max()))
        return false;
    // A float has 29 fewer mantissa bits than a double; halfway means exactly the top one of
    // those 29 is set.
    if ((std::bit_cast<std::uint64_t>(d) & 0x1FFFFFFFu) == 0x10000000u) return false;
    out = static_cast<float>(d);
    return true;
}

// The standard string-to-float conversion (std::stof: leading white space, a sign, decimal or
// hexadecimal numbers, "inf" and "nan"; anything after the number ignored). False when there is
// no number or it is out of the float range. Plain decimals, the form every real row uses, take
// the fast path; only other forms pay for a copy of the field.
bool parseFloat(std::string_view text, float& out) {
    if (parsePlainDecimal(text, out)) return true;
    const std::string field(text);
    char* end = nullptr;
    errno = 0;
    const float value = std::strtof(field.c_str(), &end);
    if (end == field.c_str() || errno == ERANGE) return false;
    out = value;
    return true;
}

// Rank of each character, 0 for a character that is not a rank.
constexpr std::array<Rank, 256> rankOfChar = [] {
    std::array<Rank, 256> table{};
    for (std::size_t i = 0; i < rankChars.size(); ++i)
        table[static_cast<unsigned char>(rankChars[i])] = static_cast<Rank>(minRank + i);
    return table;
}();

// Ranks and suit groups of a notation in one walk, with the parsers' exact grouping rules.
// Anything unusual (a non-rank character, not exactly six ranks) goes to parseRanks and
// parseSuitGroups themselves, which decide whether the notation fails.
bool parseNotation(std::string_view notation, HandClassEntry& entry) {
    Rank pending[handSize];
    std::size_t pendingCount = 0;
    std::size_t count = 0;
    bool unusual = false;
    SuitGroups groups;
    for (const char c : notation) {
        if (c == '[') {
            for (std::size_t i = 0; i < pendingCount; ++i) groups.addGroup({pending[i]});
            pendingCount = 0;
        } else if (c == ']') {
            if (pendingCount > 0) groups.addGroup(std::span<const Rank>(pending, pendingCount));
            pendingCount = 0;
        } else {
            const Rank r = rankOfChar[static_cast<unsigned char>(c)];
            if (r == 0 || count == handSize) {
                unusual = true;
                break;
            }
            entry.ranks[count++] = r;
            pending[pendingCount++] = r;
        }
    }
    if (!unusual && count == handSize) {
        for (std::size_t i = 0; i < pendingCount; ++i) groups.addGroup({pending[i]});
        entry.suitGroups = groups;
        return true;
    }
    Result<HandRanks> ranks = parseRanks(notation);
    Result<SuitGroups> suitGroups = parseSuitGroups(notation);
    if (!ranks || !suitGroups) return false;
    entry.ranks = *ranks;
    entry.suitGroups = *suitGroups;
    return true;
}

// A percentile is a finite number from 0 to 100; anything else (nan, inf, -5, 250) would make a
// class that no threshold grades correctly.
bool validPercentile(float percentile) {
    return percentile >= 0.0f && percentile <= 100.0f;  // false for NaN too
}

// One data row (without its LF); false when the line does not hold the four fields, a field
// does not convert or the percentile lies outside 0..100.
bool parseLine(std::string_view line, HandClassEntry& entry) {
    std::size_t tab[3];
    int found = 0;
    for (std::size_t i = 0; i < line.size() && found < 3; ++i)
        if (line[i] == '\t') tab[found++] = i;
    // Each TAB search starts just past the previous TAB and must start inside the line.
    if (found < 3 || tab[0] + 1 >= line.size() || tab[1] + 1 >= line.size()) return false;
    if (!parseUnsigned(line.substr(0, tab[0]), entry.index)) return false;
    const std::string_view notation = line.substr(tab[0] + 1, tab[1] - tab[0] - 1);
    if (!parseFloat(line.substr(tab[1] + 1, tab[2] - tab[1] - 1), entry.combos)) return false;
    if (!parseFloat(line.substr(tab[2] + 1), entry.percentile)) return false;
    if (!validPercentile(entry.percentile)) return false;
    if (!parseNotation(notation, entry)) return false;
    entry.notation.assign(notation);
    return true;
}

// The run of decimal digits at `p`: appends them to `value` (value * 10^n + digits, wrapping
// past 64 bits), moves `p` past them and returns their count. The fields are a few digits long,
// where a plain loop beats reading eight bytes at once.
std::size_t readDigits(const char*& p, std::uint64_t& value) {
    const char* const first = p;
    for (unsigned digit; (digit = static_cast<unsigned char>(*p) - unsigned{'0'}) < 10; ++p)
        value = value * 10 + digit;
    return static_cast<std::size_t>(p - first);
}

// Correctly rounded float of a plain decimal "ddd", "ddd.ddd", "ddd." or ".ddd" of 1..19 digits
// starting at `p`, which is left just past the number; the caller checks what follows. False
// when the number is for the general conversion. The digits make an exact integer m < 10^19.
// While m < 2^24 and at most ten digits follow the point, m and 10^k are both exact floats, so
// one float division is the correctly rounded result. Otherwise, up to 2^53, m and 10^k are
// exact doubles and one double division is correctly rounded; rounding that double to float is
// then correct too unless it lies exactly halfway between two floats.
inline bool readPlainDecimal(const char*& p, float& out) {
    static constexpr float floatPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                                 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    static constexpr double powersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,
                                             1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13,
                                             1e14, 1e15, 1e16, 1e17, 1e18, 1e19};
    std::uint64_t m = 0;
    std::size_t digits = readDigits(p, m);
    std::size_t fraction = 0;
    if (*p == '.') {
        ++p;
        fraction = readDigits(p, m);
        digits += fraction;
    }
    if (digits == 0 || digits > 19) return false;
    if (m < (std::uint64_t{1} << 24) && fraction < std::size(floatPowersOfTen)) {
        out = static_cast<float>(m) / floatPowersOfTen[fraction];
        return true;
    }
    if (m > (std::uint64_t{1} << 53)) return false;
    const double d = static_cast<double>(m) / powersOfTen[fraction];
    // A float has 29 fewer mantissa bits than a double; halfway means exactly the top one of
    // those 29 is set.
    if ((std::bit_cast<std::uint64_t>(d) & 0x1FFFFFFFu) == 0x10000000u) return false;
    out = static_cast<float>(d);
    return true;
}

// A notation in the text; converting it makes the row's string in place, without a temporary
// string to move from.
struct NotationText {
    const char* data;
    std::size_t size;
    operator std::string() const { return std::string(data, size); }
};

// Reads a row at `p` in the form every release row has (digits TAB six ranks and brackets TAB
// plain decimal TAB plain decimal LF) in one walk and appends it. Returns the position after the
// LF, or nullptr, having appended nothing, when the row strays from that form in any way: the
// general parser then decides about it. The line at `p` must end with an LF inside the text;
// every loop stops at the first character outside its field's form, so none passes that LF.
const char* readCommonRow(const char* p, std::vector<HandClassEntry>& entries) {
    // index: digits only; with at most 19 of them the value cannot overflow 64 bits.
    std::uint64_t index = 0;
    const std::size_t indexDigits = readDigits(p, index);
    if (indexDigits == 0 || indexDigits > 19 || *p != '\t') return nullptr;

    // notation: the ranks and the suit groups as parseRanks and parseSuitGroups find them. The
    // ranks since the last bracket are pending: "[" makes each a group of its own, "]" makes
    // them one group, and the end of the notation makes each a group of its own. The groups are
    // kept as the offset just past each, since their ranks in order are the ranks themselves.
    const char* const notation = ++p;
    HandRanks ranks{};
    std::array<std::uint8_t, SuitGroups::capacity> groupEnds{};
    std::size_t count = 0;
    std::size_t groupCount = 0;
    std::size_t grouped = 0;
    for (;; ++p) {
        const char c = *p;
        const Rank rank = rankOfChar[static_cast<unsigned char>(c)];
        if (rank != 0) {
            if (count == handSize) return nullptr;
            ranks[count++] = rank;
        } else if (c == '[') {
            while (grouped < count) groupEnds[groupCount++] = static_cast<std::uint8_t>(++grouped);
        } else if (c == ']') {
            if (grouped < count)
                groupEnds[groupCount++] = static_cast<std::uint8_t>(grouped = count);
        } else if (c == '\t') {
            break;
        } else {
            return nullptr;
        }
    }
    if (count != handSize) return nullptr;
    while (grouped < count) groupEnds[groupCount++] = static_cast<std::uint8_t>(++grouped);
    const auto notationLength = static_cast<std::size_t>(p - notation);

    float combos = 0;
    float percentile = 0;
    if (!readPlainDecimal(++p, combos) || *p != '\t') return nullptr;
    if (!readPlainDecimal(++p, percentile) || *p != '\n') return nullptr;
    if (!validPercentile(percentile)) return nullptr;  // the general parser reports the line

    entries.emplace_back(static_cast<std::uint32_t>(index), ranks,
                         SuitGroups(ranks, groupEnds, groupCount), combos, percentile,
                         NotationText{notation, notationLength});
    return p + 1;
}

}  // namespace

Status HandRankTable::load(const std::string& path, const std::function<void(float)>& progress) {
    return guardedLoad([&] { return loadFile(path, progress); });
}

Status HandRankTable::loadFromText(std::string_view text,
                                   const std::function<void(float)>& progress) {
    return guardedLoad([&] {
        if (progress) progress(0.5f);
        return parseText(text, progress);
    });
}

template <typename Load>
Status HandRankTable::guardedLoad(Load&& load) {
    try {
        return load();
    } catch (const std::bad_alloc&) {
        // The rows are released first, so that the error text itself finds memory.
        std::vector<HandClassEntry>().swap(entries_);
        return failure("load: out of memory");
    } catch (const std::exception& e) {
        return failure(std::string("load: ") + e.what());
    } catch (...) {
        return failure("load: unknown error");
    }
}

Status HandRankTable::loadFile(const std::string& path,
                               const std::function<void(float)>& progress) {
    if (progress) progress(0.5f);
    // The size is checked before reading, so an oversized file is never read into memory; the
    // text is read in place, without a copy, where the file can be mapped.
    const FileView file = FileView::open(path, minFileBytes, maxFileBytes);
    switch (file.status()) {
        case FileView::Status::Ok:
            return parseText(file.text(), progress);
        case FileView::Status::CannotOpen:
            return failure("Failed to open file: " + path);
        case FileView::Status::BadSize:
        case FileView::Status::ReadFailed:
            break;
    }
    return failure("load: bad plaintext structure");
}

Status HandRankTable::parseText(std::string_view text, const std::function<void(float)>& progress) {
    if (text.size() < minFileBytes || text.size() > maxFileBytes || text[0] != '1' ||
        text[1] != '\t')
        return failure("load: bad plaintext structure");

    entries_.clear();
    percentileIndex_.clear();
    entries_.reserve(expectedRows);

    // One pass over the text, straight into the reserved rows. This runs on the loader thread;
    // the trainer has no further threads to spread it over.
    // The rows fill tens of megabytes at once; faulting them in small pages costs more than
    // parsing them.
    adviseHugePages(entries_.data(), entries_.capacity() * sizeof(HandClassEntry));
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    // Every line up to the last LF ends inside the text, which the common-row reader needs; a
    // last line without an LF goes to the general parser.
    const std::size_t lastLf = text.rfind('\n');
    const char* const commonEnd = lastLf == std::string_view::npos ? begin : begin + lastLf + 1;
    std::size_t lineNumber = 0;
    // A release file is written in strength order; noticing that while reading spares the sort.
    bool sorted = true;
    float lastPercentile = 0;
    // Rows past the largest valid count are parsed (a later line may still be a parse error)
    // but not kept: the load fails on the count either way, and a file of many short rows must
    // not fill memory with rows it will never use.
    bool tooManyRows = false;
    const char* p = begin;
    while (p < end) {
        ++lineNumber;
        if (entries_.size() > maxRows) {
            entries_.pop_back();
            tooManyRows = true;
        } else if (entries_.size() == entries_.capacity()) {
            entries_.reserve(maxRows + 1);  // one step up to the bound instead of doubling
        }
        const std::size_t before = entries_.size();
        if (p < commonEnd) {
            if (*p == '\n') {
                ++p;
                continue;
            }
            if (const char* next = readCommonRow(p, entries_)) {
                p = next;
                const float percentile = entries_.back().percentile;
                if (before > 0 && percentile < lastPercentile) sorted = false;
                lastPercentile = percentile;
                continue;
            }
        }
        const void* lf = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
        const char* const lineEnd = lf ? static_cast<const char*>(lf) : end;
        const std::string_view line(p, static_cast<std::size_t>(lineEnd - p));
        p = lf ? lineEnd + 1 : end;
        if (line.empty()) continue;
        HandClassEntry& entry = entries_.emplace_back();
        if (!parseLine(line, entry)) {
            entries_.pop_back();
            return failure("Parse error at line " + std::to_string(lineNumber) + ": " +
                           std::string(line.substr(0, quotedChars)));
        }
        if (before > 0 && entry.percentile < lastPercentile) sorted = false;
        lastPercentile = entry.percentile;
    }
    if (entries_.size() > maxRows) {
        entries_.pop_back();
        tooManyRows = true;
    }
    if (progress) progress(1.0f);
    if (tooManyRows || entries_.size() < minRows) return failure("load: bad entry count");
    sortIndex(sorted);
    return {};
}

void HandRankTable::assign(std::vector<HandClassEntry> entries) {
    entries_ = std::move(entries);
    sortIndex(std::is_sorted(entries_.begin(), entries_.end(),
                             [](const HandClassEntry& a, const HandClassEntry& b) {
                                 return a.percentile < b.percentile;
                             }));
}

void HandRankTable::sortIndex(bool rowsInOrder) {
    percentileIndex_.resize(entries_.size());
    if (rowsInOrder) {
        std::iota(percentileIndex_.begin(), percentileIndex_.end(), std::uint32_t{0});
        return;
    }
    // Sorting (percentile, position) keys keeps the comparisons in cache.
    std::vector<std::pair<float, std::uint32_t>> keys(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i)
        keys[i] = {entries_[i].percentile, static_cast<std::uint32_t>(i)};
    std::sort(keys.begin(), keys.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keys.size(); ++i) percentileIndex_[i] = keys[i].second;
}

std::size_t HandRankTable::nearestRank(float targetPercentile) const {
    const std::size_t n = percentileIndex_.size();
    if (n <= 1) return 0;
    auto at = [&](std::size_t position) { return entryAtRank(position).percentile; };
    std::size_t lo = 0;
    std::size_t hi = n - 1;
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (at(mid) < targetPercentile)
            lo = mid + 1;
        else
            hi = mid;
    }
    if (lo > 0) {
        const float here = at(lo) - targetPercentile;
        const float before = at(lo - 1) - targetPercentile;
        if ((here < 0 ? -here : here) > (before < 0 ? -before : before)) return lo - 1;
    }
    return lo;
}

}  // namespace rangedrill
