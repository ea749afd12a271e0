#pragma once
// The broken-down local or UTC time of a wall-clock time, thread-safely (localtime_r and
// gmtime_r on Linux, localtime_s and gmtime_s on Windows).

#include <ctime>

namespace rangedrill {

// False when the time cannot be represented.
bool localTime(std::time_t time, std::tm& out);
bool utcTime(std::time_t time, std::tm& out);

}  // namespace rangedrill
