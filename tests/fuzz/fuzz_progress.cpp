// libFuzzer target: the progress.dat reader.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "fuzz_roundtrip.h"
#include "persistence/progress_file.h"

// Decodes arbitrary bytes as progress data, checks the ranges of ratings and flags in an accepted
// result, then runs the round trip check.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace rangedrill;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    if (auto decoded = decodeProgress(input)) {
        // A NaN fails the first comparison, so it aborts here just as a negative rating does.
        for (float r : decoded->ratings) fuzz::require(r >= 0 && r <= 10000, "rating repaired");
        fuzz::require(decoded->flags.size() <= progressFlagCount, "at most 32 flags");
        for (uint8_t f : decoded->flags) fuzz::require(f <= 1, "flags are 0 or 1");
    }
    fuzz::checkRoundTrip(input, decodeProgress, encodeProgress);
    return 0;
}
