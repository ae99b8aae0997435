#include "chart/month_chart.h"

#include "chart/precise_spots.h"

ChartMoons preciseChartMoons() {
    return {preciseMoonSpots,
            "Drawn from the precise ephemeris: the moons by the L1.2 theory, the Earth and "
            "Jupiter by VSOP87, with the light time."};
}

ChartPage monthChart(const ChartRequest& request, const ChartMoons& moons) {
    ChartPage page;
    page.bands = dayBandsOf(request.year, request.month, request.zone);
    page.view = request.view;
    page.layout = pageLayoutOf(request.paper, page.bands.days());
    page.tracks = moonTracks(moons.model, page.bands.starts.front(), page.bands.starts.back());
    page.modelLine = moons.description;
    return page;
}
