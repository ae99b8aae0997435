#pragma once

namespace ephemeris {

inline constexpr double j2000JulianDay = 2451545.0;      // 2000-01-01 12:00 TT
inline constexpr double unixEpochJulianDay = 2440587.5;  // 1970-01-01 00:00 UT, the clock's zero
inline constexpr double l12EpochJulianDay = 2433282.5;   // 1950-01-01 00:00 TT, the moons' epoch
inline constexpr double daysPerMillennium = 365250.0;
inline constexpr double lightKmPerDay = 299792.458 * 86400;  // the speed of light

// TT - UT in seconds at a UT moment. Over the IERS record (1972-01 to 2022-11) its monthly
// figures interpolated; after it, from the record's last figure and the slope of its last 24
// months, a cubic joining the polynomials of Espenak and Meeus in value and slope in 2050;
// before 1972 and after 2050 those polynomials.
double deltaTSeconds(double utJulianDay);

inline double ttJulianDay(double utJulianDay) {
    return utJulianDay + deltaTSeconds(utJulianDay) / 86400;
}

}  // namespace ephemeris
