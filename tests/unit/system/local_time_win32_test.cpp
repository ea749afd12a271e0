// Local time on Windows comes from the system's time zone. The test runs in a fixed zone, Nepal's
// (UTC+5:45 all year), which the test command sets as the system's through TZ; the C run-time
// reads the same variable as a zone of its own notation, which it does not understand, so its
// localtime_s would give UTC.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "system/local_time.h"

namespace rangedrill {
namespace {

TEST(LocalTimeWindows, FollowsTheSystemsZone) {
    const char* zone = std::getenv("TZ");
    if (zone == nullptr || std::string(zone) != "Asia/Kathmandu") {
        GTEST_SKIP() << "run by CTest with TZ=Asia/Kathmandu";
    }
    std::tm local{};
    ASSERT_TRUE(localTime(1700000000, local));  // 2023-11-14 22:13:20 UTC
    EXPECT_EQ(local.tm_year, 123);
    EXPECT_EQ(local.tm_mon, 10);
    EXPECT_EQ(local.tm_mday, 15);
    EXPECT_EQ(local.tm_hour, 3);
    EXPECT_EQ(local.tm_min, 58);
    EXPECT_EQ(local.tm_sec, 20);
    EXPECT_EQ(local.tm_wday, 3);  // a Wednesday
    EXPECT_EQ(local.tm_yday, 318);
    EXPECT_EQ(local.tm_isdst, 0);

    std::tm utc{};
    ASSERT_TRUE(utcTime(1700000000, utc));
    EXPECT_EQ(utc.tm_mday, 14);
    EXPECT_EQ(utc.tm_hour, 22);

    // The first second of a year and the last of a leap year's day 366.
    ASSERT_TRUE(localTime(1704046500, local));  // 2024-01-01 00:00:00 local
    EXPECT_EQ(local.tm_yday, 0);
    EXPECT_EQ(local.tm_hour, 0);
    ASSERT_TRUE(localTime(1735668899, local));  // 2024-12-31 23:59:59 local
    EXPECT_EQ(local.tm_yday, 365);
    EXPECT_EQ(local.tm_mon, 11);
}

}  // namespace
}  // namespace rangedrill
