#include "chart/month_chart.h"

#include <algorithm>
#include <cmath>

#include "chart/view_caption.h"
#include "ephemeris/jupiter_sky.h"

#include "events/event_listing.h"
#include "events/event_search.h"
#include "events/event_times.h"
#include "events/event_words.h"
#include "events/mutual_listing.h"

namespace chart {
namespace {

// Each edge that can be seen, to the minute, in local time where the days are local.
// Local times where the days are local.
events::ListingOptions listingOptionsOf(const DayZone& zone) {
    events::ListingOptions options{};
    options.local = zone.kind == DayZone::Kind::machine;
    if (zone.kind == DayZone::Kind::fixedOffset)
        options.utOffsetMinutes = int(std::lround(zone.utOffsetHours * 60));
    return options;
}

// The table's: with visible only the edges seen from the site.
events::ListingOptions tableOptionsOf(const ChartRequest& request) {
    events::ListingOptions options = listingOptionsOf(request.zone);
    if (request.visible) {
        options.site = request.site;
        options.visible = true;
    }
    return options;
}

// A moment's line, in the bands' days and zone.
EventLine lineOf(const events::ListedEdge& edge, const std::string& code) {
    const long long seconds = events::unixSecondsOf(edge.ut);
    const int offset = edge.localOffsetSeconds.value_or(0);
    return {events::dayOfMonthOf(seconds, offset), events::minuteOf(seconds, offset), code};
}

// The edges kept, and the Red Spot's transits kept where asked, in order of time.
std::vector<EventLine> eventLinesOf(const std::vector<events::Event>& found, double from, double to,
                                    const events::ListingOptions& options,
                                    const std::optional<events::RedSpotLongitude>& redSpot) {
    std::vector<events::ListedEdge> spot;
    if (redSpot)
        for (const double ut : events::findRedSpotTransits(*redSpot, from, to))
            if (events::ListedEdge edge = events::listMoment(ut, true, options); edge.shown)
                spot.push_back(edge);
    std::vector<EventLine> lines;
    std::size_t next = 0;
    events::listEdges(
        events::eventsIn(found), from, to, options, [&](const events::ShownEdge& shown) {
            for (; next < spot.size() && spot[next].ut < shown.edge().ut; ++next)
                lines.push_back(lineOf(spot[next], "GRS"));
            lines.push_back(lineOf(shown.edge(), events::codeOf(shown.listed.event, shown.start)));
        });
    for (; next < spot.size(); ++next) lines.push_back(lineOf(spot[next], "GRS"));
    return lines;
}

// Each mutual event that can be seen (with visible, from the site), marked on the curve of
// the moon behind at its middle, in the bands' days and zone.
std::vector<MutualMark> mutualMarksOf(const std::vector<events::MutualEvent>& found,
                                      const OffsetModel& offsets,
                                      const events::ListingOptions& options) {
    std::vector<MutualMark> marks;
    for (const events::ListedMutualEvent& l : events::listMutualEvents(found, options)) {
        const long long seconds = events::unixSecondsOf(l.middle.ut);
        const int offset = l.middle.localOffsetSeconds.value_or(0);
        const std::string depth = std::to_string(int(std::lround(l.event.magnitude * 100)));
        marks.push_back({l.event.back,
                         l.middle.ut,
                         offsets(l.middle.ut)[std::size_t(l.event.back)],
                         {events::dayOfMonthOf(seconds, offset), events::minuteOf(seconds, offset),
                          events::mutualCodeOf(l.event) + ' ' + depth}});
    }
    return marks;
}

}  // namespace

ChartPage monthChart(const ChartRequest& request, const ChartMoons& moons) {
    ChartPage page;
    page.bands = dayBandsOf(request.year, request.month, request.zone);
    page.view = request.view;
    page.layout = pageLayoutOf(request.paper, page.bands.days());
    const double from = page.bands.starts.front(), to = page.bands.starts.back();
    // The three searches of the month walk the same days: one track of Jupiter serves them.
    const events::JupiterTrack track = events::searchTrack(from, to);
    const std::vector<events::Event> found = events::findEvents(track, from, to);
    const OffsetModel offsets = moons.offsetsOver(track, from, to);
    page.tracks = moonTracks(offsets, moons.hiddenSpans(found, from, to), from, to);
    const events::ListingOptions table = tableOptionsOf(request);
    page.events = eventLinesOf(found, from, to, table, request.redSpot);
    page.mutual = mutualMarksOf(events::findMutualEvents(track, from, to), offsets, table);
    page.modelLine = moons.description;
    std::optional<ViewSite> site;
    if (request.site) {
        page.siteName = request.siteName;
        const double middle = (from + to) / 2;
        site = ViewSite{request.siteName, request.site->latitudeDegrees,
                        ephemeris::jupiterSkyAt(middle).place.declinationDegrees};
    }
    page.viewLine = viewCaption(request.view, site);
    if (request.nowUt && *request.nowUt >= from && *request.nowUt < to)
        page.today = int(
            std::upper_bound(page.bands.starts.begin(), page.bands.starts.end(), *request.nowUt) -
            page.bands.starts.begin());
    return page;
}

}  // namespace chart
