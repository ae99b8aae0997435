#pragma once

#include "ephemeris/sky_place.h"

namespace events {

// A place on the Earth: decimal degrees, north and east positive.
struct Site {
    double latitudeDegrees, longitudeDegrees;
};

// A place of date's hour angle at a site at a UT moment, from -180 to 180 degrees: 0 on the
// meridian, positive west of it.
double hourAngleDegrees(const ephemeris::SkyPlace& place, double utJulianDay, const Site& site);

// How high a place of date stands above a site's horizon at a UT moment, in degrees: the
// geometric altitude, without refraction (which lifts a body at the horizon by about half a
// degree) and without parallax.
double altitudeDegrees(const ephemeris::SkyPlace& place, double utJulianDay, const Site& site);

}  // namespace events
