// libFuzzer target: the history.dat reader.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz_roundtrip.h"
#include "persistence/history_file.h"

// Decodes arbitrary bytes as a history, then checks the record limit, that the records fit in the
// input, and that re-encoding gives back the stored bytes. The round trip check follows for the
// same input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace rangedrill;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    if (auto decoded = decodeHistory(input)) {
        fuzz::require(decoded->size() <= maxHistoryRecords, "at most 50000 records");
        fuzz::require(historyHeaderSize + decoded->size() * sizeof(HandRecord) <= size,
                      "only complete records");
        // Raw records come back byte for byte: the newest of those the header counts.
        uint32_t count = 0;
        // The input has no promised alignment, so the count is copied out instead of being read
        // through a cast pointer.
        std::memcpy(&count, input.data() + 8, 4);
        const size_t counted =
            std::min<size_t>(count, (size - historyHeaderSize) / sizeof(HandRecord));
        // Skips the older records: if 50010 are counted and 50000 are kept, comparison starts at
        // record 10.
        const size_t first = counted - decoded->size();
        std::string bytes = encodeHistory(*decoded);
        fuzz::require(bytes.compare(historyHeaderSize, std::string::npos,
                                    input.substr(historyHeaderSize + first * sizeof(HandRecord),
                                                 decoded->size() * sizeof(HandRecord))) == 0,
                      "the newest counted records are kept as stored");
    }
    fuzz::checkRoundTrip(input, decodeHistory, encodeHistory);
    return 0;
}
