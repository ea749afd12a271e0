// libFuzzer target: the settings.dat reader.
#include <cstddef>
#include <cstdint>

#include "fuzz_roundtrip.h"
#include "persistence/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace rangedrill;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    if (auto decoded = decodeSettings(input)) {
        fuzz::require(decoded->decisionTimer >= 0 && decoded->decisionTimer <= 120, "timer range");
        fuzz::require(decoded->hotkeys.size() >= storedHotkeyMinimum, "six key codes");
        // -1: a code out of range kept its row as no key (the start-up repair gives it one).
        for (int32_t k : decoded->hotkeys)
            fuzz::require(k == -1 || (k >= 0 && k <= 999), "key code range");
    }
    fuzz::checkRoundTrip(input, decodeSettings, encodeSettings);
    return 0;
}
