#pragma once
// The version service's answer and what the launcher makes of it: the release entry, the
// installed version it is compared with, and the comparison itself. No network here.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace launcher {

// Answers larger than this are not read (nor parsed): a real answer is a few hundred bytes.
constexpr std::size_t maxAnswerBytes = 1 << 20;

// The first release of the answer, with the installed version it was compared with.
struct ProductRelease {
    std::string link;         // download path, relative to the download base
    std::string displayName;  // name fit for display (displayText) without a leading "Brasswick "
    std::string name;
    std::string productId;
    std::string latestVersion;
    std::string date;
    std::string installedVersion;
    bool updateAvailable = false;
};

// The installed versions and the product identifiers they belong to.
struct InstalledProducts {
    std::string trainerId, calculatorId, launcherId;
    std::string trainerVersion, calculatorVersion, launcherVersion;
};

// Parses the answer {"data": [{"date", "version", "link", "uuid", "name"}, ...]}: the first
// element, every one of its five members a string. Anything else (not JSON, invalid UTF-8, no or
// empty "data", a member missing or of another type, more than maxAnswerBytes) gives nothing.
// Never throws.
std::optional<ProductRelease> parseReleaseAnswer(std::string_view body);

// "Brasswick Rangedrill" -> "Rangedrill"; a name without that prefix stays whole.
std::string displayNameOf(const std::string& name);

// The installed version of the product with this identifier; empty for an unknown product.
std::string installedVersionOf(const std::string& productId, const InstalledProducts& installed);

// True when `installed` is an older version than `latest`. Versions are dot-separated parts;
// parts made only of digits compare as numbers (so 1.9 < 1.10), other parts as text, and where
// all common parts are equal the version with fewer parts is the older (3.1 < 3.1.0; an empty
// version is older than any other).
bool isOlderVersion(std::string_view installed, std::string_view latest);

// Fills in the installed version and whether the release is an update.
void compareWithInstalled(ProductRelease& release, const InstalledProducts& installed);

}  // namespace launcher
