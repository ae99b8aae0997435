#include "events/rise_set.h"

#include <algorithm>

#include "ephemeris/jupiter_sky.h"
#include "events/roots.h"

namespace events {
namespace {

constexpr double gridDays = 20.0 / 1440, secondDays = 1.0 / 86400;

}  // namespace

ephemeris::SkyPlace jupiterSkyPlaceAt(double utJulianDay) {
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
    const auto angle = [&](double ut) { return hourAngleDegrees(place(ut), ut, site); };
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

std::optional<Span> inViewWithin(const Site& site, double jupiterAbove, double sunBelow,
                                 double fromUt, double toUt) {
    // The moments where either body passes its altitude cut the span into pieces each wholly
    // in view or not, told by its middle.
    std::vector<double> cuts = {fromUt, toUt};
    for (const Crossing& c : altitudeCrossings(jupiterSkyPlaceAt, site, jupiterAbove, fromUt, toUt))
        cuts.push_back(c.ut);
    for (const Crossing& c : altitudeCrossings(ephemeris::sunPlaceAt, site, sunBelow, fromUt, toUt))
        cuts.push_back(c.ut);
    std::sort(cuts.begin(), cuts.end());
    std::optional<Span> seen;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const double middle = (cuts[i] + cuts[i + 1]) / 2;
        if (altitudeDegrees(jupiterSkyPlaceAt(middle), middle, site) <= jupiterAbove ||
            altitudeDegrees(ephemeris::sunPlaceAt(middle), middle, site) >= sunBelow)
            continue;
        if (!seen) seen = Span{cuts[i], cuts[i + 1]};
        seen->toUt = cuts[i + 1];
    }
    return seen;
}

}  // namespace events
