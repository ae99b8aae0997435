#include "ephemeris/sky_place.h"

#include <cmath>
#include <numbers>

#include "ephemeris/planets.h"
#include "ephemeris/time_scales.h"

namespace ephemeris {
namespace {

constexpr double degreesPerRadian = 180 / std::numbers::pi;

// The turn R3(-z) R2(theta) R3(-zeta) from J2000 to the mean equator of date, by Lieske's
// angles.
Vector precessed(Vector v, double ttJulianDay) {
    const double t = (ttJulianDay - j2000JulianDay) / 36525;
    const double arcsecond = 1 / (3600 * degreesPerRadian);
    const double zeta = ((0.017998 * t + 0.30188) * t + 2306.2181) * t * arcsecond;
    const double z = ((0.018203 * t + 1.09468) * t + 2306.2181) * t * arcsecond;
    const double theta = ((-0.041833 * t - 0.42665) * t + 2004.3109) * t * arcsecond;
    const double cz = std::cos(zeta), sz = std::sin(zeta), cZ = std::cos(z), sZ = std::sin(z),
                 ct = std::cos(theta), st = std::sin(theta);
    return {(cz * ct * cZ - sz * sZ) * v.x - (sz * ct * cZ + cz * sZ) * v.y - st * cZ * v.z,
            (cz * ct * sZ + sz * cZ) * v.x + (cz * cZ - sz * ct * sZ) * v.y - st * sZ * v.z,
            cz * st * v.x - sz * st * v.y + ct * v.z};
}

}  // namespace

SkyPlace placeOfDate(Vector fromEarthJ2000, double ttJulianDay) {
    const Vector v = precessed(fromEarthJ2000, ttJulianDay);
    double ra = std::atan2(v.y, v.x) * degreesPerRadian;
    if (ra < 0) ra += 360;
    return {ra, std::asin(v.z / length(v)) * degreesPerRadian};
}

SkyPlace sunPlaceAt(double utJulianDay) {
    // The Sun barely moves from where it was when its light left, some eight minutes ago.
    const double tt = ttJulianDay(utJulianDay);
    return placeOfDate(-1 * earthFromSun((tt - j2000JulianDay) / daysPerMillennium), tt);
}

}  // namespace ephemeris
