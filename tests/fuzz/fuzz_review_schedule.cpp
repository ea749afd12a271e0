// libFuzzer target: the review_schedule.dat reader, and the schedule built from what it accepts.
#include <cstddef>
#include <cstdint>

#include "fuzz_roundtrip.h"
#include "persistence/review_schedule.h"

// Decodes the input, loads accepted entries into a schedule to test its size and due count, then
// checks the round trip. Refused input ends quietly.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace rangedrill;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    if (auto decoded = decodeReviewSchedule(input)) {
        ReviewSchedule schedule;
        schedule.assign(*decoded);
        fuzz::require(schedule.entries().size() <= reviewScheduleCapacity, "the size bound holds");
        fuzz::require(schedule.dueCount(INT64_MAX) == schedule.entries().size(),
                      "every hand is due at the end of time");
        // This compares the entries themselves; checkRoundTrip below compares encoded texts, so it
        // would miss a value lost on the first encoding.
        auto again = decodeReviewSchedule(encodeReviewSchedule(*decoded));
        fuzz::require(again && *again == *decoded, "entries survive a round trip");
    }
    fuzz::checkRoundTrip(input, decodeReviewSchedule, encodeReviewSchedule);
    return 0;
}
