#pragma once

namespace ephemeris {

// Greenwich mean sidereal time at a UT moment (IAU 1982), in degrees from 0 up to 360: with a
// site's east longitude less a place's right ascension of date, the place's hour angle.
double greenwichMeanSiderealDegrees(double utJulianDay);

}  // namespace ephemeris
