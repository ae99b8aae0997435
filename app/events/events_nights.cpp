#include "app/events/events_nights.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "events/event_listing.h"
#include "events/event_times.h"
#include "events/local_zone.h"
#include "events/rise_set.h"

namespace {

int offsetAt(long long seconds, const EventsOptions& options) {
    return events::localOffsetAt(seconds, listingOptionsOf(options)).value_or(0);
}

}  // namespace

events::CivilTime localTimeOf(long long seconds, const EventsOptions& options) {
    return events::civilTimeOf(seconds + offsetAt(seconds, options));
}

std::string limitOf(double degrees) {
    char text[16];
    std::snprintf(text, sizeof text, "%g\u00b0", degrees);
    return text;
}

bool byNights(const EventsOptions& options) {
    return options.local || options.utOffsetMinutes || options.nights;
}

long long localMomentOf(int year, int month, int day, int hour, const EventsOptions& options) {
    if (options.local) return events::zoneMomentOf(year, month, day, hour);
    return events::secondsOfCivil(year, month, day, hour) +
           options.utOffsetMinutes.value_or(0) * 60LL;
}

long long nightStartOf(long long seconds, const EventsOptions& options) {
    const events::CivilTime t = localTimeOf(seconds, options);
    const long long noon = localMomentOf(t.year, t.month, t.day, 12, options);
    if (noon <= seconds) return noon;
    return localMomentOf(t.year, t.month, t.day - 1, 12, options);
}

long long nextNightStartOf(long long noon, const EventsOptions& options) {
    const events::CivilTime t = localTimeOf(noon, options);
    return localMomentOf(t.year, t.month, t.day + 1, 12, options);
}

std::string nightNameOf(long long noon, const EventsOptions& options) {
    const events::CivilTime first = localTimeOf(noon, options);
    const events::CivilTime second = localTimeOf(nextNightStartOf(noon, options), options);
    const auto dayOf = [&](const events::CivilTime& t) {
        return std::string(events::weekdayName(t.weekday)) + ' ' + std::to_string(t.day);
    };
    std::string name = "Night of " + dayOf(first);
    if (first.month != second.month) name += std::string(" ") + events::monthName(first.month);
    if (first.year != second.year) name += ' ' + std::to_string(first.year);
    return name + " to " + dayOf(second) + ' ' + events::monthName(second.month) + ' ' +
           std::to_string(second.year);
}

std::string nightSkyOf(long long noon, long long nextNoon, const EventsOptions& options) {
    if (!options.site) return "";
    const double from = events::utOfUnixSeconds(noon), to = events::utOfUnixSeconds(nextNoon);
    const events::Site& site = *options.site;
    const auto timeOf = [&](double ut) {
        const long long seconds = events::unixSecondsOf(ut);
        return events::minuteOf(seconds, offsetAt(seconds, options));
    };
    // Each body's moments in order of time, or what it does all night when it has none.
    const auto line = [&](const std::string& body, std::vector<std::pair<double, std::string>> at,
                          const std::string& allNight) {
        std::sort(at.begin(), at.end());
        std::string text = "  " + body + ": ";
        if (at.empty()) return text + allNight + '\n';
        for (std::size_t i = 0; i < at.size(); ++i)
            text += (i ? ", " : "") + at[i].second + ' ' + timeOf(at[i].first);
        return text + '\n';
    };
    std::vector<std::pair<double, std::string>> sun;
    for (const events::Crossing& c :
         events::altitudeCrossings(ephemeris::sunPlaceAt, site, events::sunRiseAltitude, from, to))
        sun.emplace_back(c.ut, c.rising ? "rises" : "sets");
    const std::string dark = limitOf(options.sunBelow);
    for (const events::Crossing& c :
         events::altitudeCrossings(ephemeris::sunPlaceAt, site, options.sunBelow, from, to))
        sun.emplace_back(c.ut, (c.rising ? "above " : "below ") + dark);
    const double sunAtNoon = events::altitudeDegrees(ephemeris::sunPlaceAt(from), from, site);
    const std::string sunAllNight = sunAtNoon > events::sunRiseAltitude ? "up all night"
                                    : sunAtNoon < options.sunBelow
                                        ? "below " + dark + " all night"
                                        : "down, above " + dark + " all night";
    std::vector<std::pair<double, std::string>> jupiter;
    for (const events::Crossing& c : events::altitudeCrossings(
             events::jupiterSkyPlaceAt, site, events::jupiterRiseAltitude, from, to))
        jupiter.emplace_back(c.ut, c.rising ? "rises" : "sets");
    for (const double ut : events::meridianTransits(events::jupiterSkyPlaceAt, site, from, to))
        jupiter.emplace_back(ut, events::altitudeDegrees(events::jupiterSkyPlaceAt(ut), ut, site) >
                                         events::jupiterRiseAltitude
                                     ? "on the meridian"
                                     : "on the meridian below the horizon");
    // The meridian crossings, listed above the horizon or below, come every 23 h 56 min: only a
    // shorter night holds none, and then Jupiter neither rises nor sets in it.
    const bool jupiterUp = events::altitudeDegrees(events::jupiterSkyPlaceAt(from), from, site) >
                           events::jupiterRiseAltitude;
    return line("Sun", sun, sunAllNight) +
           line("Jupiter", jupiter, jupiterUp ? "up all night" : "below the horizon all night");
}
