#include <libical/ical.h>

#include <ctime>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/events/calendar_entries.h"
#include "app/events/events_formats.h"

namespace {

struct FreeComponent {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
struct FreeText {
    void operator()(char* text) const { icalmemory_free_buffer(text); }
};
using Component = std::unique_ptr<icalcomponent, FreeComponent>;

// The text libical makes of a component and all it holds. Where a line's last piece is 73
// octets with no place to fold, libical cuts its line end between the CR and the LF: the
// line end is put back whole, after a fold, as libical writes a last piece of 74.
std::string textOf(icalcomponent* component) {
    const std::unique_ptr<char, FreeText> made{icalcomponent_as_ical_string_r(component)};
    if (!made) throw std::runtime_error(icalerror_strerror(icalerrno));
    std::string text = made.get();
    for (std::size_t at = 0; (at = text.find("\r\r\n \n", at)) != std::string::npos;)
        text.replace(at, 5, "\r\n \r\n");
    return text;
}

icaltimetype utcOf(long long seconds) {
    return icaltime_from_timet_with_zone(std::time_t(seconds), 0, icaltimezone_get_utc_timezone());
}

Component eventOf(const CalendarEntry& entry) {
    Component event{icalcomponent_vanew(ICAL_VEVENT_COMPONENT,
                                        icalproperty_new_uid(entry.uid.c_str()),
                                        icalproperty_new_dtstamp(utcOf(entry.stampSeconds)),
                                        icalproperty_new_dtstart(utcOf(entry.startSeconds)),
                                        icalproperty_new_dtend(utcOf(entry.endSeconds)),
                                        icalproperty_new_summary(entry.summary.c_str()),
                                        icalproperty_new_description(entry.description.c_str()),
                                        icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT), nullptr)};
    if (!event) throw std::runtime_error(icalerror_strerror(icalerrno));
    if (entry.place) {
        icalcomponent_add_property(event.get(),
                                   icalproperty_new_location(entry.place->name.c_str()));
        icalcomponent_add_property(
            event.get(),
            icalproperty_new_geo({entry.place->latitudeDegrees, entry.place->longitudeDegrees}));
    }
    if (entry.alarmMinutes) {
        icaltriggertype trigger{};
        trigger.time = icaltime_null_time();
        trigger.duration = icaldurationtype_from_int(-*entry.alarmMinutes * 60);
        icalcomponent* alarm =
            icalcomponent_vanew(ICAL_VALARM_COMPONENT, icalproperty_new_action(ICAL_ACTION_DISPLAY),
                                icalproperty_new_trigger(trigger),
                                icalproperty_new_description(entry.summary.c_str()), nullptr);
        if (!alarm) throw std::runtime_error(icalerror_strerror(icalerrno));
        icalcomponent_add_component(event.get(), alarm);  // the event owns it now
    }
    return event;
}

}  // namespace

// A calendar around the entries, each made and written alone: what libical writes of it
// empty, its end held back until every entry is out.
void writeLibicalCalendar(std::ostream& out, const CalendarEntries& entries) {
    const Component calendar{
        icalcomponent_vanew(ICAL_VCALENDAR_COMPONENT, icalproperty_new_version("2.0"),
                            icalproperty_new_prodid(calendarProductId), nullptr)};
    if (!calendar) throw std::runtime_error(icalerror_strerror(icalerrno));
    const std::string frame = textOf(calendar.get());
    const std::size_t close = frame.rfind("END:VCALENDAR");
    out << frame.substr(0, close);
    entries([&](const CalendarEntry& entry) { out << textOf(eventOf(entry).get()); });
    out << frame.substr(close);
}

void writeEventsCalendar(std::ostream& out, const events::EventSource& source,
                         const EventsOptions& options, long long nowSeconds) {
    writeLibicalCalendar(
        out, [&](const CalendarSink& add) { addEventsEntries(source, options, nowSeconds, add); });
}

void writeMutualCalendar(std::ostream& out, const std::vector<events::MutualEvent>& found,
                         const EventsOptions& options, long long nowSeconds) {
    writeLibicalCalendar(
        out, [&](const CalendarSink& add) { addMutualEntries(found, options, nowSeconds, add); });
}
