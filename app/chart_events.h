#pragma once

#include <vector>

#include "chart/day_bands.h"
#include "chart/events_table.h"

// The events of the chart's days as moonscope-events lists them for the same span and zone:
// each edge that can be seen, to the minute, in local time where the days are local.
std::vector<EventLine> chartEventLines(const DayBands& bands, const DayZone& zone);
