#include <cstdio>

#include "app/event_times.h"
#include "app/events/events_formats.h"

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

std::string eventsText(const std::vector<ListedEvent>& listed, const EventsOptions& options,
                       double fromUt, double toUt) {
    std::string text = headingOf(options, fromUt, toUt);
    const std::vector<ShownEdge> shown = shownEdgesWithin(listed, fromUt, toUt);
    if (shown.empty()) return text + "\nNo events in this span.\n";
    const bool local = options.local || options.utOffsetMinutes;
    std::string day;
    for (const ShownEdge& s : shown) {
        const events::Event& event = s.listed->event;
        const ListedEdge& edge = s.edge();
        const long long seconds = unixSecondsOf(edge.ut);
        // Days are the local ones when local times are asked, so that a night stays together.
        const int offset = local ? *edge.localOffsetSeconds : 0;
        if (dateOf(seconds, offset) != day) {
            day = dateOf(seconds, offset);
            text += '\n' + day + (local ? " (local time)\n" : "\n") + columnsOf(options, local);
        }
        text += "  ";
        if (local) text += minuteOf(seconds, offset) + ' ' + offsetOf(offset) + "  ";
        text += minuteOf(seconds, 0) + "  ";
        const std::string code = codeOf(event, s.start);
        text += padded(edge.seen ? code : '(' + code + ')', 10);
        if (options.site)
            text += altitudeOf(*edge.jupiterAltitude) + altitudeOf(*edge.sunAltitude) + "  ";
        text += wordsOf(event, s.start);
        if (!edge.seen) text += " (not seen: " + unseenReasonOf(event) + ')';
        text += '\n';
    }
    return text;
}
