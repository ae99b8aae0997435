#include "core/precise_chart_moons.h"

#include "ephemeris/jupiter_sky.h"

chart::MoonOffsets preciseMoonOffsets(double utJulianDay) {
    const ephemeris::JupiterSky sky = ephemeris::jupiterSkyAt(utJulianDay);
    chart::MoonOffsets offsets;
    for (int m = 0; m < 4; ++m)
        offsets[m] = sky.fromEarth[m].alongKm / ephemeris::jupiterEquatorialRadiusKm;
    return offsets;
}

chart::HiddenSpans preciseHiddenSpans(const std::vector<events::Event>& found, double, double) {
    chart::HiddenSpans spans;
    for (const events::Event& e : found)
        if (e.phenomenon == events::Phenomenon::occultation ||
            e.phenomenon == events::Phenomenon::eclipse)
            spans[e.moon].push_back({e.startUt, e.endUt});
    return spans;
}

chart::ChartMoons preciseChartMoons() {
    return {preciseMoonOffsets, preciseHiddenSpans,
            "Drawn from the precise ephemeris: the moons by the L1.2 theory, the Earth and "
            "Jupiter by VSOP87, with the light time."};
}
