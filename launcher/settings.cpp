/*
 * Reads the launcher's settings text into a LauncherSettings that starts with its defaults. A
 * table ties each key to a member and a kind of value; parseSettings looks each line's key up
 * there, has checkValue judge the value by its kind, and stores it through the member pointer. The
 * first bad line ends the parse with a failure, so settings read before it never reach the caller.
 */
#include "settings.h"

#include <array>
#include <set>

#include "links.h"
#include "small_file.h"
#include "text_rules.h"

namespace launcher {
namespace {

enum class Kind { HttpsUrl, Uuid, Email, Path, Program };

struct Field {
    const char* key;
    std::string LauncherSettings::*member;
    Kind kind;
};

// A new setting needs a row here and a matching array size: a size larger than the number of rows
// would leave entries with a null key, which the lookup in parseSettings would compare against.
constexpr std::array<Field, 11> fields = {{
    {"probe_url", &LauncherSettings::probeUrl, Kind::HttpsUrl},
    {"version_service", &LauncherSettings::versionService, Kind::HttpsUrl},
    {"content_server", &LauncherSettings::contentServer, Kind::HttpsUrl},
    {"web_site", &LauncherSettings::webSite, Kind::HttpsUrl},
    {"trainer_product_id", &LauncherSettings::trainerProductId, Kind::Uuid},
    {"calculator_product_id", &LauncherSettings::calculatorProductId, Kind::Uuid},
    {"launcher_product_id", &LauncherSettings::launcherProductId, Kind::Uuid},
    {"customer_id", &LauncherSettings::customerId, Kind::Uuid},
    {"support_email", &LauncherSettings::supportEmail, Kind::Email},
    {"ca_bundle", &LauncherSettings::caBundle, Kind::Path},
    {"opener", &LauncherSettings::opener, Kind::Program},
}};

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    // The carriage return is dropped only at the end, which is where lines ending in CR LF leave
    // it after the split at the line feed.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

bool hasControl(std::string_view s) {
    // The bytes are taken as unsigned so that those of UTF-8 text, 0x80 and up, do not turn
    // negative and pass for controls. A tab inside a value counts as a control; tabs around it are
    // trimmed earlier.
    for (unsigned char c : s) {
        if (c < 0x20 || c == 0x7f) return true;
    }
    return false;
}

// Empty when the value suits the kind, else what is wrong with it.
std::string checkValue(Kind kind, std::string_view value) {
    // Runs before the switch so that it covers every kind; for a Path it is the only check, and an
    // empty path is accepted.
    if (hasControl(value)) return "control character in the value";
    switch (kind) {
        case Kind::HttpsUrl:
            if (!httpsAuthority(value)) return "not an https:// address";
            return {};
        case Kind::Uuid:
            if (!isUuidText(value)) return "not a 36-character UUID";
            return {};
        case Kind::Email: {
            // Only the first @ is looked at: it needs at least one character on either side, so
            // "a@b" passes (position 1 of 3) while "@b" and "a@" do not.
            std::size_t at = value.find('@');
            if (value.find(' ') != std::string_view::npos || at == 0 ||
                at == std::string_view::npos || at + 1 == value.size()) {
                return "not an e-mail address";
            }
            return {};
        }
        case Kind::Program:
            if (value.empty()) return "empty program name";
            return {};
        case Kind::Path:
            return {};
    }
    return {};
}

}  // namespace

bool isUuidText(std::string_view text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // The hyphens follow groups of 8, 4, 4 and 4 digits: 8, then 8+5=13, 18 and 23.
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) {
            return false;
        }
    }
    return true;
}

rangedrill::Result<LauncherSettings> parseSettings(std::string_view text) {
    // Editors on Windows start a UTF-8 file with a byte-order mark.
    text = withoutByteOrderMark(text);
    LauncherSettings settings;
    std::set<std::string, std::less<>> seen;
    int lineNumber = 0;
    // Captures lineNumber by reference, so a message names the line being read. Blank and comment
    // lines are counted too, which keeps the number in step with an editor's.
    auto fail = [&](const std::string& what) {
        return rangedrill::failure("line " + std::to_string(lineNumber) + ": " + what);
    };
    while (!text.empty()) {
        ++lineNumber;
        std::size_t end = text.find('\n');
        std::string_view line = trim(text.substr(0, end));
        // A last line without a line feed leaves nothing to read, which ends the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // A # starts a comment only as the first character after trimming; later in a line it
        // belongs to the value.
        if (line.empty() || line.front() == '#') continue;
        // Splits at the first equals sign, so a value may contain others, as in an address with a
        // query.
        std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) return fail("expected \"key = value\"");
        std::string_view key = trim(line.substr(0, eq));
        std::string_view value = trim(line.substr(eq + 1));
        const Field* field = nullptr;
        for (const Field& f : fields) {
            if (key == f.key) field = &f;
        }
        if (field == nullptr) return fail("unknown setting \"" + std::string(key) + "\"");
        if (!seen.insert(std::string(key)).second) {
            return fail("\"" + std::string(key) + "\" is set twice");
        }
        if (std::string problem = checkValue(field->kind, value); !problem.empty()) {
            return fail(std::string(key) + ": " + problem);
        }
        settings.*(field->member) = std::string(value);
    }
    return settings;
}

rangedrill::Result<LauncherSettings> loadSettings(const std::string& path) {
    SmallFile file = readSmallFile(path, maxSettingsFileBytes);
    // Only a missing file means "use the defaults"; any other unsuccessful read is reported, so a
    // settings file that exists is not silently ignored.
    if (file.status == SmallFile::Status::Missing) return LauncherSettings{};
    if (file.status != SmallFile::Status::Read)
        return rangedrill::failure(smallFileProblem(file.status));
    return parseSettings(file.bytes);
}

}  // namespace launcher
