#include <cstdio>

#include "app/events/events_formats.h"
#include "events/event_times.h"
#include "events/event_words.h"

using events::codeOf;
using events::Event;
using events::EventSource;
using events::isoLocalOf;
using events::isoUtOf;
using events::ListedEdge;
using events::moonNameOf;
using events::phenomenonNameOf;
using events::ShownEdge;
using events::unixSecondsOf;

namespace {

std::string degreesOf(const std::optional<double>& altitude) {
    if (!altitude) return "";
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", *altitude);
    return text;
}

}  // namespace

void writeEventsCsv(std::ostream& out, const EventSource& source, const EventsOptions& options,
                    double fromUt, double toUt) {
    out << "utc,local,moon,phenomenon,edge,code,jupiter_altitude,sun_altitude\n";
    // A row from the moment's times and altitudes and the four columns between them.
    const auto write = [&](const ListedEdge& edge, const std::string& middle) {
        const long long seconds = unixSecondsOf(edge.ut);
        out << isoUtOf(seconds) + ',' +
                   (edge.localOffsetSeconds ? isoLocalOf(seconds, *edge.localOffsetSeconds) : "") +
                   ',' + middle + ',' + degreesOf(edge.jupiterAltitude) + ',' +
                   degreesOf(edge.sunAltitude) + '\n';
    };
    // The Red Spot's transits, asked by --red-spot, in their place among the edges: of no
    // moon, their one moment the middle.
    const std::vector<ListedEdge> spot = listedRedSpotTransits(options, fromUt, toUt);
    std::size_t next = 0;
    const auto writeSpotBefore = [&](double ut) {
        for (; next < spot.size() && spot[next].ut < ut; ++next)
            write(spot[next], ",red spot transit,middle,GRS");
    };
    events::listEdges(source, fromUt, toUt, listingOptionsOf(options), [&](const ShownEdge& shown) {
        const Event& event = shown.listed.event;
        const ListedEdge& edge = shown.edge();
        writeSpotBefore(edge.ut);
        const std::string code = codeOf(event, shown.start);
        write(edge, moonNameOf(event.moon) + ',' + phenomenonNameOf(event.phenomenon) + ',' +
                        (shown.start ? "start" : "end") + ',' +
                        // An edge that cannot be seen, kept by --all, has its code in brackets.
                        (edge.seen ? code : '(' + code + ')'));
    });
    writeSpotBefore(toUt);
}

void writeMutualCsv(std::ostream& out, const std::vector<events::MutualEvent>& found,
                    const EventsOptions& options) {
    out << "start,middle,end,local_start,local_middle,local_end,code,phenomenon,magnitude,phase,"
           "light_lost,jupiter_distance,jupiter_altitude,sun_altitude\n";
    const auto fraction = [](double value, const char* format) {
        char text[32];
        std::snprintf(text, sizeof text, format, value);
        return std::string(text);
    };
    for (const events::ListedMutualEvent& l :
         events::listMutualEvents(found, listingOptionsOf(options))) {
        const events::MutualEvent& e = l.event;
        std::string row;
        for (const ListedEdge* edge : {&l.start, &l.middle, &l.end})
            row += isoUtOf(unixSecondsOf(edge->ut)) + ',';
        for (const ListedEdge* edge : {&l.start, &l.middle, &l.end})
            row += (edge->localOffsetSeconds
                        ? isoLocalOf(unixSecondsOf(edge->ut), *edge->localOffsetSeconds)
                        : "") +
                   ',';
        const std::string code = events::mutualCodeOf(e);
        // A hidden event, kept by --all, has its code in brackets as an unseen edge has.
        out << row + (e.hidden ? '(' + code + ')' : code) + ',' + phenomenonNameOf(e.phenomenon) +
                   ',' + fraction(e.magnitude, "%.3f") + ',' + events::phaseNameOf(e.phase) + ',' +
                   fraction(e.lightLost, "%.3f") + ',' + fraction(e.jupiterDistance, "%.2f") + ',' +
                   degreesOf(l.middle.jupiterAltitude) + ',' + degreesOf(l.middle.sunAltitude) +
                   '\n';
    }
}
