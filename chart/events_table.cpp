/*
 * Sets the events in three columns, filled downwards one after the other, and the key to their
 * codes beneath. The number of events decides the rows, the rows the line height, and that the
 * size of the letters; the widths of day and time are then measured at that size, so that the
 * three parts of a line stand in line down the column.
 */
#include "chart/events_table.h"

#include <algorithm>

#include "chart/chart_fonts.h"
#include "chart/page_text.h"

namespace {

constexpr int columns = 3;
constexpr double largestLineHeight = 3.2, keyHeight = 16, largestPoints = 6.5;

}  // namespace

void drawEventsTable(cairo_t* cr, const PageLayout& layout, const std::string& zoneName,
                     const std::vector<EventLine>& events) {
    const ChartFonts& fonts = chartFonts();
    cairo_set_source_rgb(cr, 0, 0, 0);
    const double left = layout.tableLeft;
    showText(cr, fonts.bold, 9, left, layout.tableTop + 3, "Events (" + zoneName + ")");

    const double top = layout.tableTop + 8, bottom = layout.chartBottom - keyHeight;
    // Rounded up: 100 events make 34 rows, with 32 in the last column. The 1 keeps an empty month
    // from dividing by zero below.
    const int perColumn = std::max<int>(1, int((events.size() + columns - 1) / columns));
    // A4 leaves 233 mm, enough for 72 rows at the full 3.2 mm. With 90 rows a line gets 2.59 mm
    // and the letters shrink from 6.5 to about 6.2 points.
    const double lineHeight = std::min(largestLineHeight, (bottom - top) / perColumn);
    const double points = std::min(largestPoints, lineHeight / 0.42);
    const double columnWidth = (layout.tableRight - left) / columns;
    const double dayWidth = textWidth(cr, fonts.bold, points, "31");
    const double timeWidth = textWidth(cr, fonts.regular, points, "00:00");
    for (std::size_t k = 0; k < events.size(); ++k) {
        const int column = int(k) / perColumn, row = int(k) % perColumn;
        const double x = left + column * columnWidth, y = top + row * lineHeight;
        const EventLine& line = events[k];
        // The day is printed at its first event and again at the head of a column. Testing row
        // first also keeps k = 0 from reading before the list.
        if (row == 0 || events[k - 1].day != line.day)
            showText(cr, fonts.bold, points, x + dayWidth, y, std::to_string(line.day),
                     Align::right);
        showText(cr, fonts.regular, points, x + dayWidth + 1.2, y, line.time);
        showText(cr, fonts.regular, points, x + dayWidth + timeWidth + 2.2, y, line.code);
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
