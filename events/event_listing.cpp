#include "events/event_listing.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

#include "ephemeris/jupiter_sky.h"
#include "ephemeris/sky_place.h"
#include "events/event_search.h"
#include "events/event_times.h"
#include "events/local_zone.h"

namespace events {

std::optional<int> localOffsetAt(long long seconds, const ListingOptions& options) {
    if (options.utOffsetMinutes) return -*options.utOffsetMinutes * 60;
    if (!options.local) return std::nullopt;
    // A zone of local mean time is off by seconds (Berlin's +0:53:28 before 1893); its local
    // times are written with a +hh:mm label, so both take the offset to the nearest minute.
    const int offset = zoneOffsetAt(seconds);
    return (offset + (offset < 0 ? -30 : 30)) / 60 * 60;
}

ListedEdge listMoment(double ut, bool seen, const ListingOptions& options) {
    ListedEdge edge{};
    edge.ut = ut;
    edge.localOffsetSeconds = localOffsetAt(unixSecondsOf(edge.ut), options);
    edge.seen = seen;
    edge.visible = true;
    if (options.site) {
        edge.jupiterAltitude =
            altitudeDegrees(ephemeris::jupiterSkyAt(edge.ut).place, edge.ut, *options.site);
        edge.sunAltitude = altitudeDegrees(ephemeris::sunPlaceAt(edge.ut), edge.ut, *options.site);
        edge.visible =
            *edge.jupiterAltitude > options.jupiterAbove && *edge.sunAltitude < options.sunBelow;
    }
    edge.shown = keptBy(edge, options);
    return edge;
}

EventSource searchedEvents(double fromUt, double toUt) {
    // The search a stretch at a time, so that a century holds no more than a stretch: its
    // steps lie on a grid of their own, so every stretch finds an event the same, and each
    // event is handed over by the stretch it starts in (the first, by any it is under way in).
    constexpr double stretchDays = 100;
    return [=](const EventSink& take) {
        for (int k = 0; fromUt + k * stretchDays < toUt; ++k) {
            const double from = fromUt + k * stretchDays;
            for (const Event& e : findEvents(from, std::min(from + stretchDays, toUt)))
                if (k == 0 || e.startUt >= from) take(e);
        }
    };
}

EventSource eventsIn(const std::vector<Event>& found) {
    return [&found](const EventSink& take) {
        for (const Event& e : found) take(e);
    };
}

ListedEvent listEvent(const Event& event, const ListingOptions& options) {
    return {event, listMoment(event.startUt, event.startSeen, options),
            listMoment(event.endUt, event.endSeen, options)};
}

void listEdges(const EventSource& events, double fromUt, double toUt, const ListingOptions& options,
               const std::function<void(const ShownEdge&)>& take) {
    const auto kept = [&](const ListedEdge& e) { return e.shown && e.ut >= fromUt && e.ut < toUt; };
    // The ends to come, by their time and then by their events' order, so that an end at the
    // very moment of a later event's edge goes first.
    std::map<std::pair<double, long long>, ListedEvent> open;
    long long count = 0;
    const auto endUpTo = [&](double ut) {
        for (auto first = open.begin(); first != open.end() && first->first.first <= ut;
             first = open.erase(first))
            take({first->second, false});
    };
    events([&](const Event& event) {
        const ListedEvent listed = listEvent(event, options);
        // Every edge to come lies at or after this start.
        endUpTo(listed.start.ut);
        if (kept(listed.start)) take({listed, true});
        if (kept(listed.end)) open.emplace(std::pair(listed.end.ut, count), listed);
        ++count;
    });
    endUpTo(std::numeric_limits<double>::infinity());
}

void listEvents(const EventSource& events, const ListingOptions& options,
                const std::function<void(const ListedEvent&)>& take) {
    events([&](const Event& event) {
        const ListedEvent listed = listEvent(event, options);
        // A phenomenon is kept whole when the options keep either of its edges.
        if (listed.start.shown || listed.end.shown) take(listed);
    });
}

}  // namespace events
