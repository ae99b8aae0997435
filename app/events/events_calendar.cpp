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

// A calendar around the events that write writes, each made and written alone: what libical
// writes of it empty, its end held back until every event is out.
template <typename Write>
void writeCalendar(std::ostream& out, Write write) {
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
        out << textOf(event.get());
    });
    out << frame.substr(close);
}

}  // namespace

void writeEventsCalendar(std::ostream& out, const EventSource& source, const EventsOptions& options,
                         long long nowSeconds) {
    writeCalendar(out, [&](const auto& add) {
        events::listEvents(source, listingOptionsOf(options), [&](const ListedEvent& e) {
            const long long start = unixSecondsOf(e.start.ut), end = unixSecondsOf(e.end.ut);
            // The same phenomenon keeps its UID in every file, so that a calendar updates it.
            const std::string uid = moonNameOf(e.event.moon) + '-' +
                                    events::phenomenonNameOf(e.event.phenomenon) + '-' +
                                    events::compactUtOf(start) + "@moonscope-events";
            add(uid, nowSeconds, start, end, summaryOf(e.event),
                edgeLineOf(e, true) + '\n' + edgeLineOf(e, false));
        });
    });
}

void writeMutualCalendar(std::ostream& out, const std::vector<events::MutualEvent>& found,
                         const EventsOptions& options, long long nowSeconds) {
    writeCalendar(out, [&](const auto& add) {
        for (const events::ListedMutualEvent& l :
             events::listMutualEvents(found, listingOptionsOf(options))) {
            const events::MutualEvent& e = l.event;
            const std::string code = events::mutualCodeOf(e);
            const long long middle = unixSecondsOf(e.middleUt);
            // Named by its code and middle, to the minute, the same in a newer file.
            const std::string uid = code + '-' + events::compactUtOf(middle) + "@moonscope-events";
            std::string description = events::mutualWordsOf(e) + ".\nFirst contact " +
                                      isoUtOf(unixSecondsOf(e.startUt)) + ", middle " +
                                      isoUtOf(middle) + ", last contact " +
                                      isoUtOf(unixSecondsOf(e.endUt)) + '.';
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
