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
    events::listEdges(source, fromUt, toUt, listingOptionsOf(options), [&](const ShownEdge& shown) {
        const Event& event = shown.listed.event;
        const ListedEdge& edge = shown.edge();
        const long long seconds = unixSecondsOf(edge.ut);
        const std::string code = codeOf(event, shown.start);
        out << isoUtOf(seconds) + ',' +
                   (edge.localOffsetSeconds ? isoLocalOf(seconds, *edge.localOffsetSeconds) : "") +
                   ',' + moonNameOf(event.moon) + ',' + phenomenonNameOf(event.phenomenon) + ',' +
                   (shown.start ? "start" : "end") + ',' +
                   // An edge that cannot be seen, kept by --all, has its code in brackets.
                   (edge.seen ? code : '(' + code + ')') + ',' + degreesOf(edge.jupiterAltitude) +
                   ',' + degreesOf(edge.sunAltitude) + '\n';
    });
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
