/*
 * Checks and builds https addresses by plain text rules, without a general URL parser.
 * httpsAuthority is the base: it accepts or refuses an address and returns its host part in lower
 * case, which isSafeLink compares with an expected one. downloadLink takes a path from outside,
 * decodes it once, checks the decoded form, encodes it again and passes the finished address
 * through isSafeLink.
 */
#include "links.h"

namespace launcher {
namespace {

constexpr std::string_view scheme = "https://";

bool printableAscii(std::string_view s) {
    for (unsigned char c : s) {
        if (c <= 0x20 || c >= 0x7f || c == '\\') return false;
    }
    return true;
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = lower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<std::string> percentDecode(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%') {
            out += s[i];
            continue;
        }
        // Two characters must follow the percent sign: "%41" gives "A", while "%4" at the end is
        // refused.
        if (i + 2 >= s.size()) return std::nullopt;
        int hi = hexValue(s[i + 1]);
        int lo = hexValue(s[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return out;
}

bool unreservedOrSlash(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~' || c == '/';
}

// Slashes stay as they are, so the path keeps its segments. Other characters outside the
// unreserved set are written as bytes in hex, so a decoded "?" or "#" becomes "%3F" or "%23" and
// cannot start a query or fragment.
std::string percentEncode(std::string_view s) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        if (unreservedOrSlash(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
    return out;
}

// "name:" before the first slash, as in "https:" or "javascript:".
bool namesScheme(std::string_view path) {
    // Without a slash find gives npos, which is larger than any position, so a colon anywhere then
    // counts: "a:b" names a scheme, "x/a:b" does not.
    std::size_t colon = path.find(':');
    return colon != std::string_view::npos && colon < path.find('/');
}

bool hasDotSegment(std::string_view path) {
    std::size_t start = 0;
    // Only whole segments match: "a/../b" is caught, "a..b" is not. After the last segment start
    // becomes size + 1, which ends the loop.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view segment = path.substr(start, end - start);
        if (segment == "." || segment == "..") return true;
        start = end + 1;
    }
    return false;
}

std::string_view withoutTrailingSlashes(std::string_view s) {
    while (!s.empty() && s.back() == '/') s.remove_suffix(1);
    return s;
}

}  // namespace

std::optional<std::string> httpsAuthority(std::string_view url) {
    if (url.size() <= scheme.size() || !printableAscii(url)) return std::nullopt;
    for (std::size_t i = 0; i < scheme.size(); ++i) {
        if (lower(url[i]) != scheme[i]) return std::nullopt;
    }
    std::string_view rest = url.substr(scheme.size());
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.empty() || authority.find('@') != std::string_view::npos) return std::nullopt;
    if (authority.front() == ':' || authority.back() == ':') return std::nullopt;
    std::string result;
    for (char c : authority) result += lower(c);
    return result;
}

bool isSafeLink(std::string_view url, std::string_view authority) {
    std::optional<std::string> actual = httpsAuthority(url);
    // The comparison is exact, so authority has to be in lower case already, and a port written on
    // one side only makes the two differ.
    return actual && !authority.empty() && *actual == authority;
}

std::string siteLink(std::string_view site, std::string_view path) {
    return std::string(withoutTrailingSlashes(site)) + std::string(path);
}

std::optional<std::string> downloadLink(std::string_view contentServer, std::string_view path) {
    std::optional<std::string> authority = httpsAuthority(contentServer);
    if (!authority) return std::nullopt;
    // Decoding comes before the checks so that "%2e%2e/x" is seen as "../x" and refused.
    std::optional<std::string> decoded = percentDecode(path);
    if (!decoded) return std::nullopt;
    std::string_view plain = *decoded;
    for (unsigned char c : plain) {
        if (c < 0x20 || c == 0x7f || c == '\\') return std::nullopt;
    }
    if (namesScheme(plain) || plain.starts_with("//")) return std::nullopt;
    while (!plain.empty() && plain.front() == '/') plain.remove_prefix(1);
    if (plain.empty() || hasDotSegment(plain)) return std::nullopt;
    // For example "/2024/My%20App.zip" is decoded to "2024/My App.zip" and ends up as
    // "2024/My%20App.zip" below the uploads folder.
    std::string url = siteLink(contentServer, "/wp-content/uploads/") + percentEncode(plain);
    if (!isSafeLink(url, *authority)) return std::nullopt;
    return url;
}

}  // namespace launcher
