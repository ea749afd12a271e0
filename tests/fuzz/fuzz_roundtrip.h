#pragma once
// Shared check of the reader fuzzers: whatever a decoder accepts must encode to a text that
// decodes again, and a second round must give exactly the same text (the writers' output is a
// fixed point of the readers). A violation aborts, which the fuzzer reports with its input.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace rangedrill::fuzz {

inline void require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "fuzz check failed: %s\n", what);
        std::abort();
    }
}

// decode: string_view -> std::optional<R>; encode: R -> std::string.
template <typename Decode, typename Encode>
void checkRoundTrip(std::string_view input, Decode decode, Encode encode) {
    auto first = decode(input);
    if (!first) return;
    std::string text = encode(*first);
    auto second = decode(text);
    require(second.has_value(), "the writer's output is rejected by the reader");
    require(encode(*second) == text, "a second round trip changes the file");
}

}  // namespace rangedrill::fuzz
