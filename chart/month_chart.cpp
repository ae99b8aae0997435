/*
 * Puts a month's page together from a request and a model of the moons. The days come first,
 * because the layout needs their number and the curves their first and last moments.
 */
#include "chart/month_chart.h"

#include "chart/precise_moons.h"

ChartMoons preciseChartMoons() {
    return {preciseMoonOffsets, preciseHiddenSpans,
            "Drawn from the precise ephemeris: the moons by the L1.2 theory, the Earth and "
            "Jupiter by VSOP87, with the light time."};
}

ChartPage monthChart(const ChartRequest& request, const ChartMoons& moons) {
    ChartPage page;
    page.bands = dayBandsOf(request.year, request.month, request.zone);
    page.view = request.view;
    page.layout = pageLayoutOf(request.paper, page.bands.days());
    const double from = page.bands.starts.front(), to = page.bands.starts.back();
    page.tracks = moonTracks(moons.offsets, moons.hiddenSpans(from, to), from, to);
    page.modelLine = moons.description;
    // The page's events are still empty here.
    return page;
}
