#include <windows.h>

#include <cstdint>

#include "system/local_time.h"

namespace rangedrill {
namespace {

// Seconds from 1601-01-01 (the system's epoch) to 1970-01-01.
constexpr std::int64_t epochOffset = 11644473600LL;

bool toSystemTime(std::time_t time, SYSTEMTIME& out) {
    const auto seconds = static_cast<std::int64_t>(time);
    if (seconds < -epochOffset || seconds > 0x7FFFFFFFFFFFLL) return false;
    ULARGE_INTEGER ticks;
    ticks.QuadPart = static_cast<std::uint64_t>(seconds + epochOffset) * 10000000ULL;
    FILETIME file{ticks.LowPart, ticks.HighPart};
    return FileTimeToSystemTime(&file, &out) != 0;
}

bool isLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

std::tm brokenDown(const SYSTEMTIME& t, int isDst) {
    static constexpr int daysBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    std::tm out{};
    out.tm_year = t.wYear - 1900;
    out.tm_mon = t.wMonth - 1;
    out.tm_mday = t.wDay;
    out.tm_hour = t.wHour;
    out.tm_min = t.wMinute;
    out.tm_sec = t.wSecond;
    out.tm_wday = t.wDayOfWeek;
    out.tm_yday = daysBefore[out.tm_mon] + t.wDay - 1 + (t.wMonth > 2 && isLeap(t.wYear) ? 1 : 0);
    out.tm_isdst = isDst;
    return out;
}

std::int64_t minutesOf(const SYSTEMTIME& t) {
    FILETIME file;
    SystemTimeToFileTime(&t, &file);
    ULARGE_INTEGER ticks{{file.dwLowDateTime, file.dwHighDateTime}};
    return static_cast<std::int64_t>(ticks.QuadPart / 600000000ULL);
}

}  // namespace

// The system's time zone with its daylight-saving rules for the year of `time`. Not the C
// run-time's localtime_s: where the environment has a TZ variable it follows that instead, read
// in its own notation, so a zone name such as "Europe/Berlin" (which Wine passes on from Linux)
// gave UTC.
bool localTime(std::time_t time, std::tm& out) {
    SYSTEMTIME utc, local;
    TIME_ZONE_INFORMATION zone{};
    // A null zone is the system's current one, with its daylight-saving dates for that year.
    if (!toSystemTime(time, utc) || GetTimeZoneInformation(&zone) == TIME_ZONE_ID_INVALID ||
        !SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local)) {
        return false;
    }
    const std::int64_t offset = minutesOf(local) - minutesOf(utc);
    const bool dst = zone.DaylightBias != 0 && offset == -(zone.Bias + zone.DaylightBias);
    out = brokenDown(local, dst ? 1 : 0);
    return true;
}

bool utcTime(std::time_t time, std::tm& out) {
    SYSTEMTIME utc;
    if (!toSystemTime(time, utc)) return false;
    out = brokenDown(utc, 0);
    return true;
}

}  // namespace rangedrill
