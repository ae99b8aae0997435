#include "chart/chart_page.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "chart/chart_fonts.h"
#include "chart/curve_labels.h"
#include "chart/moon_styles.h"
#include "chart/page_text.h"
#include "events/civil_time.h"

namespace chart {
namespace {

// Indexed by std::chrono's weekday number, in which Sunday is 0, so the list has to begin with
// Sunday.
const char* const weekdayNames[] = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};

std::string titleOf(const ChartPage& page) {
    return std::string("Jupiter's moons, ") + events::monthName(page.bands.month) + " " +
           std::to_string(page.bands.year) +
           (page.siteName.empty() ? "" : ", from " + page.siteName);
}

void drawTitle(cairo_t* cr, const ChartPage& page) {
    const ChartFonts& fonts = chartFonts();
    const PageLayout& l = page.layout;
    cairo_set_source_rgb(cr, 0, 0, 0);
    showText(cr, fonts.bold, 14, l.margin, l.margin + 5, titleOf(page));
    showText(cr, fonts.regular, 8, l.margin, l.margin + 10, page.viewLine);
    showText(cr, fonts.regular, 7, l.margin, l.margin + 14, page.modelLine);
}

// The moons' names with their lines, the sides and the scale in Jupiter radii, above the bands.
void drawHeading(cairo_t* cr, const ChartPage& page) {
    const ChartFonts& fonts = chartFonts();
    const PageLayout& l = page.layout;
    const double legendY = l.chartTop - 12, width = (l.chartRight - l.chartLeft) / 4;
    for (int m = 0; m < 4; ++m) {
        const MoonStyle& style = moonStyles[m];
        const double x = l.chartLeft + m * width;
        cairo_set_source_rgb(cr, 0, 0, 0);
        showText(cr, fonts.bold, 7.5, x, legendY, std::string(style.numeral) + " " + style.name);
        useMoonStyle(cr, style);
        cairo_move_to(cr, x, legendY + 2);
        cairo_line_to(cr, x + width - 6, legendY + 2);
        cairo_stroke(cr);
    }
    cairo_set_dash(cr, nullptr, 0, 0);

    const double axisY = l.chartTop - 1.5;
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 0.15);
    for (int r = -25; r <= 25; r += 5) {
        const double x = xOnPage(l, page.view, r);
        cairo_move_to(cr, x, l.chartTop);
        cairo_line_to(cr, x, l.chartTop - 1);
        showText(cr, fonts.regular, 6, x, axisY - 1, std::to_string(std::abs(r)), Align::centre);
    }
    cairo_stroke(cr);
    const bool westLeft = page.view == View::westLeft;
    showText(cr, fonts.bold, 7, l.chartLeft, axisY - 4, westLeft ? "WEST" : "EAST");
    showText(cr, fonts.bold, 7, l.chartRight, axisY - 4, westLeft ? "EAST" : "WEST", Align::right);
    char scale[64];
    std::snprintf(scale, sizeof scale, "Jupiter radii of %.2f mm, days in ", l.mmPerRadius);
    showText(cr, fonts.regular, 6, l.centreX(), axisY - 4, scale + page.bands.zoneName,
             Align::centre);
}

// A line at each day's 0 h, ticks at 6, 12 and 18 h on both edges, the day's date at its left.
void drawBands(cairo_t* cr, const ChartPage& page) {
    const ChartFonts& fonts = chartFonts();
    const PageLayout& l = page.layout;
    using namespace std::chrono;
    const sys_days first{year{page.bands.year} / month(unsigned(page.bands.month)) / day(1)};
    const int firstWeekday = int(weekday(first).c_encoding());

    cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
    const double discLeft = xOnPage(l, View::westLeft, -1),
                 discRight = xOnPage(l, View::westLeft, 1);
    cairo_rectangle(cr, discLeft, l.chartTop, discRight - discLeft, l.chartBottom - l.chartTop);
    cairo_fill(cr);

    cairo_set_source_rgb(cr, 0.55, 0.55, 0.55);
    cairo_set_line_width(cr, 0.1);
    for (int d = 0; d < page.bands.days(); ++d) {
        const double top = l.chartTop + d * l.bandHeight;
        cairo_move_to(cr, l.chartLeft, top);
        cairo_line_to(cr, l.chartRight, top);
        for (int k = 0; k < 3; ++k) {
            const double y = yOnPage(l, page.bands, page.bands.ticks[d][k]);
            const double tick = k == 1 ? 2.5 : 1.5;
            cairo_move_to(cr, l.chartLeft, y);
            cairo_line_to(cr, l.chartLeft + tick, y);
            cairo_move_to(cr, l.chartRight, y);
            cairo_line_to(cr, l.chartRight - tick, y);
        }
    }
    cairo_stroke(cr);

    // Today's date white on black, its band's edges drawn heavier, to be found at a glance.
    if (page.today) {
        const double top = l.chartTop + (*page.today - 1) * l.bandHeight;
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_rectangle(cr, l.margin, top, l.chartLeft - l.margin, l.bandHeight);
        cairo_fill(cr);
        cairo_set_line_width(cr, 0.5);
        for (const double y : {top, top + l.bandHeight}) {
            cairo_move_to(cr, l.chartLeft, y);
            cairo_line_to(cr, l.chartRight, y);
        }
        cairo_stroke(cr);
    }
    for (int d = 0; d < page.bands.days(); ++d) {
        const double middle = l.chartTop + (d + 0.5) * l.bandHeight + 1;
        const bool today = page.today == d + 1;
        cairo_set_source_rgb(cr, today, today, today);
        showText(cr, fonts.regular, 6, l.chartLeft - 6.2, middle,
                 weekdayNames[(firstWeekday + d) % 7], Align::right);
        showText(cr, fonts.bold, 8, l.chartLeft - 1, middle, std::to_string(d + 1), Align::right);
    }
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 0.25);
    cairo_rectangle(cr, l.chartLeft, l.chartTop, l.chartRight - l.chartLeft,
                    l.chartBottom - l.chartTop);
    cairo_stroke(cr);
}

// Drawn over the disc's band, so that a moon in front of the disc shows there.
void drawCurves(cairo_t* cr, const ChartPage& page) {
    const PageLayout& l = page.layout;
    // The clip, line join and moon styles last until the restore. Without it the events table,
    // which lies to the right of the chart, would be clipped away.
    cairo_save(cr);
    cairo_rectangle(cr, l.chartLeft, l.chartTop, l.chartRight - l.chartLeft,
                    l.chartBottom - l.chartTop);
    cairo_clip(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int m = 0; m < 4; ++m) {
        useMoonStyle(cr, moonStyles[m]);
        for (const TrackPiece& piece : page.tracks[m]) {
            // With no current point cairo_line_to acts as cairo_move_to, so a piece's first point
            // starts a line. cairo_new_sub_path then drops the current point; without it the next
            // piece would be joined to this one straight across the hidden span.
            for (const TrackPoint& p : piece)
                cairo_line_to(cr, xOnPage(l, page.view, p.alongRadii),
                              yOnPage(l, page.bands, p.utJulianDay));
            cairo_new_sub_path(cr);
        }
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// A small ring on the moon's curve at each mutual event's middle, its code beside it on the
// side away from Jupiter.
void drawMutualMarks(cairo_t* cr, const ChartPage& page) {
    const ChartFonts& fonts = chartFonts();
    const PageLayout& l = page.layout;
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_set_line_width(cr, 0.2);
    for (const MutualMark& mark : page.mutual) {
        const double x = xOnPage(l, page.view, mark.alongRadii),
                     y = yOnPage(l, page.bands, mark.utJulianDay);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, 0.6, 0, 2 * std::numbers::pi);
        cairo_stroke(cr);
        const bool right = x > l.centreX();
        showText(cr, fonts.regular, 4.5, right ? x + 1 : x - 1, y + 0.6,
                 mark.line.code.substr(0, 3), right ? Align::left : Align::right);
    }
}

// Each curve's numeral beside it, in its colour.
void drawCurveLabels(cairo_t* cr, const ChartPage& page) {
    cairo_set_dash(cr, nullptr, 0, 0);
    for (const CurveLabel& label : curveLabelsOf(cr, page)) {
        const MoonStyle& style = moonStyles[label.moon];
        cairo_set_source_rgb(cr, style.red, style.green, style.blue);
        showText(cr, chartFonts().bold, curveLabelPoints, label.box.left,
                 label.box.bottom - curveLabelDescentMm, style.numeral);
    }
}

}  // namespace

std::size_t firstPageEvents(const ChartPage& page) {
    return eventsOnFirstPage(page.layout, page.mutual.size());
}

std::vector<Box> mutualMarkBoxes(cairo_t* cr, const ChartPage& page) {
    std::vector<Box> boxes;
    for (const MutualMark& mark : page.mutual) {
        const double x = xOnPage(page.layout, page.view, mark.alongRadii),
                     y = yOnPage(page.layout, page.bands, mark.utJulianDay);
        // Its code may stand on either side; both are kept clear.
        const double reach =
            1.2 + textWidth(cr, chartFonts().regular, 4.5, mark.line.code.substr(0, 3));
        boxes.push_back({x - reach, y - 1.5, x + reach, y + 1.5});
    }
    return boxes;
}

std::vector<CurveLabel> curveLabelsOf(cairo_t* cr, const ChartPage& page) {
    std::array<double, 4> widths;
    for (int m = 0; m < 4; ++m)
        widths[m] = textWidth(cr, chartFonts().bold, curveLabelPoints, moonStyles[m].numeral);
    return placeCurveLabels(page.layout, page.view, page.bands, page.tracks, widths,
                            curveLabelHeightMm, mutualMarkBoxes(cr, page));
}

void drawChartPage(cairo_t* cr, const ChartPage& page) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    drawTitle(cr, page);
    drawHeading(cr, page);
    drawBands(cr, page);
    drawCurves(cr, page);
    drawMutualMarks(cr, page);
    drawCurveLabels(cr, page);
    std::vector<EventLine> mutual;
    for (const MutualMark& mark : page.mutual) mutual.push_back(mark.line);
    const std::size_t first = std::min(page.events.size(), firstPageEvents(page));
    drawEventsTable(cr, page.layout, page.bands.zoneName,
                    {page.events.begin(), page.events.begin() + std::ptrdiff_t(first)}, mutual,
                    page.events.size() - first);
}

bool hasSecondPage(const ChartPage& page) {
    return page.events.size() > firstPageEvents(page);
}

void drawSecondPage(cairo_t* cr, const ChartPage& page) {
    // Its own sheet only: in a picture it stands under the first.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, 0, 0, page.layout.widthMm, page.layout.heightMm);
    cairo_fill(cr);
    drawEventsContinued(
        cr, page.layout, titleOf(page), page.bands.zoneName,
        {page.events.begin() + std::ptrdiff_t(firstPageEvents(page)), page.events.end()});
}

}  // namespace chart
