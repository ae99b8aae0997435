#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "chart/page_layout.h"

namespace chart {

// One edge of an event as the table lists it, in the bands' days and zone.
struct EventLine {
    int day;           // of the month
    std::string time;  // "hh:mm"
    std::string code;  // "I.Sh.I", "II.Ec.D"
};

// How many of the month's events the first page's table holds beside the bands, with the
// mutual events' block (of this many lines) under them.
std::size_t eventsOnFirstPage(const PageLayout& layout, std::size_t mutual);

// The events the first page holds in columns beside the bands, in 8 points, with the codes'
// key below them, and in their season the mutual events in a block of their own under them;
// continued, the number of events left for the next page, is said under the last column.
void drawEventsTable(cairo_t* cr, const PageLayout& layout, const std::string& zoneName,
                     const std::vector<EventLine>& events, const std::vector<EventLine>& mutual,
                     std::size_t continued);

// The rest of the events on a page of their own, under the title, in columns across it.
void drawEventsContinued(cairo_t* cr, const PageLayout& layout, const std::string& title,
                         const std::string& zoneName, const std::vector<EventLine>& events);

}  // namespace chart
