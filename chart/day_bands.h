#pragma once

#include <array>
#include <string>
#include <vector>

namespace chart {

// How the chart counts its days: in UT, at a fixed offset, or by the machine's time zone.
struct DayZone {
    enum class Kind { universal, fixedOffset, machine };
    Kind kind = Kind::universal;
    double utOffsetHours = 0;  // fixedOffset: UT = local time + this, as the program counts it
};

// A month's days as the chart's bands, each from its 0 h to the next day's 0 h.
struct DayBands {
    int year = 0, month = 0;
    std::vector<double> starts;  // UT Julian days; band d runs from starts[d] to starts[d + 1]
    std::vector<std::array<double, 3>> ticks;  // band d's 6, 12 and 18 h, UT Julian days
    std::string zoneName;  // "UT", "UT+1", "UT-5:30", or the zone's own names, "CET/CEST"
    int days() const { return int(starts.size()) - 1; }
};

// The Julian day of 0 h UT on a date of the Gregorian calendar.
double julianDayOf(int year, int month, int day);

// Month 1 to 12 of the year. A machine zone follows the C library's rules for TZ, daylight
// saving included, so a band may hold 23 or 25 hours and its ticks stand at the clock's hours.
DayBands dayBandsOf(int year, int month, const DayZone& zone);

}  // namespace chart
