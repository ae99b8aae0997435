#pragma once

#include "ephemeris/jupiter_sky.h"

// Whether the ephemeris has moon m's centre behind Jupiter's oblate disc or in its shadow
// at the UT Julian day t: the plain geometry the chart's breaks are checked against.
inline bool hiddenByEphemeris(int m, double t) {
    const ephemeris::JupiterSky sky = ephemeris::jupiterSkyAt(t);
    const auto behind = [](const ephemeris::Offset& o) {
        const double x = o.alongKm / ephemeris::jupiterEquatorialRadiusKm;
        const double y = o.acrossKm / ephemeris::jupiterPolarRadiusKm;
        return o.depthKm > 0 && x * x + y * y < 1;
    };
    return behind(sky.fromEarth[m]) || behind(sky.fromSun[m]);
}
