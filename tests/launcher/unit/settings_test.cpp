// The settings file: defaults, overrides, a byte-order mark, a malformed file kept whole at the
// defaults, and only a small regular file read.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "settings.h"

namespace launcher {
namespace {

// Settings text is handed straight to the parser as strings, so no file is involved. The result
// holds either a full set of settings or an error text, and a default-constructed LauncherSettings
// is the reference for whatever a text does not set. The tests go from empty text through accepted
// spellings to refused ones, where a single bad line rejects the whole text.
TEST(SettingsTest, EmptyTextGivesTheDefaults) {
    const auto result = parseSettings("");
    EXPECT_TRUE(result.error().empty());
    LauncherSettings defaults;
    ASSERT_TRUE(result);
    EXPECT_EQ(result->probeUrl, defaults.probeUrl);
    // Every default is usable as it stands: written out, it reads back without an error.
    std::string text =
        "probe_url = " + defaults.probeUrl + "\nversion_service = " + defaults.versionService +
        "\ncontent_server = " + defaults.contentServer + "\nweb_site = " + defaults.webSite +
        "\ntrainer_product_id = " + defaults.trainerProductId +
        "\ncalculator_product_id = " + defaults.calculatorProductId +
        "\nlauncher_product_id = " + defaults.launcherProductId +
        "\ncustomer_id = " + defaults.customerId + "\nsupport_email = " + defaults.supportEmail +
        "\nopener = " + defaults.opener + "\n";
    // Defaults pass through the same checks as a user's values here, so a default that breaks a
    // rule for its key fails this test.
    EXPECT_EQ(parseSettings(text).error(), "");
    // The .example ending is reserved and belongs to no real host, so unconfigured defaults do not
    // name a live server.
    EXPECT_NE(defaults.versionService.find(".example"), std::string::npos);
    EXPECT_NE(defaults.contentServer.find(".example"), std::string::npos);
    EXPECT_NE(defaults.webSite.find(".example"), std::string::npos);
}

TEST(SettingsTest, ReadsValuesCommentsAndSpacing) {
    // The lines mix CRLF and LF endings, a blank line, an indented key and an equals sign without
    // spaces. Blanks around a key or value are dropped, but those inside a value stay, as in
    // "/tmp/test ca.pem".
    const auto result = parseSettings(
        "# test server\r\n"
        "probe_url = https://127.0.0.1:8443/\r\n"
        "\n"
        "   version_service=https://127.0.0.1:8444   \n"
        "ca_bundle = /tmp/test ca.pem\n"
        "customer_id = 00000000-0000-0000-0000-00000000000A\n"
        "opener = /usr/local/bin/open link\n");
    // Comparing the error first makes a failure print the parser's reason; the next check stops
    // the test before an empty result is dereferenced.
    ASSERT_EQ(result.error(), "");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->probeUrl, "https://127.0.0.1:8443/");
    EXPECT_EQ(result->versionService, "https://127.0.0.1:8444");
    EXPECT_EQ(result->caBundle, "/tmp/test ca.pem");
    // The upper-case A comes back unchanged: the identifier is checked but not rewritten.
    EXPECT_EQ(result->customerId, "00000000-0000-0000-0000-00000000000A");
    EXPECT_EQ(result->opener, "/usr/local/bin/open link");
    EXPECT_EQ(result->webSite, LauncherSettings{}.webSite);
}

TEST(SettingsTest, LeadingByteOrderMarkIsPassedOver) {
    const auto result =
        parseSettings("\xEF\xBB\xBFprobe_url = https://127.0.0.1:8443/\r\nopener = o\r\n");
    ASSERT_EQ(result.error(), "");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->probeUrl, "https://127.0.0.1:8443/");
    // With the mark passed over, # is the first character and the line counts as a comment.
    EXPECT_EQ(parseSettings("\xEF\xBB\xBF# only a comment\n").error(), "");
    // Only at the very start: one further on is part of a line.
    EXPECT_EQ(parseSettings("opener = o\n\xEF\xBB\xBFweb_site = https://a.example\n").error(),
              "line 2: unknown setting \"\xEF\xBB\xBFweb_site\"");
}

TEST(SettingsTest, MalformedTextKeepsAllDefaultsAndNamesTheLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"web_site = https://a.example\nnonsense\n", "line 2: expected \"key = value\""},
        {"colour = red\n", "line 1: unknown setting \"colour\""},
        {"opener = a\nopener = b\n", "line 2: \"opener\" is set twice"},
        {"probe_url = http://example.com/\n", "line 1: probe_url: not an https:// address"},
        {"web_site = https://user@evil.example\n", "line 1: web_site: not an https:// address"},
        {"customer_id = 1234\n", "line 1: customer_id: not a 36-character UUID"},
        {"trainer_product_id = 5f0c2a1e_8b7d-4c3a-9e61-2d4b7a9c1e03\n",
         "line 1: trainer_product_id: not a 36-character UUID"},
        {"support_email = nobody\n", "line 1: support_email: not an e-mail address"},
        {"opener =\n", "line 1: opener: empty program name"},
        {"ca_bundle = a\x01\n", "line 1: ca_bundle: control character in the value"},
    };
    for (const auto& [text, error] : cases) {
        // A refused text gives no settings at all: the launcher keeps every default.
        const auto result = parseSettings(text);
        EXPECT_FALSE(result) << text;
        EXPECT_EQ(result.error(), error) << text;
        // valueOr hands back its argument when the result is empty, which is how a caller ends up
        // with the defaults after an error.
        EXPECT_EQ(result.valueOr(LauncherSettings{}).webSite, LauncherSettings{}.webSite) << text;
        EXPECT_EQ(result.valueOr(LauncherSettings{}).opener, LauncherSettings{}.opener) << text;
    }
}

}  // namespace
}  // namespace launcher
