#include "events/red_spot.h"

#include <algorithm>
#include <cmath>

#include "ephemeris/angles.h"
#include "ephemeris/central_meridian.h"
#include "events/roots.h"

namespace events {
namespace {

// a - b within -180..180 degrees.
double apart(double a, double b) {
    return std::remainder(a - b, 360.0);
}

// The central meridian turns 36 degrees an hour: on this grid it never passes the spot twice
// in a step, and the jump of apart() from +180 to -180 is never taken for a crossing.
constexpr double gridDays = 1.0 / 24;
constexpr double toleranceDays = 0.1 / 86400;

}  // namespace

double redSpotLongitudeAt(const RedSpotLongitude& spot, double ut) {
    const auto& m = spot.measured;
    const auto after = std::upper_bound(m.begin(), m.end(), ut,
                                        [](double t, const auto& point) { return t < point.ut; });
    double degrees;
    // A lone measurement's drift runs both ways from its date, as the spot drifts all along.
    if (after == m.end() || m.size() == 1)
        degrees = m.back().degrees + spot.driftDegreesPerDay * (ut - m.back().ut);
    else if (after == m.begin())
        degrees = m.front().degrees;
    else {
        // The shorter way round between two measurements, as the spot drifts a few degrees.
        const auto before = after - 1;
        const double share = (ut - before->ut) / (after->ut - before->ut);
        degrees = before->degrees + share * apart(after->degrees, before->degrees);
    }
    return ephemeris::degreesIn360(degrees);
}

std::vector<double> findRedSpotTransits(const RedSpotLongitude& spot, double fromUt, double toUt) {
    // The central meridian's longitude less the spot's rises through zero at each transit.
    const auto past = [&](double ut) {
        return apart(ephemeris::centralMeridianAt(ut).systemII, redSpotLongitudeAt(spot, ut));
    };
    std::vector<double> transits;
    scanGrid(past, fromUt, toUt, gridDays, [&](const Sample<>& before, const Sample<>& after) {
        if (!(before.value < 0 && after.value >= 0 && after.value < 90)) return;
        const double ut = signChange(past, before, after, toleranceDays);
        if (ut >= fromUt && ut < toUt) transits.push_back(ut);
    });
    return transits;
}

}  // namespace events
