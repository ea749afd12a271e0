// The version answer: parsing, the display name, the installed version and the comparison.

#include <gtest/gtest.h>

#include <string>

#include "release.h"
#include "update_check.h"

namespace launcher {
namespace {

// Tables of inputs pin down how an answer from the version service becomes a decision about
// updating. A JSON body is parsed into a release, its name is shortened for display, and its
// version is compared with the installed one picked by product identifier. The comparison and the
// name rule are also tested alone, so a failure there can be told from one in the parsing. The
// JSON tests build most of their bodies from the same small helpers and change one detail at a
// time.
TEST(VersionCompareTest, ComparesNumericPartsAsNumbers) {
    struct Case {
        const char* installed;
        const char* latest;
        bool older;
    };
    // Swapped pairs show that the order is strict: 3.1.1 is older than 3.1.2 but not the reverse,
    // and equal versions are not older. "01.2" and "1.2" give false both ways, which makes them
    // equal.
    const Case cases[] = {
        {"3.1.1", "3.1.1", false},
        {"3.1.1", "3.1.2", true},
        {"3.1.2", "3.1.1", false},
        {"3.1", "3.1.0", true},  // equal common parts: the shorter is older
        {"3.1.0", "3.1", false},
        {"1.10", "1.9", false},  // as text 1.10 would sort before 1.9
        {"1.9", "1.10", true},
        {"2", "10", true},
        {"01.2", "1.2", false},  // leading zeros do not change a number
        {"1.2", "01.2", false},
        {"", "3.1", true},  // nothing installed: anything is newer
        {"", "", false},
        {"3.1", "", false},
        {"99999999999999999999.1", "100000000000000000000.0", true},  // longer than 64 bits
        {"3.1.beta", "3.1.rc", true},                                 // text parts as text
        {"3.1.rc", "3.1.beta", false},
        {"3.x", "3.1", false},
        {"3.1", "3.1a", true},
    };
    for (const Case& c : cases) {
        // The rows share this one check, so the message must name the pair that failed.
        EXPECT_EQ(isOlderVersion(c.installed, c.latest), c.older)
            << "'" << c.installed << "' against '" << c.latest << "'";
    }
}

// The prefix counts only at the very start, in this exact case and with its space. "Brasswick"
// alone therefore stays whole, while "Brasswick " leaves an empty name.
TEST(DisplayNameTest, DropsTheMakerPrefixOnly) {
    EXPECT_EQ(displayNameOf("Brasswick Rangedrill"), "Rangedrill");
    EXPECT_EQ(displayNameOf("Rangedrill"), "Rangedrill");
    EXPECT_EQ(displayNameOf("Brasswick"), "Brasswick");
    EXPECT_EQ(displayNameOf("brasswick Rangedock"), "brasswick Rangedock");
    EXPECT_EQ(displayNameOf("Brasswick "), "");
    EXPECT_EQ(displayNameOf("The Brasswick Tool"), "The Brasswick Tool");
}

// The members go in verbatim, without outer braces and unescaped, which lets a test place wrong
// types or broken bytes inside an otherwise sound body.
std::string entry(const std::string& members) {
    return R"({"data":[{)" + members + R"(}]})";
}

// Adjacent literals join into one string holding all five members. It ends without a comma, so a
// test that appends another member must begin with one.
const std::string goodMembers =
    R"("date":"2025-03-01","version":"3.1.2","link":"2025/03/rangedrill-3.1.2.zip",)"
    R"("uuid":"5f0c2a1e-8b7d-4c3a-9e61-2d4b7a9c1e03","name":"Brasswick Rangedrill")";

TEST(ReleaseAnswerTest, DisplayNameMadeFitForDisplayBeforeThePrefixRule) {
    auto named = [](const std::string& name) {
        std::optional<ProductRelease> r = parseReleaseAnswer(
            entry(R"("date":"d","version":"1","link":"l","uuid":"u","name":)" + name));
        return r ? r->displayName : std::string("(refused)");
    };
    // A right-to-left override before the prefix neither hides it nor reverses the name.
    EXPECT_EQ(named(R"("\u202eBrasswick Rangedrill")"), "Rangedrill");
    // The letters keep their stored order; only the override and the pop that ends it are dropped.
    EXPECT_EQ(named(R"("Brasswick \u202ellirdegnaR\u202c")"), "llirdegnaR");
    // Controls stay visible, as marks.
    EXPECT_EQ(named(R"("Brasswick Range\r\u0007drill")"),
              "Range\xE2\x90\x8D\xE2\x90\x87"
              "drill");
}

TEST(ReleaseAnswerTest, ReadsTheFirstEntry) {
    // The unknown member "extra" must not cause a refusal, and version "9" in the second entry
    // must not replace the first.
    std::string body = R"({"status":"ok","data":[{)" + goodMembers +
                       R"(,"extra":[1,2]},{"date":"x","version":"9","link":"l","uuid":"u",)"
                       R"("name":"other"}]})";
    std::optional<ProductRelease> release = parseReleaseAnswer(body);
    ASSERT_TRUE(release);
    EXPECT_EQ(release->date, "2025-03-01");
    EXPECT_EQ(release->latestVersion, "3.1.2");
    EXPECT_EQ(release->link, "2025/03/rangedrill-3.1.2.zip");
    EXPECT_EQ(release->productId, "5f0c2a1e-8b7d-4c3a-9e61-2d4b7a9c1e03");
    EXPECT_EQ(release->name, "Brasswick Rangedrill");
    EXPECT_EQ(release->displayName, "Rangedrill");
}

TEST(ReleaseAnswerTest, RefusesEveryOtherShape) {
    // Nesting this deep must end in a refusal; a parser that recursed without a limit could
    // exhaust the stack.
    std::string deep(100000, '[');
    std::string big = entry(goodMembers);
    // The insertion point lies just before the last brace, so "pad" becomes a member of the root
    // object. The body stays valid JSON and its size, over 2 MB, is the reason for refusal.
    big.insert(big.size() - 1, R"(,"pad":")" + std::string(2 << 20, 'x') + "\"");
    // The 40 characters of the "cut short" row end right after "version": and so leave a member
    // without a value.
    const std::pair<const char*, std::string> bodies[] = {
        {"empty body", ""},
        {"not JSON", "<html>502 Bad Gateway</html>"},
        {"cut short", entry(goodMembers).substr(0, 40)},
        {"array root", "[" + entry(goodMembers) + "]"},
        {"no data", R"({"items":[]})"},
        {"empty data", R"({"data":[]})"},
        {"data not an array", R"({"data":{"0":{}}})"},
        {"entry not an object", R"({"data":["3.1.2"]})"},
        {"version a number",
         entry(R"("date":"d","version":3.12,"link":"l","uuid":"u","name":"n")")},
        {"name null", entry(R"("date":"d","version":"3","link":"l","uuid":"u","name":null)")},
        {"link an object", entry(R"("date":"d","version":"3","link":{},"uuid":"u","name":"n")")},
        {"date missing", entry(R"("version":"3","link":"l","uuid":"u","name":"n")")},
        {"uuid missing", entry(R"("date":"d","version":"3","link":"l","name":"n")")},
        {"nested garbage", R"({"data":[)" + deep + "]}"},
        {"invalid UTF-8", entry(R"("date":"d","version":"3","link":"l","uuid":"u","name":")" +
                                std::string("\xC3\x28\xFF") + "\"")},
        {"over 1 MB", big},
        {"trailing garbage", entry(goodMembers) + "}}"},
    };
    for (const auto& [what, body] : bodies) {
        EXPECT_FALSE(parseReleaseAnswer(body)) << what;
    }
}

TEST(UpdateDecisionTest, InstalledVersionChosenByProductIdentifier) {
    // Values are given by position: three identifiers, then their versions in the same order, so
    // "calculator-id" goes with "2.0".
    InstalledProducts installed{"trainer-id", "calculator-id", "launcher-id",
                                "3.1.1",      "2.0",           "1.4"};
    struct Case {
        const char* uuid;
        const char* latest;
        const char* installedVersion;
        CheckOutcome outcome;
    };
    // The launcher row needs the numeric comparison, since 1.10 is newer than 1.4 only when 10 is
    // compared with 4.
    const Case cases[] = {
        {"trainer-id", "3.1.1", "3.1.1", CheckOutcome::UpToDate},
        {"trainer-id", "3.1.2", "3.1.1", CheckOutcome::UpdateAvailable},
        {"calculator-id", "2.0", "2.0", CheckOutcome::UpToDate},
        {"launcher-id", "1.10", "1.4", CheckOutcome::UpdateAvailable},
        {"someone-else", "0.1", "", CheckOutcome::UpdateAvailable},  // unknown: nothing installed
    };
    for (const Case& c : cases) {
        std::string body =
            entry(std::string(R"("date":"2025-03-01","version":")") + c.latest +
                  R"(","link":"f.zip","uuid":")" + c.uuid + R"(","name":"Brasswick Rangedrill")");
        // A fresh release for each row keeps the results of the row before from satisfying the
        // checks.
        ProductRelease release;
        EXPECT_EQ(evaluateAnswer(body, installed, release), c.outcome) << c.uuid << " " << c.latest;
        EXPECT_EQ(release.installedVersion, c.installedVersion) << c.uuid;
        EXPECT_EQ(release.updateAvailable, c.outcome == CheckOutcome::UpdateAvailable);
    }
    ProductRelease untouched;
    // Without a "data" member there is nothing to compare, and the outcome must differ from
    // UpToDate.
    EXPECT_EQ(evaluateAnswer("{}", installed, untouched), CheckOutcome::Unusable);
}

}  // namespace
}  // namespace launcher
