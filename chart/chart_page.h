#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "chart/day_bands.h"
#include "chart/events_table.h"
#include "chart/moon_tracks.h"
#include "chart/page_layout.h"

// Everything one month's page shows.
struct ChartPage {
    DayBands bands;
    View view = View::westLeft;
    PageLayout layout{};
    MoonTracks tracks;
    std::string modelLine;  // what drew the curves
    std::vector<EventLine> events;
};

// The page in millimetres from its upper left corner, on a white sheet.
void drawChartPage(cairo_t* cr, const ChartPage& page);
