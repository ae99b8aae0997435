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

// The month's events in columns beside the bands, with the codes' key below them, and in
// their season the mutual events in a block of their own under them; the lines are set
// closer where there are many, so that every one fits.
void drawEventsTable(cairo_t* cr, const PageLayout& layout, const std::string& zoneName,
                     const std::vector<EventLine>& events, const std::vector<EventLine>& mutual);

}  // namespace chart
