#include "events/event_times.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ephemeris/time_scales.h"
#include "events/civil_time.h"

namespace events {
namespace {

// A moment's fields as the format writes them.
template <class... Fields>
std::string printed(const char* format, Fields... fields) {
    char text[40];
    std::snprintf(text, sizeof text, format, fields...);
    return text;
}

}  // namespace

long long nearestMinute(long long seconds) {
    const long long m = seconds + 30;
    return m - ((m % 60) + 60) % 60;
}

long long unixSecondsOf(double ut) {
    return std::llround((ut - ephemeris::unixEpochJulianDay) * 86400);
}

double utOfUnixSeconds(long long seconds) {
    return double(seconds) / 86400 + ephemeris::unixEpochJulianDay;
}

std::string isoUtOf(long long seconds) {
    const CivilTime t = civilTimeOf(seconds);
    return printed("%04d-%02d-%02dT%02d:%02d:%02dZ", t.year, t.month, t.day, t.hour, t.minute,
                   t.second);
}

std::string offsetOf(int offsetSeconds) {
    const int minutes = std::abs(offsetSeconds) / 60;
    char text[16];
    std::snprintf(text, sizeof text, "%c%02d:%02d", offsetSeconds < 0 ? '-' : '+', minutes / 60,
                  minutes % 60);
    return text;
}

std::string isoLocalOf(long long seconds, int offsetSeconds) {
    const CivilTime t = civilTimeOf(seconds + offsetSeconds);
    return printed("%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                   t.second) +
           offsetOf(offsetSeconds);
}

std::string dateOf(long long seconds, int offsetSeconds) {
    const CivilTime t = civilTimeOf(nearestMinute(seconds) + offsetSeconds);
    return printed("%s %04d-%02d-%02d", weekdayName(t.weekday), t.year, t.month, t.day);
}

std::string minuteOf(long long seconds, int offsetSeconds) {
    const CivilTime t = civilTimeOf(nearestMinute(seconds) + offsetSeconds);
    return printed("%02d:%02d", t.hour, t.minute);
}

std::string compactUtOf(long long seconds) {
    const CivilTime t = civilTimeOf(nearestMinute(seconds));
    return printed("%04d%02d%02dT%02d%02dZ", t.year, t.month, t.day, t.hour, t.minute);
}

int dayOfMonthOf(long long seconds, int offsetSeconds) {
    return civilTimeOf(nearestMinute(seconds) + offsetSeconds).day;
}

}  // namespace events
