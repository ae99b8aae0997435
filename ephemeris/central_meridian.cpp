#include "ephemeris/central_meridian.h"

#include <cmath>
#include <numbers>

#include "ephemeris/angles.h"
#include "ephemeris/jupiter_sky.h"
#include "ephemeris/time_scales.h"
#include "ephemeris/vector.h"

namespace ephemeris {
namespace {

constexpr double radiansPerDegree = std::numbers::pi / 180;

// Jupiter's north pole in J2000 equatorial coordinates, by the IAU's report on cartographic
// coordinates and rotational elements (Archinal et al. 2018), without its periodic terms of
// under a ten-thousandth of a degree; T in Julian centuries from J2000.
Vector poleAt(double centuries) {
    const double ra = (268.056595 - 0.006499 * centuries) * radiansPerDegree,
                 dec = (64.495303 + 0.002413 * centuries) * radiansPerDegree;
    return {std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec)};
}

}  // namespace

CentralMeridian centralMeridianAt(double utJulianDay) {
    const JupiterSky sky = jupiterSkyAt(utJulianDay);
    // The prime meridians stood at W east of the node of Jupiter's equator on the Earth's
    // (Systems I and II as the IAU's reports of the 1980s define them) when the light seen now
    // left.
    const double days = ttJulianDay(utJulianDay) - sky.lightTimeDays - j2000JulianDay;
    const Vector pole = poleAt(days / 36525), node = unit(cross({0, 0, 1}, pole)),
                 ninety = cross(pole, node), toEarth = -1 * sky.earthToJupiterAu;
    // The Earth's direction, east of the node along Jupiter's equator; west longitudes fall
    // as it goes east.
    const double earthEast =
        std::atan2(dot(toEarth, ninety), dot(toEarth, node)) / radiansPerDegree;
    return {degreesIn360(67.1 + systemIDegreesPerDay * days - earthEast),
            degreesIn360(43.3 + systemIIDegreesPerDay * days - earthEast)};
}

}  // namespace ephemeris
