#include "events/event_times.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "ephemeris/time_scales.h"

namespace events {
namespace {

std::tm fieldsOf(long long seconds) {
    const std::time_t t = std::time_t(seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    return tm;
}

std::string formatted(long long seconds, const char* format) {
    const std::tm tm = fieldsOf(seconds);
    char text[64];
    std::strftime(text, sizeof text, format, &tm);
    return text;
}

long long nearestMinute(long long seconds) {
    const long long m = seconds + 30;
    return m - ((m % 60) + 60) % 60;
}

}  // namespace

long long unixSecondsOf(double ut) {
    return std::llround((ut - ephemeris::unixEpochJulianDay) * 86400);
}

std::string isoUtOf(long long seconds) {
    return formatted(seconds, "%Y-%m-%dT%H:%M:%SZ");
}

std::string offsetOf(int offsetSeconds) {
    const int minutes = std::abs(offsetSeconds) / 60;
    char text[16];
    std::snprintf(text, sizeof text, "%c%02d:%02d", offsetSeconds < 0 ? '-' : '+', minutes / 60,
                  minutes % 60);
    return text;
}

std::string isoLocalOf(long long seconds, int offsetSeconds) {
    return formatted(seconds + offsetSeconds, "%Y-%m-%dT%H:%M:%S") + offsetOf(offsetSeconds);
}

std::string dateOf(long long seconds, int offsetSeconds) {
    return formatted(nearestMinute(seconds) + offsetSeconds, "%A %Y-%m-%d");
}

std::string minuteOf(long long seconds, int offsetSeconds) {
    return formatted(nearestMinute(seconds) + offsetSeconds, "%H:%M");
}

std::string compactUtOf(long long seconds) {
    return formatted(nearestMinute(seconds), "%Y%m%dT%H%MZ");
}

int dayOfMonthOf(long long seconds, int offsetSeconds) {
    return fieldsOf(nearestMinute(seconds) + offsetSeconds).tm_mday;
}

}  // namespace events
