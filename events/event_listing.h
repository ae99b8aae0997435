#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "events/event.h"
#include "events/site_altitude.h"

namespace events {

// What a listing tells of each edge of an event, and which edges it keeps.
struct ListingOptions {
    bool local = false;                      // local offsets by the zone's rules (TZ)
    std::optional<int> utOffsetMinutes;      // local offsets fixed instead: UT = local time + it
    std::optional<Site> site;                // Jupiter's and the Sun's altitudes there
    bool visible = false;                    // only the edges seen from the site, as follows
    double jupiterAbove = 5, sunBelow = -6;  // degrees of altitude
    bool all = false;                        // the edges that cannot be seen too
};

// One edge of an event as the lists show it.
struct ListedEdge {
    double ut;                              // Julian day
    std::optional<int> localOffsetSeconds;  // local time = UT + this, when local times are asked
    std::optional<double> jupiterAltitude, sunAltitude;  // degrees, at the site
    bool seen;     // not so while the moon is dark or hidden (kept only with all)
    bool visible;  // Jupiter high enough and the Sun low enough at the site, or no site
    bool shown;    // what the options keep
};

// Whether the options keep an edge: seen, or all of them asked for; and in view at the site,
// or not asked to be.
inline bool keptBy(const ListedEdge& edge, const ListingOptions& options) {
    return (edge.seen || options.all) && (edge.visible || !options.visible);
}

struct ListedEvent {
    Event event;
    ListedEdge start, end;
};

// An edge the options keep, of one listed event.
struct ShownEdge {
    const ListedEvent& listed;
    bool start;
    const ListedEdge& edge() const { return start ? listed.start : listed.end; }
};

// Events handed over one at a time in order of start, and a call that hands them: the
// search as it finds them, or a list already found (which must outlive the call).
using EventSink = std::function<void(const Event&)>;
using EventSource = std::function<void(const EventSink&)>;
EventSource searchedEvents(double fromUt, double toUt);
EventSource eventsIn(const std::vector<Event>& found);

// The local offset east of UT, in seconds, that the options ask for at a moment (seconds since
// 1970 UT): none without local times, a zone's own to the nearest minute.
std::optional<int> localOffsetAt(long long seconds, const ListingOptions& options);

// One moment as a listing shows it: its local offset, the altitudes, and whether the options
// keep it, seen or not.
ListedEdge listMoment(double ut, bool seen, const ListingOptions& options);

// An event with each edge's local offset, altitudes and standing under the options.
ListedEvent listEvent(const Event& event, const ListingOptions& options);

// The edges kept within [fromUt, toUt), handed to take in order of time as soon as no edge
// still to come can go before them: only the events whose end is still to come are held.
void listEdges(const EventSource& events, double fromUt, double toUt, const ListingOptions& options,
               const std::function<void(const ShownEdge&)>& take);

// The events the options keep an edge of, handed to take in order of start.
void listEvents(const EventSource& events, const ListingOptions& options,
                const std::function<void(const ListedEvent&)>& take);

}  // namespace events
