// libFuzzer target: the launcher's version answer and what is built from it (the download link
// and the version comparison), the launcher's settings text, and the text rules every outside
// text goes through before it is drawn or logged.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_roundtrip.h"
#include "links.h"
#include "release.h"
#include "settings.h"
#include "text_rules.h"

// Runs one input through the release parser, the text rules and the settings parser in turn; they
// share nothing else. A broken rule aborts through fuzz::require. An answer that does not parse,
// or a link that cannot be built, just skips its checks.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace launcher;
    namespace fuzz = rangedrill::fuzz;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    if (std::optional<ProductRelease> release = parseReleaseAnswer(input)) {
        const std::string base = "https://content.brasswick.example/wp-content/uploads/";
        if (std::optional<std::string> url =
                downloadLink("https://content.brasswick.example", release->link)) {
            fuzz::require(url->starts_with(base), "download link under the base");
            // The search catches a parent segment inside the address, the ending test one with no
            // slash after it.
            fuzz::require(url->find("/../") == std::string::npos && !url->ends_with("/.."),
                          "no parent segment");
            fuzz::require(isSafeLink(*url, "content.brasswick.example"), "safe link");
        }
        const std::string& a = release->latestVersion;
        const std::string& b = release->date;
        // Both calls may return false, as for equal versions; only two true results contradict
        // each other.
        fuzz::require(!(isOlderVersion(a, b) && isOlderVersion(b, a)),
                      "comparison is a strict order");
        fuzz::require(!isOlderVersion(a, a), "a version is not older than itself");
    }
    std::string shown = displayText(input);
    fuzz::require(displayText(shown) == shown, "display text is stable");
    // Read as unsigned, since UTF-8 bytes from 0x80 up would be negative in a signed char and fail
    // the lower bound.
    for (unsigned char c : shown) fuzz::require(c >= 0x20 && c != 0x7f, "no control byte drawn");
    fuzz::require(shown.find("\xE2\x80\xAE") == std::string::npos, "no override drawn");
    std::string logged = logEscaped(input);
    for (unsigned char c : logged) fuzz::require(c >= 0x20 && c != 0x7f, "no control byte logged");
    const auto settings = parseSettings(input);
    // An accepted text may name another opener, so only a refused one is held to the default.
    fuzz::require(settings.ok() || settings.valueOr(LauncherSettings{}).opener == "xdg-open",
                  "a refused settings text leaves the defaults");
    return 0;
}
