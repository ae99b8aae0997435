#include "chart/precise_spots.h"

#include "ephemeris/jupiter_sky.h"

namespace {

using ephemeris::jupiterEquatorialRadiusKm, ephemeris::jupiterPolarRadiusKm;

// Whether a viewer sees the moon's centre through Jupiter's figure: for the Sun, in the shadow.
bool behindJupiter(const ephemeris::Offset& offset) {
    const double x = offset.alongKm / jupiterEquatorialRadiusKm;
    const double y = offset.acrossKm / jupiterPolarRadiusKm;
    return offset.depthKm > 0 && x * x + y * y < 1;
}

}  // namespace

MoonSpots preciseMoonSpots(double utJulianDay) {
    const ephemeris::JupiterSky sky = ephemeris::jupiterSkyAt(utJulianDay);
    MoonSpots spots;
    for (int m = 0; m < 4; ++m)
        spots[m] = {sky.fromEarth[m].alongKm / jupiterEquatorialRadiusKm,
                    behindJupiter(sky.fromEarth[m]) || behindJupiter(sky.fromSun[m])};
    return spots;
}
