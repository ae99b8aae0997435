#pragma once

#include <string>

#include "chart/chart_page.h"
#include "chart/day_bands.h"
#include "chart/moon_tracks.h"
#include "chart/paper.h"

// What a month's chart is asked for.
struct ChartRequest {
    int year, month;
    DayZone zone;
    Paper paper;
    View view;
};

// The model that draws a chart's curves, where it breaks them, and the line the page says
// it with.
struct ChartMoons {
    OffsetModel offsets;
    HiddenSpans (*hiddenSpans)(double from, double to);
    std::string description;
};

// The precise ephemeris, the default.
ChartMoons preciseChartMoons();

// The month's page: its days, its layout and each moon's curve from the model.
ChartPage monthChart(const ChartRequest& request, const ChartMoons& moons);
