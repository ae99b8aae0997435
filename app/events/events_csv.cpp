#include <cstdio>

#include "app/event_times.h"
#include "app/events/events_formats.h"

namespace {

std::string degreesOf(const std::optional<double>& altitude) {
    if (!altitude) return "";
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", *altitude);
    return text;
}

}  // namespace

std::string eventsCsv(const std::vector<ListedEvent>& listed, const EventsOptions&, double fromUt,
                      double toUt) {
    std::string csv = "utc,local,moon,phenomenon,edge,code,jupiter_altitude,sun_altitude\n";
    for (const ShownEdge& shown : shownEdgesWithin(listed, fromUt, toUt)) {
        const events::Event& event = shown.listed->event;
        const ListedEdge& edge = shown.edge();
        const long long seconds = unixSecondsOf(edge.ut);
        const std::string code = codeOf(event, shown.start);
        csv += isoUtOf(seconds) + ',' +
               (edge.localOffsetSeconds ? isoLocalOf(seconds, *edge.localOffsetSeconds) : "") +
               ',' + moonNameOf(event.moon) + ',' + phenomenonNameOf(event.phenomenon) + ',' +
               (shown.start ? "start" : "end") + ',' +
               // An edge that cannot be seen, kept by --all, has its code in brackets.
               (edge.seen ? code : '(' + code + ')') + ',' + degreesOf(edge.jupiterAltitude) + ',' +
               degreesOf(edge.sunAltitude) + '\n';
    }
    return csv;
}
