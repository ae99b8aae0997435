/*
 * Fits the ephemeris and the events search to the two functions a ChartMoons holds, turning
 * kilometres into equatorial radii and events into spans listed by moon.
 */
#include "chart/precise_moons.h"

#include "ephemeris/jupiter_sky.h"
#include "events/event_search.h"

MoonOffsets preciseMoonOffsets(double utJulianDay) {
    const ephemeris::JupiterSky sky = ephemeris::jupiterSkyAt(utJulianDay);
    MoonOffsets offsets;
    for (int m = 0; m < 4; ++m)
        offsets[m] = sky.fromEarth[m].alongKm / ephemeris::jupiterEquatorialRadiusKm;
    return offsets;
}

HiddenSpans preciseHiddenSpans(double from, double to) {
    HiddenSpans spans;
    // Other phenomena leave the curve unbroken. An occultation and an eclipse may overlap;
    // seenSpans merges them.
    for (const events::Event& e : events::findEvents(from, to))
        if (e.phenomenon == events::Phenomenon::occultation ||
            e.phenomenon == events::Phenomenon::eclipse)
            spans[e.moon].push_back({e.startUt, e.endUt});
    return spans;
}
