#pragma once
// Rules for text that comes from outside the launcher (the version answer, the version files, the
// settings file) before it is drawn or logged: the byte-order mark, characters that would break
// or reverse a line, the ellipsis that keeps a text inside its column, and the escaping of a log
// line. No drawing here: the width of a text is measured by the caller's function, so the same
// rules serve every way of drawing.

#include <functional>
#include <string>
#include <string_view>

namespace launcher {

// The text without a leading UTF-8 byte-order mark (EF BB BF).
std::string_view withoutByteOrderMark(std::string_view text);

// Text fit to be drawn on one line: valid UTF-8 (each byte that does not start a well-formed
// sequence becomes U+FFFD); the C0 controls and DEL become their visible pictures (U+2400..U+241F,
// U+2421: a CR shows as "␍"), the C1 controls and the line and paragraph separators U+FFFD; the
// direction marks, embeddings, overrides and isolates (U+061C, U+200E, U+200F, U+202A..U+202E,
// U+2066..U+2069) are dropped, so no text can reverse or break the line it is drawn on.
std::string displayText(std::string_view text);

// Measures the width of a text as it will be drawn.
using MeasureText = std::function<double(std::string_view)>;

// The ellipsis appended to a cut text (U+2026).
inline constexpr std::string_view ellipsis = "\xE2\x80\xA6";

// Text whose measured width is at most maxWidth: the text itself when it fits, else its longest
// prefix (cut between characters, trailing spaces dropped) followed by the ellipsis, or the
// ellipsis alone; empty when not even that fits.
std::string fitWithEllipsis(std::string_view text, double maxWidth, const MeasureText& measure);

// A text as one log line: printable ASCII and well-formed UTF-8 stay as they are; a backslash is
// doubled; control bytes, DEL and invalid bytes become \xNN; the C1 controls, the line and
// paragraph separators and the direction characters above become \u{NNNN}.
std::string logEscaped(std::string_view text);

}  // namespace launcher
