#include "app/events/events_nights.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <utility>
#include <vector>

#include "ephemeris/time_scales.h"
#include "events/event_times.h"
#include "events/rise_set.h"

namespace {

// The local broken-down time of a moment.
std::tm localTmOf(long long seconds, const EventsOptions& options) {
    std::tm tm{};
    if (options.local) {
        const std::time_t t = std::time_t(seconds);
        localtime_r(&t, &tm);
    } else {
        const std::time_t t = std::time_t(seconds - options.utOffsetMinutes.value_or(0) * 60LL);
        gmtime_r(&t, &tm);
    }
    return tm;
}

int offsetAt(long long seconds, const EventsOptions& options) {
    events::ListingOptions zone = listingOptionsOf(options);
    zone.site.reset();
    return events::listMoment(double(seconds) / 86400 + ephemeris::unixEpochJulianDay, true, zone)
        .localOffsetSeconds.value_or(0);
}

}  // namespace

std::string limitOf(double degrees) {
    char text[16];
    std::snprintf(text, sizeof text, "%g\u00b0", degrees);
    return text;
}

bool byNights(const EventsOptions& options) {
    return options.local || options.utOffsetMinutes || options.nights;
}

long long localMomentOf(int year, int month, int day, int hour, const EventsOptions& options) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    if (!options.local) return timegm(&tm) + options.utOffsetMinutes.value_or(0) * 60LL;
    tm.tm_isdst = -1;  // the zone's rules say whether daylight saving holds then
    return mktime(&tm);
}

long long nightStartOf(long long seconds, const EventsOptions& options) {
    const std::tm tm = localTmOf(seconds, options);
    const long long noon = localMomentOf(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, 12, options);
    if (noon <= seconds) return noon;
    return localMomentOf(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday - 1, 12, options);
}

long long nextNightStartOf(long long noon, const EventsOptions& options) {
    const std::tm tm = localTmOf(noon, options);
    return localMomentOf(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday + 1, 12, options);
}

std::string nightNameOf(long long noon, const EventsOptions& options) {
    static const char* const weekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};
    static const char* const months[] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};
    const std::tm first = localTmOf(noon, options);
    const std::tm second = localTmOf(nextNightStartOf(noon, options), options);
    const auto dayOf = [&](const std::tm& tm) {
        return std::string(weekdays[tm.tm_wday]) + ' ' + std::to_string(tm.tm_mday);
    };
    std::string name = "Night of " + dayOf(first);
    if (first.tm_mon != second.tm_mon) name += std::string(" ") + months[first.tm_mon];
    if (first.tm_year != second.tm_year) name += ' ' + std::to_string(first.tm_year + 1900);
    return name + " to " + dayOf(second) + ' ' + months[second.tm_mon] + ' ' +
           std::to_string(second.tm_year + 1900);
}

std::string nightSkyOf(long long noon, long long nextNoon, const EventsOptions& options) {
    if (!options.site) return "";
    const double from = double(noon) / 86400 + ephemeris::unixEpochJulianDay,
                 to = double(nextNoon) / 86400 + ephemeris::unixEpochJulianDay;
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
             events::jupiterPlaceAt, site, events::jupiterRiseAltitude, from, to))
        jupiter.emplace_back(c.ut, c.rising ? "rises" : "sets");
    for (const double ut : events::meridianTransits(events::jupiterPlaceAt, site, from, to))
        jupiter.emplace_back(ut, events::altitudeDegrees(events::jupiterPlaceAt(ut), ut, site) >
                                         events::jupiterRiseAltitude
                                     ? "on the meridian"
                                     : "on the meridian below the horizon");
    // A meridian crossing is within every day, so only one below the horizon leaves none.
    const bool jupiterUp = events::altitudeDegrees(events::jupiterPlaceAt(from), from, site) >
                           events::jupiterRiseAltitude;
    return line("Sun", sun, sunAllNight) +
           line("Jupiter", jupiter, jupiterUp ? "up all night" : "below the horizon all night");
}
