#include "chart/precise_moons.h"

#include "ephemeris/jupiter_sky.h"

MoonOffsets preciseMoonOffsets(double utJulianDay) {
    const ephemeris::JupiterSky sky = ephemeris::jupiterSkyAt(utJulianDay);
    MoonOffsets offsets;
    for (int m = 0; m < 4; ++m)
        offsets[m] = sky.fromEarth[m].alongKm / ephemeris::jupiterEquatorialRadiusKm;
    return offsets;
}

HiddenSpans preciseHiddenSpans(const std::vector<events::Event>& found, double, double) {
    HiddenSpans spans;
    for (const events::Event& e : found)
        if (e.phenomenon == events::Phenomenon::occultation ||
            e.phenomenon == events::Phenomenon::eclipse)
            spans[e.moon].push_back({e.startUt, e.endUt});
    return spans;
}
