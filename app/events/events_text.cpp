#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>

#include "app/events/events_formats.h"
#include "app/events/events_nights.h"
#include "events/event_times.h"
#include "events/event_words.h"

using events::codeOf;
using events::dateOf;
using events::Event;
using events::EventSource;
using events::isoUtOf;
using events::ListedEdge;
using events::minuteOf;
using events::nearestMinute;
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
    // The date of the minute shown, so that 23:59:45 is 00:00 of the next day.
    const auto moment = [](double ut) {
        const std::string iso = isoUtOf(nearestMinute(unixSecondsOf(ut)));
        return iso.substr(0, 10) + ' ' + iso.substr(11, 5);
    };
    std::string heading =
        title + " of Jupiter's moons from " + moment(fromUt) + " to " + moment(toUt) + " UT\n";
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

namespace {

// The headings of a text as its lines go by in order of time: a night's, with the Sun's and
// Jupiter's, for every night of the span, or a UT day's for each day that has a line.
class Headings {
public:
    Headings(std::ostream& out, const EventsOptions& options, double fromUt, double toUt,
             std::string columns)
        : out_(out),
          options_(options),
          from_(unixSecondsOf(fromUt)),
          to_(unixSecondsOf(toUt)),
          columns_(std::move(columns)),
          nights_(byNights(options)) {}

    // Heads the group of a line at this moment, and every empty night before it.
    void reach(long long seconds) {
        // By the minute the line shows, as the days of the UT text go.
        seconds = std::max(nearestMinute(seconds), from_);
        if (!nights_) {
            if (dateOf(seconds, 0) == day_) return;
            day_ = dateOf(seconds, 0);
            out_ << '\n' << day_ << '\n' << columns_;
            return;
        }
        if (!noon_) headNight(nightStartOf(from_, options_));
        while (seconds >= next_) headNight(next_);
        if (!columned_) out_ << columns_;
        columned_ = true;
    }

    // Heads the nights left to the span's end.
    void finish() {
        if (!nights_) return;
        if (!noon_) headNight(nightStartOf(from_, options_));
        while (next_ < to_) headNight(next_);
    }

private:
    void headNight(long long noon) {
        noon_ = noon;
        next_ = nextNightStartOf(noon, options_);
        columned_ = false;
        out_ << '\n'
             << nightNameOf(noon, options_)
             << (options_.local || options_.utOffsetMinutes ? " (local time)\n" : " (UT)\n")
             << nightSkyOf(noon, next_, options_);
    }

    std::ostream& out_;
    const EventsOptions& options_;
    long long from_, to_;
    std::string columns_;
    bool nights_;
    std::string day_;
    std::optional<long long> noon_;
    long long next_ = 0;
    bool columned_ = false;
};

// "Io's transit", "Europa's shadow transit".
std::string phenomenonOf(const Event& event) {
    static const char* const names[] = {"transit", "shadow transit", "occultation", "eclipse"};
    return events::moonNameOf(event.moon) + "'s " + names[int(event.phenomenon)];
}

// "2 h 16 min", "45 min", "3 h".
std::string lengthOf(long long minutes) {
    if (minutes < 60) return std::to_string(minutes) + " min";
    const std::string hours = std::to_string(minutes / 60) + " h";
    return minutes % 60 ? hours + ' ' + std::to_string(minutes % 60) + " min" : hours;
}

// The codes of the edges without their I/E or D/R: "I.Tr".
std::string phenomenonCodeOf(const Event& event) {
    const std::string code = codeOf(event, true);
    return code.substr(0, code.rfind('.'));
}

// A phenomenon's line: "Io's transit 23:23-01:39, 2 h 16 min", local times with UT after
// them, an edge that cannot be seen in brackets with why, and with a site whether it is seen.
std::string phenomenonLineOf(const events::ListedEvent& l, const EventsOptions& options,
                             bool local) {
    const long long start = unixSecondsOf(l.start.ut), end = unixSecondsOf(l.end.ut);
    const auto timeOf = [&](const ListedEdge& edge, long long seconds, bool inUt) {
        const std::string time = minuteOf(seconds, inUt || !local ? 0 : *edge.localOffsetSeconds);
        return edge.seen || inUt ? time : '(' + time + ')';
    };
    std::string line = "  " + padded(phenomenonCodeOf(l.event), 8) + phenomenonOf(l.event) + ' ' +
                       timeOf(l.start, start, false) + '-' + timeOf(l.end, end, false) + ", " +
                       lengthOf((nearestMinute(end) - nearestMinute(start)) / 60);
    if (local)
        line += " (" + timeOf(l.start, start, true) + '-' + timeOf(l.end, end, true) + " UT)";
    for (const auto& [edge, which] : {std::pair(&l.start, "start"), std::pair(&l.end, "end")})
        if (!edge->seen)
            line += std::string("; its ") + which + " not seen: " + unseenReasonOf(l.event);
    if (options.site) {
        const bool first = l.start.seen && l.start.visible, last = l.end.seen && l.end.visible;
        line += first && last ? "; seen"
                : first       ? "; seen at its start"
                : last        ? "; seen at its end"
                              : "; not seen from the site";
    }
    return line;
}

// Why a span lists nothing though it holds phenomena, edges or mutual events: "Nothing to
// list in this span: 12 phenomena left out, 9 not seen from the site (...), 3 that cannot be
// seen (...)."
std::string leftOutOf(int notInView, int hidden, const EventsOptions& options, const char* one,
                      const char* many) {
    const auto count = [&](int n) { return std::to_string(n) + ' ' + (n == 1 ? one : many); };
    const std::string rule = "Jupiter below " + limitOf(options.jupiterAbove) +
                             " or the Sun above " + limitOf(options.sunBelow);
    std::string why;
    if (notInView)
        why += ", " + std::to_string(notInView) + " not seen from the site (" + rule +
               "; without --visible they are listed)";
    if (hidden)
        why += ", " + std::to_string(hidden) +
               " that cannot be seen (the moon dark or hidden; --all lists them)";
    return "\nNothing to list in this span: " + count(notInView + hidden) + " left out" + why +
           ".\n";
}

}  // namespace

void writeEventsText(std::ostream& out, const EventSource& source, const EventsOptions& options,
                     double fromUt, double toUt) {
    std::string key =
        "I Io, II Europa, III Ganymede, IV Callisto; Tr transit, Sh shadow transit,\n"
        "Oc occultation, Ec eclipse; I/E ingress/egress, D/R disappearance/reappearance\n";
    if (!options.edges)
        key += "Each phenomenon once, from its start to its end (--edges lists each edge).\n";
    if (!options.all)
        key +=
            "Edges that cannot be seen (the moon dark or hidden) are left out: --all keeps "
            "them.\n";
    if (options.visible) {
        char rule[160];
        std::snprintf(rule, sizeof rule,
                      "Only what is seen from the site is listed, Jupiter above %g\u00b0 and the "
                      "Sun below %g\u00b0.\n",
                      options.jupiterAbove, options.sunBelow);
        key += rule;
    }
    out << headingOf("Events", options, fromUt, toUt, key);
    if (options.redSpotGiven) out << redSpotHeading(*options.redSpotGiven, fromUt);
    const bool local = options.local || options.utOffsetMinutes;
    const std::vector<ListedEdge> spot = listedRedSpotTransits(options, fromUt, toUt);
    std::size_t next = 0;
    bool any = false;
    // Every edge or phenomenon comes, so that those left out can be counted.
    const events::ListingOptions asked = listingOptionsOf(options);
    events::ListingOptions every = asked;
    every.visible = false;
    every.all = true;
    int notInView = 0, hidden = 0;
    if (options.edges) {
        Headings headings(out, options, fromUt, toUt, columnsOf(options, local));
        // One line: the times, the code and the words, under the night's or day's heading.
        const auto write = [&](const ListedEdge& edge, const std::string& code,
                               const std::string& words) {
            const long long seconds = unixSecondsOf(edge.ut);
            headings.reach(seconds);
            const int offset = local ? *edge.localOffsetSeconds : 0;
            std::string line = "  ";
            if (local) line += minuteOf(seconds, offset) + ' ' + offsetOf(offset) + "  ";
            line += minuteOf(seconds, 0) + "  ";
            line += padded(code, 10);
            if (options.site)
                line += altitudeOf(*edge.jupiterAltitude) + altitudeOf(*edge.sunAltitude) + "  ";
            out << line + words << '\n';
            any = true;
        };
        const auto writeSpotBefore = [&](double ut) {
            for (; next < spot.size() && spot[next].ut < ut; ++next)
                write(spot[next], "GRS", "the Red Spot crosses the central meridian");
        };
        events::listEdges(source, fromUt, toUt, every, [&](const ShownEdge& s) {
            const Event& event = s.listed.event;
            const ListedEdge& edge = s.edge();
            if (!events::keptBy(edge, asked)) {
                ++(edge.seen || options.all ? notInView : hidden);
                return;
            }
            writeSpotBefore(edge.ut);
            const std::string code = codeOf(event, s.start);
            write(edge, edge.seen ? code : '(' + code + ')',
                  wordsOf(event, s.start) +
                      (edge.seen ? "" : " (not seen: " + unseenReasonOf(event) + ')'));
        });
        writeSpotBefore(toUt);
        headings.finish();
        if (any) return;
        out << (notInView + hidden ? leftOutOf(notInView, hidden, options, "edge", "edges")
                                   : "\nNo events in this span.\n");
        return;
    }
    Headings headings(out, options, fromUt, toUt, "  code    phenomenon\n");
    const auto writeSpotBefore = [&](double ut) {
        for (; next < spot.size() && spot[next].ut < ut; ++next) {
            const long long seconds = unixSecondsOf(spot[next].ut);
            headings.reach(seconds);
            out << "  GRS     The Red Spot on the central meridian "
                << minuteOf(seconds, local ? *spot[next].localOffsetSeconds : 0)
                << (local ? " (" + minuteOf(seconds, 0) + " UT)" : "")
                << (options.site ? spot[next].visible ? "; seen" : "; not seen from the site" : "")
                << '\n';
            any = true;
        }
    };
    // Each phenomenon is whole when it comes, so none is held.
    events::listEvents(source, every, [&](const events::ListedEvent& l) {
        const auto inSpan = [&](const ListedEdge& e) { return e.ut >= fromUt && e.ut < toUt; };
        if (!inSpan(l.start) && !inSpan(l.end)) return;
        const auto kept = [&](const ListedEdge& e) {
            return inSpan(e) && events::keptBy(e, asked);
        };
        if (!kept(l.start) && !kept(l.end)) {
            const auto canBeSeen = [&](const ListedEdge& e) { return inSpan(e) && e.seen; };
            ++(canBeSeen(l.start) || canBeSeen(l.end) || options.all ? notInView : hidden);
            return;
        }
        writeSpotBefore(l.start.ut);
        headings.reach(unixSecondsOf(l.start.ut));
        out << phenomenonLineOf(l, options, local) << '\n';
        any = true;
    });
    writeSpotBefore(toUt);
    headings.finish();
    if (any) return;
    out << (notInView + hidden ? leftOutOf(notInView, hidden, options, "phenomenon", "phenomena")
                               : "\nNo events in this span.\n");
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
    // By the middle's night when local times are asked, else by its UT day.
    Headings headings(out, options, fromUt, toUt,
                      "  start     middle    end       " + std::string(local ? "       " : "") +
                          "code   " + (options.site ? "Jupiter    Sun  " : "") + "event\n");
    for (const events::ListedMutualEvent& l : listed) {
        const events::MutualEvent& e = l.event;
        headings.reach(unixSecondsOf(e.middleUt));
        const int offset = local ? *l.middle.localOffsetSeconds : 0;
        std::string line;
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
    headings.finish();
    if (found.empty()) out << '\n' << events::noMutualEventsWhy(fromUt, toUt) << '\n';
    if (found.empty() || !listed.empty()) return;
    // All left out: each by the site's sky at its middle unless hidden without --all.
    const auto unseen =
        std::count_if(found.begin(), found.end(),
                      [&](const events::MutualEvent& e) { return e.hidden && !options.all; });
    out << leftOutOf(int(found.size() - unseen), int(unseen), options, "mutual event",
                     "mutual events");
}
