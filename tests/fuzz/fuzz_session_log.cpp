// libFuzzer target: the sessions.csv reader.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fuzz_roundtrip.h"
#include "persistence/session_files.h"

namespace {

// Decodes arbitrary bytes as a session log, writes the rows back through encodeLog and checks that
// their number is unchanged. encodeLog puts the header line first and adds no line breaks between
// rows, so encodeSessionRow must end each row itself.
std::string encodeLog(const std::vector<rangedrill::SessionSummary>& rows) {
    std::string text(rangedrill::sessionLogHeader);
    text += '\n';
    for (const auto& row : rows) text += rangedrill::encodeSessionRow(row);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace rangedrill;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    // decodeSessionLog returns no optional, so this wrapper gives checkRoundTrip the has_value it
    // needs.
    auto decode = [](std::string_view text) {
        return std::optional<std::vector<SessionSummary>>(decodeSessionLog(text));
    };
    auto rows = decodeSessionLog(input);
    auto again = decodeSessionLog(encodeLog(rows));
    fuzz::require(again.size() == rows.size(), "every row read is written and read back");
    fuzz::checkRoundTrip(input, decode, encodeLog);
    return 0;
}
