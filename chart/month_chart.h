#pragma once

#include <string>
#include <vector>

#include "chart/chart_page.h"
#include "chart/day_bands.h"
#include "chart/moon_tracks.h"
#include "chart/paper.h"
#include "events/event.h"
#include "events/jupiter_track.h"
#include "events/red_spot.h"
#include "events/site_altitude.h"

namespace chart {

// What a month's chart is asked for.
struct ChartRequest {
    int year, month;
    DayZone zone;
    Paper paper;
    View view;
    // Where it is used from, named in the title: the view's instruments there, and with
    // visible only the edges seen from it in the table.
    std::optional<events::Site> site{};
    std::string siteName{};
    bool visible = false;
    std::optional<double> nowUt{};  // today is marked when the month holds it
    // The Red Spot's transits in the table, code GRS, when asked.
    std::optional<events::RedSpotLongitude> redSpot{};
};

// The model that draws a chart's curves over [from, to] (given the events search's track of
// Jupiter for the span, which the precise model takes the Earth's and Jupiter's places from),
// where it breaks them there (given the span's events as the search finds them, which the
// precise model breaks them at), and the line the page says it with.
struct ChartMoons {
    OffsetModel (*offsetsOver)(const events::JupiterTrack& track, double from, double to);
    HiddenSpans (*hiddenSpans)(const std::vector<events::Event>& found, double from, double to);
    std::string description;
};

// The month's page: its days, its layout, each moon's curve from the model, and the month's
// events as moonscope-events lists them for the same span and zone, searched once for both.
ChartPage monthChart(const ChartRequest& request, const ChartMoons& moons);

}  // namespace chart
