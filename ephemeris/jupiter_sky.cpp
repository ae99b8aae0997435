#include "ephemeris/jupiter_sky.h"

#include <cmath>
#include <numbers>

#include "ephemeris/galilean_moons.h"
#include "ephemeris/interpolated_planets.h"
#include "ephemeris/planets.h"
#include "ephemeris/sky_place.h"
#include "ephemeris/time_scales.h"

namespace ephemeris {
namespace {

constexpr double lightAuPerDay = lightKmPerDay / kmPerAu;
constexpr double degreesPerRadian = 180 / std::numbers::pi;

}  // namespace

JupiterSky jupiterSkyAt(double utJulianDay) {
    const double tt = ttJulianDay(utJulianDay);
    const Planets planets = interpolatedPlanetsAt(tt);
    const Vector earth = planets.earth;
    // Jupiter is seen where it was when its light left; the Earth stays at the moment. Over
    // the light time Jupiter's path is straight to a kilometre.
    const Motion now = planets.jupiter;
    JupiterSky sky;
    sky.lightTimeDays = 0;
    Vector jupiter = now.position;
    for (int round = 0; round < 3; ++round) {
        jupiter = now.position - sky.lightTimeDays * now.velocity;
        sky.lightTimeDays = length(jupiter - earth) / lightAuPerDay;
    }
    sky.earthToJupiterAu = jupiter - earth;
    sky.earthDistanceAu = length(sky.earthToJupiterAu);

    const SkyAxes fromEarth = skyAxesOf(sky.earthToJupiterAu, jupiterPole()),
                  fromSun = skyAxesOf(jupiter, jupiterPole());
    sky.poleAngleDegrees = fromEarth.poleAngleDegrees;
    for (int m = 0; m < moonCount; ++m) {
        const Vector moon = moonAroundJupiter(m, tt - sky.lightTimeDays - l12EpochJulianDay);
        sky.fromEarth[m] = offsetOn(fromEarth, moon);
        sky.fromSun[m] = offsetOn(fromSun, moon);
    }

    const Vector toSun = -1 * jupiter, toEarth = -1 * sky.earthToJupiterAu;
    const double phase = std::acos(dot(unit(toSun), unit(toEarth)));
    sky.phaseAngleDegrees =
        (dot(cross(jupiter, earth), eclipticPole()) < 0 ? -phase : phase) * degreesPerRadian;
    sky.place = placeOfDate(sky.earthToJupiterAu, tt);
    return sky;
}

}  // namespace ephemeris
