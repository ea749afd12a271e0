#pragma once
// The web links the dialogs open: built from the configured addresses and checked before anything
// is handed to the opener, so that an answer of the version service cannot send the user
// elsewhere.

#include <optional>
#include <string>
#include <string_view>

namespace launcher {

// The authority ("host" or "host:port", lower case) of an https:// address with no user part;
// nothing for any other address.
std::optional<std::string> httpsAuthority(std::string_view url);

// True when url is an https:// address on exactly this authority (see httpsAuthority), made of
// printable ASCII without spaces or backslashes.
bool isSafeLink(std::string_view url, std::string_view authority);

// The address under the site: site (without trailing slashes) followed by path ("/manual").
std::string siteLink(std::string_view site, std::string_view path);

// The download address of a release: the content server's "/wp-content/uploads/" followed by the
// answer's link path. The path is decoded, refused when it names a scheme or holds a "." or ".."
// segment, a backslash or a control character, and encoded again, so it always stays under the
// download base. Nothing when the path is refused or the result is not a safe link.
std::optional<std::string> downloadLink(std::string_view contentServer, std::string_view path);

}  // namespace launcher
