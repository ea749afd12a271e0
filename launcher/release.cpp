/*
 * Turns the version service's JSON answer into a ProductRelease and decides whether it is newer
 * than what is installed. Parsing leaves installedVersion empty and updateAvailable false;
 * compareWithInstalled fills both from the product identifier and so has to run on the parsed
 * release afterwards. Versions are compared part by part on views into the caller's strings,
 * without copying.
 */
#include "release.h"

#include <nlohmann/json.hpp>

#include <vector>

#include "text_rules.h"

namespace launcher {
namespace {

// An empty version gives no parts at all, while a stray dot gives an empty part: "1." becomes "1"
// and "". The views stay valid only as long as the text behind version.
std::vector<std::string_view> splitParts(std::string_view version) {
    std::vector<std::string_view> parts;
    if (version.empty()) return parts;
    std::size_t start = 0;
    while (true) {
        std::size_t dot = version.find('.', start);
        parts.push_back(version.substr(start, dot == std::string_view::npos ? dot : dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return parts;
}

bool allDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// <0, 0, >0 like strcmp. Digit-only parts compare by value of any length (no overflow).
int compareParts(std::string_view a, std::string_view b) {
    if (allDigits(a) && allDigits(b)) {
        while (a.size() > 1 && a.front() == '0') a.remove_prefix(1);
        while (b.size() > 1 && b.front() == '0') b.remove_prefix(1);
        // With leading zeros gone, the longer number is the larger: 9 against 10 is one digit
        // against two, so -1.
        if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    }
    // Digit parts that get here have equal length, where text order equals numeric order; "07" and
    // "7" are both "7" by now. A mixed pair such as "10" and "9b" compares as text, so "10" comes
    // first.
    int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// The pointer refers to the string inside object, so the caller must copy it before the JSON tree
// goes away.
const std::string* stringMember(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return nullptr;
    return it->get_ptr<const std::string*>();
}

}  // namespace

std::optional<ProductRelease> parseReleaseAnswer(std::string_view body) {
    if (body.size() > maxAnswerBytes) return std::nullopt;
    // With exceptions off, malformed input yields a discarded value, which the next line turns
    // into "no release".
    nlohmann::json root = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    auto data = root.find("data");
    if (data == root.end() || !data->is_array() || data->empty()) return std::nullopt;
    const nlohmann::json& entry = (*data)[0];
    if (!entry.is_object()) return std::nullopt;
    const std::string* date = stringMember(entry, "date");
    const std::string* version = stringMember(entry, "version");
    const std::string* link = stringMember(entry, "link");
    const std::string* uuid = stringMember(entry, "uuid");
    const std::string* name = stringMember(entry, "name");
    if (!date || !version || !link || !uuid || !name) return std::nullopt;
    ProductRelease release;
    release.date = *date;
    release.latestVersion = *version;
    release.link = *link;
    release.productId = *uuid;
    release.name = *name;
    // Controls and direction overrides go before the prefix rule, so none can hide the prefix
    // or reverse the name.
    release.displayName = displayNameOf(displayText(*name));
    return release;
}

std::string displayNameOf(const std::string& name) {
    constexpr std::string_view prefix = "Brasswick ";
    if (name.starts_with(prefix)) return name.substr(prefix.size());
    return name;
}

std::string installedVersionOf(const std::string& productId, const InstalledProducts& installed) {
    if (productId == installed.trainerId) return installed.trainerVersion;
    if (productId == installed.calculatorId) return installed.calculatorVersion;
    if (productId == installed.launcherId) return installed.launcherVersion;
    return {};
}

bool isOlderVersion(std::string_view installed, std::string_view latest) {
    std::vector<std::string_view> a = splitParts(installed);
    std::vector<std::string_view> b = splitParts(latest);
    std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        int c = compareParts(a[i], b[i]);
        if (c != 0) return c < 0;
    }
    // A product that installedVersionOf does not know has an empty version, so any non-empty
    // latest version counts as an update (0 parts < 2 for "1.0").
    return a.size() < b.size();
}

void compareWithInstalled(ProductRelease& release, const InstalledProducts& installed) {
    release.installedVersion = installedVersionOf(release.productId, installed);
    release.updateAvailable = isOlderVersion(release.installedVersion, release.latestVersion);
}

}  // namespace launcher
