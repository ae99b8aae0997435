#include "chart/events_table.h"

#include <algorithm>

#include "chart/chart_fonts.h"
#include "chart/page_text.h"

namespace chart {
namespace {

// Read by red light at the eyepiece: never smaller than 8 points.
constexpr double points = 8, lineHeight = 3.4;
constexpr double headingHeight = 8, keyLineHeight = 3.2;
constexpr double continuedColumnWidth = 31;
constexpr double mutualLinesTop = 17;  // below the block's heading and its key

const char* const key[] = {
    "I Io, II Europa, III Ganymede,", "IV Callisto; Tr transit, Sh shadow",
    "on the disc, Oc occultation,",   "Ec eclipse; I/E ingress/egress,",
    "D/R disappearance/reappearance", "GRS the Red Spot on the central meridian",
};
constexpr double keyHeight = 2 + std::size(key) * keyLineHeight;

// The lines in columns of perColumn from top down, a day's number beside its first line in a
// column.
void drawLines(cairo_t* cr, double left, double columnWidth, double top, int perColumn,
               const std::vector<EventLine>& lines) {
    const ChartFonts& fonts = chartFonts();
    const double dayWidth = textWidth(cr, fonts.bold, points, "31");
    const double timeWidth = textWidth(cr, fonts.regular, points, "00:00");
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const int column = int(k) / perColumn, row = int(k) % perColumn;
        const double x = left + column * columnWidth, y = top + row * lineHeight;
        const EventLine& line = lines[k];
        if (row == 0 || lines[k - 1].day != line.day)
            showText(cr, fonts.bold, points, x + dayWidth, y, std::to_string(line.day),
                     Align::right);
        showText(cr, fonts.regular, points, x + dayWidth + 1.2, y, line.time);
        showText(cr, fonts.regular, points, x + dayWidth + timeWidth + 2.2, y, line.code);
    }
}

// The codes' key from its first baseline down; the Red Spot's line only where it is listed.
void drawKey(cairo_t* cr, double left, double y, const std::vector<EventLine>& lines) {
    const bool spot =
        std::any_of(lines.begin(), lines.end(), [](const EventLine& l) { return l.code == "GRS"; });
    for (std::size_t k = 0; k < std::size(key) - (spot ? 0 : 1); ++k)
        showText(cr, chartFonts().regular, points, left, y + k * keyLineHeight, key[k]);
}

int rowsIn(double height) {
    return std::max(1, int(height / lineHeight));
}

// The mutual events' lines, the columns filled in turn.
int mutualRows(std::size_t mutual) {
    return int((mutual + tableColumns - 1) / tableColumns);
}

// The mutual events' block under the events: its height on the first page.
double mutualBlockHeight(std::size_t mutual) {
    return mutual == 0 ? 0 : mutualLinesTop + mutualRows(mutual) * lineHeight;
}

double eventsTop(const PageLayout& layout) {
    return layout.tableTop + headingHeight;
}

double eventsBottom(const PageLayout& layout, std::size_t mutual) {
    return layout.chartBottom - keyHeight - mutualBlockHeight(mutual);
}

}  // namespace

std::size_t eventsOnFirstPage(const PageLayout& layout, std::size_t mutual) {
    return std::size_t(tableColumns) *
           std::size_t(rowsIn(eventsBottom(layout, mutual) - eventsTop(layout)));
}

void drawEventsTable(cairo_t* cr, const PageLayout& layout, const std::string& zoneName,
                     const std::vector<EventLine>& events, const std::vector<EventLine>& mutual,
                     std::size_t continued) {
    const ChartFonts& fonts = chartFonts();
    cairo_set_source_rgb(cr, 0, 0, 0);
    const double left = layout.tableLeft, columnWidth = (layout.tableRight - left) / tableColumns;
    showText(cr, fonts.bold, 9, left, layout.tableTop + 3, "Events (" + zoneName + ")");
    const double top = eventsTop(layout), bottom = eventsBottom(layout, mutual.size());
    drawLines(cr, left, columnWidth, top, rowsIn(bottom - top), events);
    double y = bottom;
    if (continued > 0)
        showText(cr, fonts.regular, points, left, y - 1,
                 std::to_string(continued) + " more on the next page");
    if (!mutual.empty()) {
        showText(cr, fonts.bold, 9, left, y + 4, "Mutual events, at their middle");
        showText(cr, fonts.regular, points, left, y + 8, "2o1 Europa occults Io, 1e2 Io");
        showText(cr, fonts.regular, points, left, y + 8 + keyLineHeight,
                 "eclipses Europa; % of the diameter");
        drawLines(cr, left, columnWidth, y + mutualLinesTop, mutualRows(mutual.size()), mutual);
    }
    drawKey(cr, left, layout.chartBottom - keyHeight + 4, events);
}

void drawEventsContinued(cairo_t* cr, const PageLayout& layout, const std::string& title,
                         const std::string& zoneName, const std::vector<EventLine>& events) {
    const ChartFonts& fonts = chartFonts();
    cairo_set_source_rgb(cr, 0, 0, 0);
    showText(cr, fonts.bold, 14, layout.margin, layout.margin + 5, title);
    showText(cr, fonts.bold, 9, layout.margin, layout.margin + 12,
             "Events (" + zoneName + "), continued");
    const double top = layout.margin + 12 + headingHeight,
                 bottom = layout.heightMm - layout.margin - keyHeight;
    drawLines(cr, layout.margin, continuedColumnWidth, top, rowsIn(bottom - top), events);
    drawKey(cr, layout.margin, layout.heightMm - layout.margin - keyHeight + 4, events);
}

}  // namespace chart
