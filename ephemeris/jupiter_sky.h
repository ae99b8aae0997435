#pragma once

#include <array>

#include "ephemeris/sky_offset.h"
#include "ephemeris/sky_place.h"
#include "ephemeris/vector.h"

namespace ephemeris {

// Jupiter's figure: its disc and its shadow are ellipses of these half-axes.
inline constexpr double jupiterEquatorialRadiusKm = 71492, jupiterPolarRadiusKm = 66854;

// Jupiter and its moons at one UT moment as seen from the Earth, the light time applied.
struct JupiterSky {
    std::array<Offset, 4> fromEarth;  // apparent, Io .. Callisto
    std::array<Offset, 4> fromSun;    // the same moons from the Sun, for shadows and eclipses
    // The angle at Jupiter between the Sun and the Earth, + while the Earth's heliocentric
    // longitude runs ahead of Jupiter's (after opposition).
    double phaseAngleDegrees;
    SkyPlace place;  // Jupiter's, on the mean equator and equinox of date
    double earthDistanceAu;
    double poleAngleDegrees;  // Jupiter's north pole on the sky, from north through east
    double lightTimeDays;
    // J2000 equatorial: Jupiter when its light left from the Earth at the moment.
    Vector earthToJupiterAu;
};

JupiterSky jupiterSkyAt(double utJulianDay);

}  // namespace ephemeris
