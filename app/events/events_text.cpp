#include <cstdio>

#include "app/events/events_formats.h"
#include "events/event_times.h"
#include "events/event_words.h"

using events::codeOf;
using events::dateOf;
using events::Event;
using events::EventSource;
using events::isoUtOf;
using events::ListedEdge;
using events::minuteOf;
using events::offsetOf;
using events::ShownEdge;
using events::unixSecondsOf;
using events::unseenReasonOf;
using events::wordsOf;

namespace {

std::string padded(std::string text, std::size_t width) {
    if (text.size() < width) text.resize(width, ' ');
    return text;
}

std::string altitudeOf(double degrees) {
    char text[16];
    std::snprintf(text, sizeof text, "%7.1f", degrees);
    return text;
}

std::string headingOf(const EventsOptions& options, double fromUt, double toUt) {
    const long long from = unixSecondsOf(fromUt), to = unixSecondsOf(toUt);
    std::string heading = "Events of Jupiter's moons from " + isoUtOf(from).substr(0, 10) + ' ' +
                          minuteOf(from, 0) + " to " + isoUtOf(to).substr(0, 10) + ' ' +
                          minuteOf(to, 0) + " UT\n";
    if (options.site) {
        char site[96];
        std::snprintf(site, sizeof site,
                      "Altitudes in degrees at latitude %.4f, longitude %.4f (east +)\n",
                      options.site->latitudeDegrees, options.site->longitudeDegrees);
        heading += site;
    }
    heading +=
        "I Io, II Europa, III Ganymede, IV Callisto; Tr transit, Sh shadow transit,\n"
        "Oc occultation, Ec eclipse; I/E ingress/egress, D/R disappearance/reappearance\n";
    return heading;
}

std::string columnsOf(const EventsOptions& options, bool local) {
    std::string columns = local ? "  local         UT     " : "  UT     ";
    columns += "code      ";
    if (options.site) columns += "Jupiter    Sun  ";
    return columns + "event\n";
}

}  // namespace

void writeEventsText(std::ostream& out, const EventSource& source, const EventsOptions& options,
                     double fromUt, double toUt) {
    out << headingOf(options, fromUt, toUt);
    const bool local = options.local || options.utOffsetMinutes;
    std::string day;
    bool any = false;
    events::listEdges(source, fromUt, toUt, listingOptionsOf(options), [&](const ShownEdge& s) {
        const Event& event = s.listed.event;
        const ListedEdge& edge = s.edge();
        const long long seconds = unixSecondsOf(edge.ut);
        // Days are the local ones when local times are asked, so that a night stays together.
        const int offset = local ? *edge.localOffsetSeconds : 0;
        std::string line;
        if (dateOf(seconds, offset) != day) {
            day = dateOf(seconds, offset);
            line += '\n' + day + (local ? " (local time)\n" : "\n") + columnsOf(options, local);
        }
        line += "  ";
        if (local) line += minuteOf(seconds, offset) + ' ' + offsetOf(offset) + "  ";
        line += minuteOf(seconds, 0) + "  ";
        const std::string code = codeOf(event, s.start);
        line += padded(edge.seen ? code : '(' + code + ')', 10);
        if (options.site)
            line += altitudeOf(*edge.jupiterAltitude) + altitudeOf(*edge.sunAltitude) + "  ";
        line += wordsOf(event, s.start);
        if (!edge.seen) line += " (not seen: " + unseenReasonOf(event) + ')';
        out << line << '\n';
        any = true;
    });
    if (!any) out << "\nNo events in this span.\n";
}
