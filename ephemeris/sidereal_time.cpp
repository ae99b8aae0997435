#include "ephemeris/sidereal_time.h"

#include "ephemeris/angles.h"
#include "ephemeris/time_scales.h"

namespace ephemeris {

double greenwichMeanSiderealDegrees(double utJulianDay) {
    const double d = utJulianDay - j2000JulianDay, t = d / 36525;
    const double degrees =
        280.46061837 + 360.98564736629 * d + (0.000387933 - t / 38710000) * t * t;
    return degreesIn360(degrees);
}

}  // namespace ephemeris
