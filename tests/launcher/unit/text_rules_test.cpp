// Text from outside before it is drawn or logged: the byte-order mark, controls and direction
// characters, the ellipsis that keeps a text in its column, the escaped log line.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "text_rules.h"

namespace launcher {
namespace {

TEST(TextRulesTest, ByteOrderMarkOnlyAtTheStart) {
    EXPECT_EQ(withoutByteOrderMark("\xEF\xBB\xBF"
                                   "3.1.1"),
              "3.1.1");
    EXPECT_EQ(withoutByteOrderMark("3.1.1"), "3.1.1");
    EXPECT_EQ(withoutByteOrderMark("a\xEF\xBB\xBF"), "a\xEF\xBB\xBF");
    EXPECT_EQ(withoutByteOrderMark("\xEF\xBB"), "\xEF\xBB");
}

TEST(TextRulesTest, DisplayTextShowsControlsAndDropsDirectionCharacters) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Rangedrill 3.1", "Rangedrill 3.1"},
        {"v\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x83\x8F", "v\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x83\x8F"},
        {"a\rb\x07"
         "c",
         "a\xE2\x90\x8D"
         "b\xE2\x90\x87"
         "c"},  // CR, BEL as pictures
        {"a\nb\tc",
         "a\xE2\x90\x8A"
         "b\xE2\x90\x89"
         "c"},  // LF, TAB
        {std::string("a\0b", 3),
         "a\xE2\x90\x80"
         "b"},  // NUL
        {"a\x7f"
         "b",
         "a\xE2\x90\xA1"
         "b"},  // DEL
        {"a\xC2\x85"
         "b",
         "a\xEF\xBF\xBD"
         "b"},  // C1 next line
        {"a\xE2\x80\xA8"
         "b",
         "a\xEF\xBF\xBD"
         "b"},  // line separator
        {"\xE2\x80\xAE"
         "llirdegnaR",
         "llirdegnaR"},  // right-to-left override
        {"a\xE2\x80\xAA\xE2\x80\xAB\xE2\x80\xAC\xE2\x80\xAD"
         "b",
         "ab"},  // embeddings, pop
        {"a\xE2\x81\xA6\xE2\x81\xA7\xE2\x81\xA8\xE2\x81\xA9"
         "b",
         "ab"},  // isolates
        {"a\xE2\x80\x8E\xE2\x80\x8F\xD8\x9C"
         "b",
         "ab"},                                                                    // LRM, RLM, ALM
        {"\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D"},  // Hebrew stays
        {"a\xFF"
         "b\xC3",
         "a\xEF\xBF\xBD"
         "b\xEF\xBF\xBD"},                         // invalid bytes
        {"\xE2\x80", "\xEF\xBF\xBD\xEF\xBF\xBD"},  // cut short
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(displayText(in), out) << logEscaped(in);
        EXPECT_EQ(displayText(out), out) << "not stable: " << logEscaped(in);
    }
}

TEST(TextRulesTest, EllipsisCutsBetweenCharactersToTheWidth) {
    // Every character 10 wide, the ellipsis too.
    auto measure = [](std::string_view text) {
        double width = 0;
        for (unsigned char c : text) {
            if ((c & 0xC0) != 0x80) width += 10;
        }
        return width;
    };
    const std::vector<std::tuple<std::string, double, std::string>> cases = {
        {"short", 50, "short"},                   // fits exactly
        {"longer text", 50, "long\xE2\x80\xA6"},  // four and the ellipsis
        {"ab cdef", 40, "ab\xE2\x80\xA6"},        // no space before it
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 30, "\xC3\xA9\xC3\xA9\xE2\x80\xA6"},  // whole é
        {"\xF0\x9F\x83\x8F\xF0\x9F\x83\x8F\xF0\x9F\x83\x8F", 25, "\xF0\x9F\x83\x8F\xE2\x80\xA6"},
        {"abc", 15, "\xE2\x80\xA6"},  // only the ellipsis fits
        {"abc", 5, ""},               // nothing fits
        {"", 0, ""},
    };
    for (const auto& [text, width, expected] : cases) {
        std::string fitted = fitWithEllipsis(text, width, measure);
        EXPECT_EQ(fitted, expected) << text << " in " << width;
        EXPECT_LE(measure(fitted), width) << text;
    }
    // A long text in a narrow column: the cut is as long as fits, never longer.
    std::string many(5000, 'x');
    EXPECT_EQ(fitWithEllipsis(many, 1000, measure), std::string(99, 'x') + "\xE2\x80\xA6");
}

TEST(TextRulesTest, LogLinesEscapeControlsAndDirectionCharacters) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"update dialog: 3.1.2", "update dialog: 3.1.2"},
        {"v\xC3\xA9 \xE2\x82\xAC", "v\xC3\xA9 \xE2\x82\xAC"},
        {"3.1\r\n\x07", "3.1\\x0D\\x0A\\x07"},
        {"a\x1b[31mred", "a\\x1B[31mred"},
        {"a\x7f\xFF", "a\\x7F\\xFF"},
        {"back\\slash", "back\\\\slash"},
        {"\xE2\x80\xAE"
         "abc",
         "\\u{202E}abc"},
        {"a\xC2\x9B"
         "b",
         "a\\u{009B}b"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(logEscaped(in), out);
}

}  // namespace
}  // namespace launcher
