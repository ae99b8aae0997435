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

// The span, the site and the key to the codes, under a title such as "Events".
std::string headingOf(const std::string& title, const EventsOptions& options, double fromUt,
                      double toUt, const std::string& key) {
    const long long from = unixSecondsOf(fromUt), to = unixSecondsOf(toUt);
    std::string heading = title + " of Jupiter's moons from " + isoUtOf(from).substr(0, 10) + ' ' +
                          minuteOf(from, 0) + " to " + isoUtOf(to).substr(0, 10) + ' ' +
                          minuteOf(to, 0) + " UT\n";
    if (options.site)
        heading += "Altitudes in degrees at " +
                   std::string(options.homeSite ? "the home site, " : "") +
                   siteNameOf({*options.site, options.siteName}) + " (east +)\n";
    return heading + key;
}

// A time of day to the second, HH:MM:SS, at an offset from UT.
std::string secondOf(long long seconds, int offsetSeconds) {
    return events::isoLocalOf(seconds, offsetSeconds).substr(11, 8);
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
    out << headingOf("Events", options, fromUt, toUt,
                     "I Io, II Europa, III Ganymede, IV Callisto; Tr transit, Sh shadow transit,\n"
                     "Oc occultation, Ec eclipse; I/E ingress/egress, D/R "
                     "disappearance/reappearance\n");
    if (options.redSpotGiven) out << redSpotHeading(*options.redSpotGiven, fromUt);
    const bool local = options.local || options.utOffsetMinutes;
    std::string day;
    bool any = false;
    // One line: the day's heading when it is a new day, the times, the code and the words.
    const auto write = [&](const ListedEdge& edge, const std::string& code,
                           const std::string& words) {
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
        line += padded(code, 10);
        if (options.site)
            line += altitudeOf(*edge.jupiterAltitude) + altitudeOf(*edge.sunAltitude) + "  ";
        out << line + words << '\n';
        any = true;
    };
    const std::vector<ListedEdge> spot = listedRedSpotTransits(options, fromUt, toUt);
    std::size_t next = 0;
    const auto writeSpotBefore = [&](double ut) {
        for (; next < spot.size() && spot[next].ut < ut; ++next)
            write(spot[next], "GRS", "the Red Spot crosses the central meridian");
    };
    events::listEdges(source, fromUt, toUt, listingOptionsOf(options), [&](const ShownEdge& s) {
        const Event& event = s.listed.event;
        const ListedEdge& edge = s.edge();
        writeSpotBefore(edge.ut);
        const std::string code = codeOf(event, s.start);
        write(edge, edge.seen ? code : '(' + code + ')',
              wordsOf(event, s.start) +
                  (edge.seen ? "" : " (not seen: " + unseenReasonOf(event) + ')'));
    });
    writeSpotBefore(toUt);
    if (!any) out << "\nNo events in this span.\n";
}

void writeMutualText(std::ostream& out, const std::vector<events::MutualEvent>& found,
                     const EventsOptions& options, double fromUt, double toUt) {
    out << headingOf("Mutual events", options, fromUt, toUt,
                     "1 Io, 2 Europa, 3 Ganymede, 4 Callisto; 2o1 Europa occults Io, 1e2 Io's\n"
                     "shadow falls on Europa; the share of the moon's diameter covered at the\n"
                     "middle, and of its light lost\n");
    const bool local = options.local || options.utOffsetMinutes;
    const std::vector<events::ListedMutualEvent> listed =
        events::listMutualEvents(found, listingOptionsOf(options));
    std::string day;
    for (const events::ListedMutualEvent& l : listed) {
        const events::MutualEvent& e = l.event;
        const long long middle = unixSecondsOf(e.middleUt);
        // The day is the middle's, local when local times are asked.
        const int offset = local ? *l.middle.localOffsetSeconds : 0;
        std::string line;
        if (dateOf(middle, offset) != day) {
            day = dateOf(middle, offset);
            line += '\n' + day + (local ? " (local time)\n" : "\n") +
                    "  start     middle    end       " + (local ? "       " : "") + "code   " +
                    (options.site ? "Jupiter    Sun  " : "") + "event\n";
        }
        for (const events::ListedEdge* edge : {&l.start, &l.middle, &l.end})
            line += "  " + secondOf(unixSecondsOf(edge->ut), local ? *edge->localOffsetSeconds : 0);
        if (local) line += ' ' + offsetOf(offset);
        const std::string code = events::mutualCodeOf(e);
        line += "  " + padded(e.hidden ? '(' + code + ')' : code, 5);
        if (options.site)
            line +=
                altitudeOf(*l.middle.jupiterAltitude) + altitudeOf(*l.middle.sunAltitude) + "  ";
        else
            line += "  ";
        line += events::mutualWordsOf(e);
        if (e.hidden) line += " (not seen: " + events::hiddenReasonOf(e) + ')';
        out << line << '\n';
    }
    if (listed.empty()) out << '\n' << events::noMutualEventsWhy(fromUt, toUt) << '\n';
}
