#include "chart/day_bands.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "ephemeris/time_scales.h"
#include "events/civil_time.h"
#include "events/event_times.h"
#include "events/local_zone.h"

namespace chart {
namespace {

using ephemeris::unixEpochJulianDay;

// The hour of the date by the machine's zone; mktime takes a day past the month's end.
double machineMoment(int year, int month, int day, int hour) {
    return events::utOfUnixSeconds(events::zoneMomentOf(year, month, day, hour));
}

std::string zoneAbbreviation(double utJulianDay) {
    // A double holds a present-day Julian day to some 40 microseconds, so the seconds are rounded:
    // cutting them off could land one second early, before a clock change.
    const std::time_t t = std::time_t(std::llround((utJulianDay - unixEpochJulianDay) * 86400));
    std::tm local{};
    localtime_r(&t, &local);
    char name[64] = "";
    std::strftime(name, sizeof name, "%Z", &local);
    return name;
}

// Local time is UT less the offset: an offset of -1 is "UT+1".
std::string offsetName(double utOffsetHours) {
    // An offset of 5.5 gives -330 minutes; the sign goes into "UT-" and the rest is built from
    // 330, as 5 and 30.
    const long minutes = std::lround(-utOffsetHours * 60);
    if (minutes == 0) return "UT";
    std::string name = minutes > 0 ? "UT+" : "UT-";
    name += std::to_string(std::labs(minutes) / 60);
    if (std::labs(minutes) % 60 != 0) {
        const long rest = std::labs(minutes) % 60;
        name += (rest < 10 ? ":0" : ":") + std::to_string(rest);
    }
    return name;
}

}  // namespace

double julianDayOf(int year, int month, int day) {
    return events::utOfUnixSeconds(events::secondsOfCivil(year, month, day));
}

DayBands dayBandsOf(int year, int month, const DayZone& zone) {
    using namespace std::chrono;
    const int days = int(unsigned(
        year_month_day_last{std::chrono::year{year} / std::chrono::month(unsigned(month)) / last}
            .day()));
    DayBands bands;
    bands.year = year;
    bands.month = month;
    const auto moment = [&](int d, int hour) {
        return zone.kind == DayZone::Kind::machine
                   ? machineMoment(year, month, d, hour)
                   : julianDayOf(year, month, 1) + (d - 1) + (hour + zone.utOffsetHours) / 24;
    };
    // One start more than there are days, so that the last band has an end. Day 32 of a 31-day
    // month is the next month's first in both branches.
    for (int d = 1; d <= days + 1; ++d) bands.starts.push_back(moment(d, 0));
    for (int d = 1; d <= days; ++d)
        bands.ticks.push_back({moment(d, 6), moment(d, 12), moment(d, 18)});
    if (zone.kind == DayZone::Kind::machine) {
        const std::string first = zoneAbbreviation(bands.starts.front());
        // The last start already belongs to the next month. Stepping back 0.001 day, about 86
        // seconds, names the zone in force as this month ends.
        const std::string last = zoneAbbreviation(bands.starts.back() - 1e-3);
        bands.zoneName = first == last ? first : first + "/" + last;
    } else {
        bands.zoneName = offsetName(zone.utOffsetHours);
    }
    return bands;
}

}  // namespace chart
