#include "app/pinned_chart_moons.h"

#include <cmath>

#include "core/pinned_moons.h"
#include "ephemeris/jupiter_sky.h"

namespace {

MoonSpots pinnedMoonSpots(double utJulianDay) {
    const auto places = pinnedMoonsAt(utJulianDay);
    MoonSpots spots;
    for (int m = 0; m < 4; ++m) {
        const MoonKm& place = places[m + 1];
        spots[m] = {
            place.eastKm / ephemeris::jupiterEquatorialRadiusKm,
            place.depthKm > 0 && std::fabs(place.eastKm) < ephemeris::jupiterEquatorialRadiusKm};
    }
    return spots;
}

}  // namespace

ChartMoons pinnedChartMoons() {
    return {pinnedMoonSpots,
            "Drawn from the program's own model, as its seven-day forecast draws the moons "
            "(positions to a few tenths of a radius)."};
}
