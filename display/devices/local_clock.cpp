#include "display/devices/local_clock.h"

#include <chrono>
#include <ctime>

LocalTime readLocalClock() {
    using namespace std::chrono;
    const system_clock::time_point at = system_clock::now();
    const auto wholeSeconds = floor<seconds>(at);
    const std::time_t t = system_clock::to_time_t(wholeSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
            // A leap second reads as the last second of its minute.
            local.tm_sec > 59 ? 59 : local.tm_sec,
            int(duration_cast<milliseconds>(at - wholeSeconds).count())};
}
