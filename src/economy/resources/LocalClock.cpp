/*
 * Computes the time left until the local date changes.
 */
#include "economy/resources/LocalClock.h"

#include <ctime>

namespace Game {

std::int32_t LocalClock::SecondsUntilNextMidnight() {
    using namespace std::chrono;
    // Read once, so both ends of the subtraction use the same instant.
    const TimePoint now = Now();
    const std::time_t nowSeconds = system_clock::to_time_t(time_point_cast<seconds>(now));
    std::tm local{};
    localtime_r(&nowSeconds, &local);
    // mktime normalises the date: 32 January becomes 1 February.
    local.tm_mday += 1;
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    // Let the library decide daylight saving for the new date.
    local.tm_isdst = -1;
    const TimePoint midnight = system_clock::from_time_t(std::mktime(&local));
    // At 23:59:59.5 the remaining half second truncates to 0.
    return static_cast<std::int32_t>(duration_cast<seconds>(midnight - now).count());
}

}  // namespace Game
