#pragma once

#include "chart/day_bands.h"
#include "chart/paper.h"

namespace chart {

// Which side of the page east is on: west left as in the program's Earth view, or east left.
// Which instruments show each depends on the site (see viewCaption).
enum class View { westLeft, eastLeft };

// Where the parts of the page lie, in millimetres from its upper left corner.
struct PageLayout {
    double widthMm, heightMm;
    double margin;
    double chartLeft, chartRight, chartTop, chartBottom;  // the bands
    double tableLeft, tableRight, tableTop;               // the events
    double mmPerRadius;                                   // across the bands
    double bandHeight;                                    // a day down them
    double centreX() const { return (chartLeft + chartRight) / 2; }
};

// The events' table beside the bands: columns of 8-point lines.
inline constexpr int tableColumns = 2;

// The chart spans this many of Jupiter's radii each side of its centre: Callisto's orbit
// reaches 26.3.
inline constexpr double chartHalfWidthRadii = 27;

PageLayout pageLayoutOf(Paper paper, int days);

// The page's x of an offset along Jupiter's equator (radii, east +).
double xOnPage(const PageLayout& layout, View view, double alongRadii);

// The page's y of a UT moment: each band maps its day linearly from its upper edge down.
double yOnPage(const PageLayout& layout, const DayBands& bands, double utJulianDay);

}  // namespace chart
