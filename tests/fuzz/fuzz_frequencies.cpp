// libFuzzer target: the freq_stats.dat reader.
#include <cstddef>
#include <cstdint>

#include "fuzz_roundtrip.h"
#include "persistence/freq_file.h"

// Decodes arbitrary bytes as counters and, if they are accepted, compares the values before and
// after one encode and decode. checkRoundTrip compares texts from the first encoding on, so it
// could miss a counter lost there.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace rangedrill;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    if (auto decoded = decodeFrequencies(input)) {
        auto again = decodeFrequencies(encodeFrequencies(*decoded));
        fuzz::require(again && *again == *decoded, "counters survive a round trip");
    }
    fuzz::checkRoundTrip(input, decodeFrequencies, encodeFrequencies);
    return 0;
}
