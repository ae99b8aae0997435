#include "display/devices/local_clock.h"

#include <ctime>
#include <limits>

namespace {

// A reading beyond what the calendar can hold: past its last moment or before its first.
LocalTime beyondTheCalendar(bool future) {
    if (future) return {std::numeric_limits<int>::max(), 12, 31, 23, 59, 59, 999};
    return {std::numeric_limits<int>::min(), 1, 1, 0, 0, 0, 0};
}

}  // namespace

LocalTime readLocalClock() {
    // Seconds and nanoseconds as the system keeps them: one 64-bit count of nanoseconds, as
    // the standard clock holds the time, would wrap in the year 2262.
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // The program reads the clock four times a pass: within one second the date and time
    // are those of the reading before, and only the milliseconds move.
    thread_local std::time_t lastSecond = 0;
    thread_local std::tm local{};
    thread_local bool known = false;
    if (!known || now.tv_sec != lastSecond) {
        known = localtime_r(&now.tv_sec, &local) != nullptr;
        lastSecond = now.tv_sec;
        if (!known) return beyondTheCalendar(now.tv_sec > 0);
    }
    const long long year = local.tm_year + 1900LL;
    if (year > std::numeric_limits<int>::max()) return beyondTheCalendar(true);
    return {int(year), local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
            // A leap second reads as the last second of its minute.
            local.tm_sec > 59 ? 59 : local.tm_sec, int(now.tv_nsec / 1'000'000)};
}
