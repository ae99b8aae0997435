#include "chart/month_chart.h"

#include <cmath>

#include "chart/precise_moons.h"
#include "events/event_listing.h"
#include "events/event_search.h"
#include "events/event_times.h"
#include "events/event_words.h"

namespace {

// Each edge that can be seen, to the minute, in local time where the days are local.
std::vector<EventLine> eventLinesOf(const std::vector<events::Event>& found, double from, double to,
                                    const DayZone& zone) {
    events::ListingOptions options;
    options.local = zone.kind == DayZone::Kind::machine;
    if (zone.kind == DayZone::Kind::fixedOffset)
        options.utOffsetMinutes = int(std::lround(zone.utOffsetHours * 60));
    std::vector<EventLine> lines;
    events::listEdges(events::eventsIn(found), from, to, options,
                      [&](const events::ShownEdge& shown) {
                          const long long seconds = events::unixSecondsOf(shown.edge().ut);
                          const int offset = shown.edge().localOffsetSeconds.value_or(0);
                          lines.push_back({events::dayOfMonthOf(seconds, offset),
                                           events::minuteOf(seconds, offset),
                                           events::codeOf(shown.listed.event, shown.start)});
                      });
    return lines;
}

}  // namespace

ChartMoons preciseChartMoons() {
    return {preciseOffsetsOver, preciseHiddenSpans,
            "Drawn from the precise ephemeris: the moons by the L1.2 theory, the Earth and "
            "Jupiter by VSOP87, with the light time."};
}

ChartPage monthChart(const ChartRequest& request, const ChartMoons& moons) {
    ChartPage page;
    page.bands = dayBandsOf(request.year, request.month, request.zone);
    page.view = request.view;
    page.layout = pageLayoutOf(request.paper, page.bands.days());
    const double from = page.bands.starts.front(), to = page.bands.starts.back();
    const std::vector<events::Event> found = events::findEvents(from, to);
    page.tracks =
        moonTracks(moons.offsetsOver(from, to), moons.hiddenSpans(found, from, to), from, to);
    page.events = eventLinesOf(found, from, to, request.zone);
    page.modelLine = moons.description;
    return page;
}
