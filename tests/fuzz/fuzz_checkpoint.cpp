// libFuzzer target: the session checkpoint reader.
#include <cstddef>
#include <cstdint>

#include "fuzz_roundtrip.h"
#include "persistence/session_files.h"

// Feeds arbitrary bytes to the checkpoint reader and aborts if an accepted one has zero hands or a
// rating outside 0 to 10000. The same bytes then go to checkRoundTrip, which returns at once when
// decoding refuses them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace rangedrill;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    if (auto decoded = decodeCheckpoint(input)) {
        fuzz::require(decoded->hands != 0, "a checkpoint has hands");
        fuzz::require(decoded->eloStart >= 0 && decoded->eloStart <= 10000, "start rating");
        fuzz::require(decoded->eloEnd >= 0 && decoded->eloEnd <= 10000, "end rating");
    }
    fuzz::checkRoundTrip(input, decodeCheckpoint, encodeCheckpoint);
    return 0;
}
