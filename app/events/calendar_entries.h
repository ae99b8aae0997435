#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/events/events_options.h"
#include "events/event_listing.h"
#include "events/mutual_events.h"

// What moonscope-events puts in a calendar, made once for whichever writer writes it: one
// entry a phenomenon or mutual event, in the order the lists give them.

// Where an event is watched from: the site's name (or its coordinates) and its coordinates.
struct CalendarPlace {
    std::string name;
    double latitudeDegrees = 0, longitudeDegrees = 0;
};

// One VEVENT: times in seconds since 1970 UT, the stamp being the moment the file is made.
struct CalendarEntry {
    std::string uid;
    long long stampSeconds = 0, startSeconds = 0, endSeconds = 0;
    std::string summary, description;
    std::optional<CalendarPlace> place;  // with a site
    std::optional<int> alarmMinutes;     // a reminder this long before, saying the summary
};

// The calendar's PRODID.
extern const char* const calendarProductId;

// Hands each entry to add as it is made, so that nothing of the span is held.
using CalendarSink = std::function<void(const CalendarEntry&)>;

// The phenomena the options keep, each from its start to its end, or only the part that can
// be watched when an edge is out of view at the site.
void addEventsEntries(const events::EventSource& source, const EventsOptions& options,
                      long long nowSeconds, const CalendarSink& add);

// The mutual events the options keep, each from first to last contact.
void addMutualEntries(const std::vector<events::MutualEvent>& found, const EventsOptions& options,
                      long long nowSeconds, const CalendarSink& add);

// A calendar's entries, handed to add by the caller: what a writer takes.
using CalendarEntries = std::function<void(const CalendarSink& add)>;
