/*
 * Converts through calls that take the output first and return 0 on success.
 */
#include "system/local_time.h"

namespace rangedrill {

bool localTime(std::time_t time, std::tm& out) {
    return localtime_s(&out, &time) == 0;
}

bool utcTime(std::time_t time, std::tm& out) {
    return gmtime_s(&out, &time) == 0;
}

}  // namespace rangedrill
