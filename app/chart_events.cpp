/*
 * Turns the events between the chart's first and last day start into lines of day, minute and
 * code, using the same listing, filtering and rounding functions as the event lists.
 */
#include "app/chart_events.h"

#include <cmath>

#include "app/event_listing.h"
#include "app/event_times.h"
#include "events/event_search.h"

std::vector<EventLine> chartEventLines(const DayBands& bands, const DayZone& zone) {
    EventsOptions options;
    options.local = zone.kind == DayZone::Kind::machine;
    if (zone.kind == DayZone::Kind::fixedOffset)
        options.utOffsetMinutes = int(std::lround(zone.utOffsetHours * 60));
    // The last entry of starts closes the span: an edge at exactly that moment is left out. An
    // empty starts would break front() and back().
    const double from = bands.starts.front(), to = bands.starts.back();
    const std::vector<ListedEvent> listed = listEvents(events::findEvents(from, to), options);
    std::vector<EventLine> lines;
    for (const ShownEdge& shown : shownEdgesWithin(listed, from, to)) {
        const long long seconds = unixSecondsOf(shown.edge().ut);
        const int offset = shown.edge().localOffsetSeconds.value_or(0);
        // Date and minute round alike, so an edge at 23:59:40 goes to the next day at 00:00.
        const std::string date = dateOf(seconds, offset);  // "Tuesday 2027-01-05"
        lines.push_back({std::stoi(date.substr(date.size() - 2)), minuteOf(seconds, offset),
                         codeOf(shown.listed->event, shown.start)});
    }
    return lines;
}
