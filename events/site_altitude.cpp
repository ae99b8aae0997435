#include "events/site_altitude.h"

#include <cmath>
#include <numbers>

#include "ephemeris/sidereal_time.h"

namespace events {

double hourAngleDegrees(const ephemeris::SkyPlace& place, double utJulianDay, const Site& site) {
    const double angle = ephemeris::greenwichMeanSiderealDegrees(utJulianDay) +
                         site.longitudeDegrees - place.rightAscensionDegrees;
    return std::remainder(angle, 360.0);
}

double altitudeDegrees(const ephemeris::SkyPlace& place, double utJulianDay, const Site& site) {
    constexpr double radians = std::numbers::pi / 180;
    const double hourAngle = hourAngleDegrees(place, utJulianDay, site) * radians;
    const double lat = site.latitudeDegrees * radians, dec = place.declinationDegrees * radians;
    return std::asin(std::sin(lat) * std::sin(dec) +
                     std::cos(lat) * std::cos(dec) * std::cos(hourAngle)) /
           radians;
}

}  // namespace events
