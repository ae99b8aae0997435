#include "chart/page_layout.h"

#include <algorithm>
#include <iterator>

namespace chart {
namespace {

constexpr double margin = 10, dateColumn = 10, tableColumnWidth = 34.5, tableGap = 5;
constexpr double titleHeight = 30;  // the title, its two lines, the legend and the scale

}  // namespace

PageLayout pageLayoutOf(Paper paper, int days) {
    const PaperSize size = paperSize(paper);
    PageLayout layout{};
    layout.widthMm = size.widthMm;
    layout.heightMm = size.heightMm;
    layout.margin = margin;
    layout.tableRight = size.widthMm - margin;
    layout.tableLeft = layout.tableRight - tableColumns * tableColumnWidth;
    layout.tableTop = margin + titleHeight - 10;
    layout.chartLeft = margin + dateColumn;
    layout.chartRight = layout.tableLeft - tableGap;
    layout.chartTop = margin + titleHeight;
    layout.chartBottom = size.heightMm - margin;
    // On A4 106 mm for 54 radii, 1.96 mm each.
    layout.mmPerRadius = (layout.chartRight - layout.chartLeft) / (2 * chartHalfWidthRadii);
    layout.bandHeight = (layout.chartBottom - layout.chartTop) / days;
    return layout;
}

double xOnPage(const PageLayout& layout, View view, double alongRadii) {
    const double east = view == View::westLeft ? 1 : -1;
    return layout.centreX() + east * alongRadii * layout.mmPerRadius;
}

double yOnPage(const PageLayout& layout, const DayBands& bands, double utJulianDay) {
    // Finds the first day to start after the moment; the band is the one before it, so 0 h belongs
    // to the day it opens. The month's end is left out of the search and so falls in the last band
    // with a fraction of 1, at chartBottom.
    const auto next = std::upper_bound(bands.starts.begin(), bands.starts.end() - 1, utJulianDay);
    // A moment outside the month is counted from the nearest band, and its fraction, below 0 or
    // above 1, carries it past the chart's edge.
    const int d =
        int(std::clamp<std::ptrdiff_t>(next - bands.starts.begin() - 1, 0, bands.days() - 1));
    const double fraction =
        (utJulianDay - bands.starts[d]) / (bands.starts[d + 1] - bands.starts[d]);
    return layout.chartTop + (d + fraction) * layout.bandHeight;
}

}  // namespace chart
