// libFuzzer target: the history.dat reader.
#include <cstddef>
#include <cstdint>

#include "fuzz_roundtrip.h"
#include "persistence/history_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace rangedrill;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    if (auto decoded = decodeHistory(input)) {
        fuzz::require(decoded->size() <= maxHistoryRecords, "at most 50000 records");
        fuzz::require(historyHeaderSize + decoded->size() * sizeof(HandRecord) <= size,
                      "only complete records");
        // Raw records come back byte for byte.
        std::string bytes = encodeHistory(*decoded);
        fuzz::require(bytes.compare(historyHeaderSize, std::string::npos,
                                    input.substr(historyHeaderSize,
                                                 decoded->size() * sizeof(HandRecord))) == 0,
                      "records are kept as stored");
    }
    fuzz::checkRoundTrip(input, decodeHistory, encodeHistory);
    return 0;
}
