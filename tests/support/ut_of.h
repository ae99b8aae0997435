#pragma once

#include <cstdio>
#include <ctime>
#include <string>

#include "ephemeris/time_scales.h"

// A UT Julian day from YYYY-MM-DD HH:MM:SS, the date and the time apart by a blank or a T
// (ISO 8601, as the references write it), the seconds perhaps with a fraction.
inline double utOf(const std::string& text) {
    std::tm tm{};
    double second = 0;
    std::sscanf(text.c_str(), "%d-%d-%d%*c%d:%d:%lf", &tm.tm_year, &tm.tm_mon, &tm.tm_mday,
                &tm.tm_hour, &tm.tm_min, &second);
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    return (double(timegm(&tm)) + second) / 86400 + ephemeris::unixEpochJulianDay;
}
