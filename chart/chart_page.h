#pragma once

#include <cairo.h>

#include <optional>
#include <string>
#include <vector>

#include "chart/curve_labels.h"
#include "chart/day_bands.h"
#include "chart/events_table.h"
#include "chart/moon_tracks.h"
#include "chart/page_layout.h"

namespace chart {

// A mutual event seen in the month, marked on the curve of the moon it hides or darkens at
// its middle.
struct MutualMark {
    int moon;
    double utJulianDay, alongRadii;
    EventLine line;  // its day, time, code and magnitude (%), for the block under the table
};

// Everything one month's page shows.
struct ChartPage {
    DayBands bands;
    View view = View::westLeft;
    PageLayout layout{};
    MoonTracks tracks;
    std::string modelLine;     // what drew the curves
    std::string viewLine;      // what the view is, and from the site which instruments show it
    std::string siteName;      // named in the title; empty without a site
    std::optional<int> today;  // the day of the month holding the moment the chart was made
    std::vector<EventLine> events;
    std::vector<MutualMark> mutual;  // none out of their season
};

// The curves' numerals: their size, and the box a numeral's glyphs stand in, from its
// baseline's depth below.
inline constexpr double curveLabelPoints = 6.5, curveLabelHeightMm = 2.0, curveLabelDescentMm = 0.2;

// The mutual events' marks with their codes, which the curves' numerals keep clear of.
std::vector<Box> mutualMarkBoxes(cairo_t* cr, const ChartPage& page);

// Where the page sets each curve's numeral, clear of every curve, of the mutual events' marks
// and of one another, measured in the context's fonts.
std::vector<CurveLabel> curveLabelsOf(cairo_t* cr, const ChartPage& page);

// The page in millimetres from its upper left corner, on a white sheet.
void drawChartPage(cairo_t* cr, const ChartPage& page);

// How many of the events the page's table holds; the rest go on a second page, in columns
// across it under the title, where there is one.
std::size_t firstPageEvents(const ChartPage& page);
bool hasSecondPage(const ChartPage& page);
void drawSecondPage(cairo_t* cr, const ChartPage& page);

}  // namespace chart
