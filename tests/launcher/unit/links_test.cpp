// Link building and validation: only https links on the configured host are ever opened, and an
// answer's download path stays under the download base.

#include <gtest/gtest.h>

#include "links.h"

namespace launcher {
namespace {

// Covers how links are built and checked: siteLink joins a site and a path, httpsAuthority
// extracts the host and port, isSafeLink compares a whole link with one authority, and
// downloadLink encodes a path below the upload folder or refuses it. Refusals come back as an
// empty optional or false.
TEST(LinkTest, SiteLinksAndAuthorities) {
    EXPECT_EQ(siteLink("https://www.brasswick.example", "/manual"),
              "https://www.brasswick.example/manual");
    EXPECT_EQ(siteLink("https://www.brasswick.example//", "/download"),
              "https://www.brasswick.example/download");
    // Scheme and host ignore case, so the authority is returned in lower case and can be compared
    // as text.
    EXPECT_EQ(httpsAuthority("HTTPS://WWW.Brasswick.example/x"), "www.brasswick.example");
    // The port stays part of the authority, which is why a link with port 444 is refused in the
    // next test.
    EXPECT_EQ(httpsAuthority("https://127.0.0.1:8443"), "127.0.0.1:8443");
    EXPECT_FALSE(httpsAuthority("http://www.brasswick.example/"));
    EXPECT_FALSE(httpsAuthority("https://"));
    EXPECT_FALSE(httpsAuthority("https://user@www.brasswick.example/"));
    EXPECT_FALSE(httpsAuthority("https://:443/"));
}

TEST(LinkTest, RefusesHostileLinks) {
    const std::string authority = "www.brasswick.example";
    // An accepted link comes first, since a function that refused everything would pass the loop
    // below.
    EXPECT_TRUE(isSafeLink("https://www.brasswick.example/manual", authority));
    // The host must match as a whole: a longer name that starts with it, or the name placed before
    // an @ or in the path, is not a match. Spaces, control characters and bytes beyond ASCII are
    // refused as well.
    const char* hostile[] = {
        "http://www.brasswick.example/manual",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "https://www.brasswick.example.evil.example/manual",
        "https://evil.example/www.brasswick.example",
        "https://www.brasswick.example@evil.example/",
        "https://www.brasswick.example:444/manual",
        "https://www.brasswick.example/a b",
        "https://www.brasswick.example/a\nb",
        "https://www.brasswick.example/a\tb",
        "https://www.brasswick.example/\x7f",
        "https://www.brasswick.example\\@evil.example/",
        "https://www.brasswick.example/\xC3\xA9",
        "--help",
        "",
    };
    for (const char* url : hostile) {
        EXPECT_FALSE(isSafeLink(url, authority)) << url;
    }
}

TEST(LinkTest, DownloadPathsStayUnderTheBase) {
    const std::string server = "https://content.brasswick.example";
    const std::string base = "https://content.brasswick.example/wp-content/uploads/";
    // One leading slash is dropped, and ? and # are escaped so that they stay in the file name
    // instead of starting a query or fragment. Dots matter just when they form a whole segment, so
    // "..file..zip" passes.
    const std::pair<const char*, const char*> accepted[] = {
        {"2025/03/rangedrill-3.1.2.zip", "2025/03/rangedrill-3.1.2.zip"},
        {"/2025/setup.zip", "2025/setup.zip"},
        {"Rangedrill Setup (x64).zip", "Rangedrill%20Setup%20%28x64%29.zip"},
        {"My%20File.zip", "My%20File.zip"},  // escapes are kept, not doubled
        {"a?b=c#d", "a%3Fb%3Dc%23d"},
        {"..file..zip", "..file..zip"},
    };
    for (const auto& [path, encoded] : accepted) {
        EXPECT_EQ(downloadLink(server, path), base + encoded) << path;
    }
    // An escaped dot segment counts like a plain one, so %2e%2e is refused too. "%zz" and "%4" are
    // not complete escapes, and "/" has nothing left after its slash.
    const char* refused[] = {
        "../../../etc/passwd",
        "2025/../../admin",
        "./setup.zip",
        "%2e%2e/admin",
        "2025/%2E%2E/%2e%2e/x",
        "https://evil.example/setup.zip",
        "//evil.example/setup.zip",
        "javascript:alert(1)",
        "a\\..\\b",
        "setup.zip\nHost: evil",
        "%00.zip",
        "%zz",
        "%4",
        "",
        "/",
    };
    for (const char* path : refused) {
        EXPECT_FALSE(downloadLink(server, path)) << path;
    }
    // The path is fine here; the server's http scheme is the reason for the refusal.
    EXPECT_FALSE(downloadLink("http://content.brasswick.example", "setup.zip"));
}

}  // namespace
}  // namespace launcher
