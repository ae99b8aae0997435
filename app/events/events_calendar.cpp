#include <libical/ical.h>

#include <cstdio>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/events/events_formats.h"
#include "app/events/events_nights.h"
#include "events/event_times.h"
#include "events/event_words.h"
#include "events/rise_set.h"

using events::codeOf;
using events::EventSource;
using events::isoUtOf;
using events::ListedEdge;
using events::ListedEvent;
using events::moonNameOf;
using events::unixSecondsOf;

namespace {

struct FreeComponent {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
struct FreeText {
    void operator()(char* text) const { icalmemory_free_buffer(text); }
};
using Component = std::unique_ptr<icalcomponent, FreeComponent>;

// The text libical makes of a component and all it holds.
std::string textOf(icalcomponent* component) {
    const std::unique_ptr<char, FreeText> text{icalcomponent_as_ical_string_r(component)};
    if (!text) throw std::runtime_error(icalerror_strerror(icalerrno));
    return text.get();
}

icaltimetype utcOf(long long seconds) {
    return icaltime_from_timet_with_zone(std::time_t(seconds), 0, icaltimezone_get_utc_timezone());
}

std::string summaryOf(const events::Event& event) {
    static const char* const summaries[] = {" crosses Jupiter", "'s shadow on Jupiter",
                                            " behind Jupiter", " in Jupiter's shadow"};
    return moonNameOf(event.moon) + summaries[int(event.phenomenon)];
}

// A moment in UT, and in local time too when local times are asked.
std::string momentOf(const ListedEdge& edge) {
    const long long seconds = unixSecondsOf(edge.ut);
    return isoUtOf(seconds) +
           (edge.localOffsetSeconds
                ? " (" + events::isoLocalOf(seconds, *edge.localOffsetSeconds) + " local)"
                : "");
}

std::string edgeLineOf(const ListedEvent& listed, bool start) {
    const ListedEdge& edge = start ? listed.start : listed.end;
    std::string line = codeOf(listed.event, start) + ' ' + momentOf(edge) + ": " +
                       events::wordsOf(listed.event, start);
    if (!edge.seen) line += "; not seen, as " + events::unseenReasonOf(listed.event);
    if (edge.jupiterAltitude) {
        char altitudes[96];
        std::snprintf(altitudes, sizeof altitudes, "; Jupiter %.1f\u00b0 high, the Sun %.1f\u00b0",
                      *edge.jupiterAltitude, *edge.sunAltitude);
        line += altitudes;
        if (!edge.visible) line += ", not in view";
    }
    return line + ".";
}

// A calendar around the events that write writes, each made and written alone: what libical
// writes of it empty, its end held back until every event is out.
// With a site, each event is placed there and named by it; with an alarm, reminded of.
template <typename Write>
void writeCalendar(std::ostream& out, const EventsOptions& options, Write write) {
    const Component calendar{icalcomponent_vanew(
        ICAL_VCALENDAR_COMPONENT, icalproperty_new_version("2.0"),
        icalproperty_new_prodid("-//Moonscope Plotter//moonscope-events " MOONSCOPE_VERSION "//EN"),
        nullptr)};
    if (!calendar) throw std::runtime_error(icalerror_strerror(icalerrno));
    const std::string frame = textOf(calendar.get());
    const std::size_t close = frame.rfind("END:VCALENDAR");
    out << frame.substr(0, close);
    write([&](const std::string& uid, long long now, long long start, long long end,
              const std::string& summary, const std::string& description) {
        const Component event{icalcomponent_vanew(
            ICAL_VEVENT_COMPONENT, icalproperty_new_uid(uid.c_str()),
            icalproperty_new_dtstamp(utcOf(now)), icalproperty_new_dtstart(utcOf(start)),
            icalproperty_new_dtend(utcOf(end)), icalproperty_new_summary(summary.c_str()),
            icalproperty_new_description(description.c_str()),
            icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT), nullptr)};
        if (!event) throw std::runtime_error(icalerror_strerror(icalerrno));
        if (options.site) {
            char coordinates[64];
            std::snprintf(coordinates, sizeof coordinates, "%.4f, %.4f",
                          options.site->latitudeDegrees, options.site->longitudeDegrees);
            const std::string location = options.siteName.empty() ? coordinates : options.siteName;
            icalcomponent_add_property(event.get(), icalproperty_new_location(location.c_str()));
            icalcomponent_add_property(
                event.get(), icalproperty_new_geo(
                                 {options.site->latitudeDegrees, options.site->longitudeDegrees}));
        }
        if (options.alarmMinutes) {
            icaltriggertype trigger{};
            trigger.time = icaltime_null_time();
            trigger.duration = icaldurationtype_from_int(-*options.alarmMinutes * 60);
            icalcomponent* alarm = icalcomponent_vanew(
                ICAL_VALARM_COMPONENT, icalproperty_new_action(ICAL_ACTION_DISPLAY),
                icalproperty_new_trigger(trigger), icalproperty_new_description(summary.c_str()),
                nullptr);
            if (!alarm) throw std::runtime_error(icalerror_strerror(icalerrno));
            icalcomponent_add_component(event.get(), alarm);  // the event owns it now
        }
        out << textOf(event.get());
    });
    out << frame.substr(close);
}

}  // namespace

void writeEventsCalendar(std::ostream& out, const EventSource& source, const EventsOptions& options,
                         long long nowSeconds) {
    writeCalendar(out, options, [&](const auto& add) {
        events::listEvents(source, listingOptionsOf(options), [&](const ListedEvent& e) {
            const long long start = unixSecondsOf(e.start.ut), end = unixSecondsOf(e.end.ut);
            // The same phenomenon keeps its UID in every file, so that a calendar updates it.
            const std::string uid = moonNameOf(e.event.moon) + '-' +
                                    events::phenomenonNameOf(e.event.phenomenon) + '-' +
                                    events::compactUtOf(start) + "@moonscope-events";
            std::string description = edgeLineOf(e, true) + '\n' + edgeLineOf(e, false);
            long long shownStart = start, shownEnd = end;
            // Part of it out of view: the calendar shows only the part that can be watched.
            if (options.site && e.start.visible != e.end.visible)
                if (const auto seen =
                        events::inViewWithin(*options.site, options.jupiterAbove, options.sunBelow,
                                             e.start.ut, e.end.ut)) {
                    shownStart = unixSecondsOf(seen->fromUt), shownEnd = unixSecondsOf(seen->toUt);
                    const events::ListingOptions listing = listingOptionsOf(options);
                    const ListedEdge from = events::listMoment(seen->fromUt, true, listing);
                    const ListedEdge to = events::listMoment(seen->toUt, true, listing);
                    description += "\nShown from " + momentOf(from) + " to " + momentOf(to) +
                                   ", while it can be watched: the rest is with Jupiter below " +
                                   limitOf(options.jupiterAbove) + " or the Sun above " +
                                   limitOf(options.sunBelow) + '.';
                }
            add(uid, nowSeconds, shownStart, shownEnd, summaryOf(e.event), description);
        });
    });
}

void writeMutualCalendar(std::ostream& out, const std::vector<events::MutualEvent>& found,
                         const EventsOptions& options, long long nowSeconds) {
    writeCalendar(out, options, [&](const auto& add) {
        for (const events::ListedMutualEvent& l :
             events::listMutualEvents(found, listingOptionsOf(options))) {
            const events::MutualEvent& e = l.event;
            const std::string code = events::mutualCodeOf(e);
            const long long middle = unixSecondsOf(e.middleUt);
            // Named by its code and middle, to the minute, the same in a newer file.
            const std::string uid = code + '-' + events::compactUtOf(middle) + "@moonscope-events";
            std::string description = events::mutualWordsOf(e) + ".\nFirst contact " +
                                      momentOf(l.start) + ", middle " + momentOf(l.middle) +
                                      ", last contact " + momentOf(l.end) + '.';
            if (e.hidden) description += "\nNot seen, as " + events::hiddenReasonOf(e) + '.';
            if (l.middle.jupiterAltitude) {
                char altitudes[96];
                std::snprintf(altitudes, sizeof altitudes,
                              "\nAt the middle Jupiter stands %.1f\u00b0 high, the Sun %.1f\u00b0.",
                              *l.middle.jupiterAltitude, *l.middle.sunAltitude);
                description += altitudes;
            }
            add(uid, nowSeconds, unixSecondsOf(e.startUt), unixSecondsOf(e.endUt),
                events::moonNameOf(e.front) +
                    (e.phenomenon == events::Phenomenon::occultation ? " occults " : " eclipses ") +
                    events::moonNameOf(e.back) + " (" + code + ')',
                description);
        }
    });
}
