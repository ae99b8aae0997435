#pragma once

#include "ephemeris/vector.h"

namespace ephemeris {

// A direction from the Earth's centre on the mean equator and equinox of a date, as a site's
// altitude needs it with the mean sidereal time. Without nutation and aberration (under 40
// arcseconds).
struct SkyPlace {
    double rightAscensionDegrees;  // 0 up to 360
    double declinationDegrees;
};

// The place of a direction given in J2000 equatorial coordinates, precessed to a TT moment
// (IAU 1976).
SkyPlace placeOfDate(Vector fromEarthJ2000, double ttJulianDay);

// The Sun's place at a UT moment.
SkyPlace sunPlaceAt(double utJulianDay);

}  // namespace ephemeris
