#include <libical/ical.h>

#include <cstdio>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/events/events_formats.h"
#include "events/event_times.h"
#include "events/event_words.h"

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

std::string edgeLineOf(const ListedEvent& listed, bool start) {
    const ListedEdge& edge = start ? listed.start : listed.end;
    std::string line = codeOf(listed.event, start) + ' ' + isoUtOf(unixSecondsOf(edge.ut)) + ": " +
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

}  // namespace

void writeEventsCalendar(std::ostream& out, const EventSource& source, const EventsOptions& options,
                         long long nowSeconds) {
    const Component calendar{icalcomponent_vanew(
        ICAL_VCALENDAR_COMPONENT, icalproperty_new_version("2.0"),
        icalproperty_new_prodid("-//Moonscope Plotter//moonscope-events " MOONSCOPE_VERSION "//EN"),
        nullptr)};
    if (!calendar) throw std::runtime_error(icalerror_strerror(icalerrno));
    // The calendar is written around its events: what libical writes of it empty, its end
    // held back until every event is out.
    const std::string frame = textOf(calendar.get());
    const std::size_t close = frame.rfind("END:VCALENDAR");
    out << frame.substr(0, close);
    events::listEvents(source, listingOptionsOf(options), [&](const ListedEvent& e) {
        const long long start = unixSecondsOf(e.start.ut), end = unixSecondsOf(e.end.ut);
        // The same phenomenon keeps its UID in every file, so that a calendar updates it.
        const std::string uid = moonNameOf(e.event.moon) + '-' +
                                events::phenomenonNameOf(e.event.phenomenon) + '-' +
                                events::compactUtOf(start) + "@moonscope-events";
        const std::string description = edgeLineOf(e, true) + '\n' + edgeLineOf(e, false);
        const Component event{icalcomponent_vanew(
            ICAL_VEVENT_COMPONENT, icalproperty_new_uid(uid.c_str()),
            icalproperty_new_dtstamp(utcOf(nowSeconds)), icalproperty_new_dtstart(utcOf(start)),
            icalproperty_new_dtend(utcOf(end)),
            icalproperty_new_summary(summaryOf(e.event).c_str()),
            icalproperty_new_description(description.c_str()),
            icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT), nullptr)};
        if (!event) throw std::runtime_error(icalerror_strerror(icalerrno));
        out << textOf(event.get());
    });
    out << frame.substr(close);
}
