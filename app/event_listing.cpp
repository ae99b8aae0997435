/*
 * Adds to each found event what the lists need to know of its two edges: the local offset, the
 * altitudes at a site and whether the options keep the edge. listEvents works this out once, and
 * shownEdgesWithin then picks the kept edges of a span in order of time, pointing into the listed
 * events without copying them. The functions that give names, codes and phrases index fixed
 * tables, so those tables must keep the order of the moon numbers and of the Phenomenon values.
 */
#include "app/event_listing.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "ephemeris/jupiter_sky.h"
#include "ephemeris/sky_place.h"

namespace {

using events::Phenomenon;

// Indexed by an event's moon, 0 for Io to 3 for Callisto, with no check of the range.
const char* const moonNames[] = {"Io", "Europa", "Ganymede", "Callisto"};
const char* const moonNumerals[] = {"I", "II", "III", "IV"};

// A fixed offset wins over the machine's zone; with neither, the result is empty and only UT is
// shown. The sign turns because the option means UT = local time + H: 300 minutes give -18000
// seconds.
std::optional<int> localOffsetAt(long long seconds, const EventsOptions& options) {
    if (options.utOffsetMinutes) return -*options.utOffsetMinutes * 60;
    if (!options.local) return std::nullopt;
    // The zone's own rules, daylight saving included, as the C library reads TZ.
    const std::time_t t = std::time_t(seconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    return int(tm.tm_gmtoff);
}

ListedEdge listEdge(const events::Event& event, bool start, const EventsOptions& options) {
    ListedEdge edge{};
    edge.ut = start ? event.startUt : event.endUt;
    edge.localOffsetSeconds = localOffsetAt(unixSecondsOf(edge.ut), options);
    edge.seen = start ? event.startSeen : event.endSeen;
    // Without a site, or without --visible, this stands and only seen and all decide.
    edge.visible = true;
    if (options.site) {
        edge.jupiterAltitude =
            events::altitudeDegrees(ephemeris::jupiterSkyAt(edge.ut).place, edge.ut, *options.site);
        edge.sunAltitude =
            events::altitudeDegrees(ephemeris::sunPlaceAt(edge.ut), edge.ut, *options.site);
        // Both limits are strict: an edge with Jupiter at exactly jupiterAbove is not visible.
        if (options.visible)
            edge.visible = *edge.jupiterAltitude > options.jupiterAbove &&
                           *edge.sunAltitude < options.sunBelow;
    }
    // --all brings back edges that cannot be seen, but not those that --visible rules out.
    edge.shown = (edge.seen || options.all) && edge.visible;
    return edge;
}

}  // namespace

std::vector<ListedEvent> listEvents(const std::vector<events::Event>& found,
                                    const EventsOptions& options) {
    std::vector<ListedEvent> listed;
    for (const events::Event& event : found)
        listed.push_back({event, listEdge(event, true, options), listEdge(event, false, options)});
    return listed;
}

std::string moonNameOf(int moon) {
    return moonNames[moon];
}

std::string phenomenonNameOf(Phenomenon phenomenon) {
    static const char* const names[] = {"transit", "shadow", "occultation", "eclipse"};
    return names[int(phenomenon)];
}

std::string codeOf(const events::Event& event, bool start) {
    // Ingress and egress across the disc, disappearance and reappearance behind or in it.
    static const char* const codes[][2] = {
        {"Tr.I", "Tr.E"}, {"Sh.I", "Sh.E"}, {"Oc.D", "Oc.R"}, {"Ec.D", "Ec.R"}};
    // The row is the phenomenon, the column 0 for the start: the start of an eclipse of moon 1 is
    // "II.Ec.D".
    return std::string(moonNumerals[event.moon]) + "." +
           codes[int(event.phenomenon)][start ? 0 : 1];
}

std::string wordsOf(const events::Event& event, bool start) {
    static const char* const words[][2] = {
        {" begins its transit across Jupiter", " ends its transit"},
        {"'s shadow falls on Jupiter", "'s shadow leaves Jupiter"},
        {" disappears behind Jupiter", " reappears from behind Jupiter"},
        {" disappears into Jupiter's shadow", " reappears from Jupiter's shadow"}};
    return moonNames[event.moon] + std::string(words[int(event.phenomenon)][start ? 0 : 1]);
}

// Meant for an edge whose seen is false; it does not test that itself.
std::string unseenReasonOf(const events::Event& event) {
    return moonNames[event.moon] + std::string(event.phenomenon == Phenomenon::occultation
                                                   ? " is in Jupiter's shadow"
                                                   : " is behind Jupiter");
}

// 2440587.5 is the Julian day of 1970-01-01 00:00 UT, so 2440588.0 gives 43200.
long long unixSecondsOf(double ut) {
    return std::llround((ut - 2440587.5) * 86400);
}

std::vector<ShownEdge> shownEdgesWithin(const std::vector<ListedEvent>& listed, double fromUt,
                                        double toUt) {
    std::vector<ShownEdge> shown;
    for (const ListedEvent& e : listed)
        for (const bool start : {true, false}) {
            // Each edge is judged alone, so an event that began before the span can give just its
            // end. The result points into listed, which must outlive it and stay unchanged.
            const ListedEdge& edge = start ? e.start : e.end;
            if (edge.shown && edge.ut >= fromUt && edge.ut < toUt) shown.push_back({&e, start});
        }
    // A stable sort keeps edges of equal time in listed order, an event's start before its end.
    std::stable_sort(shown.begin(), shown.end(), [](const ShownEdge& a, const ShownEdge& b) {
        return a.edge().ut < b.edge().ut;
    });
    return shown;
}
