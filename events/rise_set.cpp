#include "events/rise_set.h"

#include <cmath>

#include "ephemeris/jupiter_sky.h"
#include "ephemeris/sidereal_time.h"
#include "events/roots.h"

namespace events {
namespace {

constexpr double gridDays = 20.0 / 1440, secondDays = 1.0 / 86400;

// The body's hour angle at the site, from -180 to 180 degrees: 0 on the meridian.
double hourAngleDegrees(const PlaceAt& place, const Site& site, double ut) {
    const double angle = ephemeris::greenwichMeanSiderealDegrees(ut) + site.longitudeDegrees -
                         place(ut).rightAscensionDegrees;
    return std::remainder(angle, 360.0);
}

}  // namespace

ephemeris::SkyPlace jupiterPlaceAt(double utJulianDay) {
    return ephemeris::jupiterSkyAt(utJulianDay).place;
}

std::vector<Crossing> altitudeCrossings(const PlaceAt& place, const Site& site, double altitude,
                                        double fromUt, double toUt) {
    const auto above = [&](double ut) { return altitudeDegrees(place(ut), ut, site) - altitude; };
    std::vector<Crossing> found;
    scanGrid(above, fromUt, toUt, gridDays, [&](const Sample<>& a, const Sample<>& b) {
        if ((a.value > 0) == (b.value > 0)) return;
        const double ut = signChange(above, a, b, secondDays);
        if (ut >= fromUt && ut < toUt) found.push_back({ut, b.value > 0});
    });
    return found;
}

std::vector<double> meridianTransits(const PlaceAt& place, const Site& site, double fromUt,
                                     double toUt) {
    const auto angle = [&](double ut) { return hourAngleDegrees(place, site, ut); };
    std::vector<double> found;
    scanGrid(angle, fromUt, toUt, gridDays, [&](const Sample<>& a, const Sample<>& b) {
        // From east of the meridian to west of it; the other change of sign, at 180 degrees,
        // is the crossing below the pole, where the angle jumps.
        if (!(a.value <= 0 && b.value > 0 && b.value - a.value < 90)) return;
        const double ut = signChange(angle, a, b, secondDays);
        if (ut >= fromUt && ut < toUt) found.push_back(ut);
    });
    return found;
}

}  // namespace events
