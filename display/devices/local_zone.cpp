/*
 * Negates the zone's seconds east of UTC, in minutes: 19800 gives -330.
 */
#include "display/devices/local_zone.h"

#include <cmath>
#include <ctime>

int localUtOffsetMinutes() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return -int(std::lround(local.tm_gmtoff / 60.0));
}
