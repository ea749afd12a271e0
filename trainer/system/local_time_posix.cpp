/*
 * Converts through the reentrant calls, which fill the caller's tm and return null on failure.
 */
#include "system/local_time.h"

namespace rangedrill {

bool localTime(std::time_t time, std::tm& out) {
    return localtime_r(&time, &out) != nullptr;
}

bool utcTime(std::time_t time, std::tm& out) {
    return gmtime_r(&time, &out) != nullptr;
}

}  // namespace rangedrill
