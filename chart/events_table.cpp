#include "chart/events_table.h"

#include <algorithm>

#include "chart/chart_fonts.h"
#include "chart/page_text.h"

namespace chart {
namespace {

constexpr int columns = 3;
constexpr double largestLineHeight = 3.2, keyHeight = 16, largestPoints = 6.5;
constexpr double headingHeight = 8;

// Lines in columns from top down to bottom, a day's number beside its first line.
void drawLines(cairo_t* cr, const PageLayout& layout, const std::vector<EventLine>& events,
               double top, double bottom) {
    const ChartFonts& fonts = chartFonts();
    const double left = layout.tableLeft;
    const int perColumn = std::max<int>(1, int((events.size() + columns - 1) / columns));
    const double lineHeight = std::min(largestLineHeight, (bottom - top) / perColumn);
    const double points = std::min(largestPoints, lineHeight / 0.42);
    const double columnWidth = (layout.tableRight - left) / columns;
    const double dayWidth = textWidth(cr, fonts.bold, points, "31");
    const double timeWidth = textWidth(cr, fonts.regular, points, "00:00");
    for (std::size_t k = 0; k < events.size(); ++k) {
        const int column = int(k) / perColumn, row = int(k) % perColumn;
        const double x = left + column * columnWidth, y = top + row * lineHeight;
        const EventLine& line = events[k];
        if (row == 0 || events[k - 1].day != line.day)
            showText(cr, fonts.bold, points, x + dayWidth, y, std::to_string(line.day),
                     Align::right);
        showText(cr, fonts.regular, points, x + dayWidth + 1.2, y, line.time);
        showText(cr, fonts.regular, points, x + dayWidth + timeWidth + 2.2, y, line.code);
    }
}

}  // namespace

void drawEventsTable(cairo_t* cr, const PageLayout& layout, const std::string& zoneName,
                     const std::vector<EventLine>& events, const std::vector<EventLine>& mutual) {
    const ChartFonts& fonts = chartFonts();
    cairo_set_source_rgb(cr, 0, 0, 0);
    const double left = layout.tableLeft;
    showText(cr, fonts.bold, 9, left, layout.tableTop + 3, "Events (" + zoneName + ")");
    const double top = layout.tableTop + headingHeight, bottom = layout.chartBottom - keyHeight;
    // The mutual events take the lines they need at full size, up to a third of the table.
    const double rows = double((mutual.size() + columns - 1) / columns);
    const double blockHeading = headingHeight + 3;
    const double block =
        mutual.empty() ? 0 : std::min((bottom - top) / 3, blockHeading + rows * largestLineHeight);
    drawLines(cr, layout, events, top, bottom - block);
    if (!mutual.empty()) {
        showText(cr, fonts.bold, 7.5, left, bottom - block + 4, "Mutual events, at their middle");
        showText(cr, fonts.regular, 5.5, left, bottom - block + 7.5,
                 "2o1 Europa occults Io, 1e2 Io eclipses Europa; % of the diameter");
        drawLines(cr, layout, mutual, bottom - block + blockHeading, bottom);
    }

    const char* const key[] = {
        "I Io, II Europa, III Ganymede, IV Callisto;",
        "Tr transit across the disc, Sh the shadow on it,",
        "Oc occultation behind it, Ec eclipse in its shadow;",
        "I/E ingress/egress, D/R disappearance/reappearance",
    };
    double y = layout.chartBottom - keyHeight + 5;
    for (const char* line : key) {
        showText(cr, fonts.regular, 6, left, y, line);
        y += 2.8;
    }
}

}  // namespace chart
