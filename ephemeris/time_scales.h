#pragma once

namespace ephemeris {

inline constexpr double j2000JulianDay = 2451545.0;     // 2000-01-01 12:00 TT
inline constexpr double l12EpochJulianDay = 2433282.5;  // 1950-01-01 00:00 TT, the moons' epoch
inline constexpr double daysPerMillennium = 365250.0;

// TT - UT in seconds at a UT moment, by the polynomials of Espenak and Meeus.
double deltaTSeconds(double utJulianDay);

inline double ttJulianDay(double utJulianDay) {
    return utJulianDay + deltaTSeconds(utJulianDay) / 86400;
}

}  // namespace ephemeris
