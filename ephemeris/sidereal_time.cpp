/*
 * Evaluates a polynomial in days from J2000 and folds it into one turn.
 */
#include "ephemeris/sidereal_time.h"

#include <cmath>

#include "ephemeris/time_scales.h"

namespace ephemeris {

double greenwichMeanSiderealDegrees(double utJulianDay) {
    const double d = utJulianDay - j2000JulianDay, t = d / 36525;
    const double degrees =
        280.46061837 + 360.98564736629 * d + (0.000387933 - t / 38710000) * t * t;
    // fmod keeps the sign of its argument: -30 stays -30 here and becomes 330 below.
    const double reduced = std::fmod(degrees, 360);
    return reduced < 0 ? reduced + 360 : reduced;
}

}  // namespace ephemeris
