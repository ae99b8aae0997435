#pragma once

#include <ostream>

#include "app/events/calendar_entries.h"
#include "app/events/events_options.h"
#include "events/event_listing.h"
#include "events/mutual_listing.h"

// The three ways moonscope-events writes the events of [fromUt, toUt): the moons' events a
// line as the listing hands each edge or event over, so that only those under way are held;
// the Red Spot's transits and the mutual events, far fewer, are held for the whole span.

// A table by day for an observer to read at a glance: each kept edge's time to the minute,
// its customary code and what happens, in words.
void writeEventsText(std::ostream& out, const events::EventSource& source,
                     const EventsOptions& options, double fromUt, double toUt);

// One row an edge, to the second, under the header
// utc,local,moon,phenomenon,edge,code,jupiter_altitude,sun_altitude.
void writeEventsCsv(std::ostream& out, const events::EventSource& source,
                    const EventsOptions& options, double fromUt, double toUt);

// iCalendar (RFC 5545) through libical: one event a phenomenon from its start to its end,
// stamped with the moment nowSeconds (since 1970), each made and written alone. The first
// writes any entries, as the page's own writer (ics_writer.h) does without libical.
void writeLibicalCalendar(std::ostream& out, const CalendarEntries& entries);
void writeEventsCalendar(std::ostream& out, const events::EventSource& source,
                         const EventsOptions& options, long long nowSeconds);

// The Red Spot's transits of [fromUt, toUt) that the options keep, when --red-spot asks for
// them, as the lists show a moment.
std::vector<events::ListedEdge> listedRedSpotTransits(const EventsOptions& options, double fromUt,
                                                      double toUt);

// The same three for the mutual events of the span (--mutual): the text a line an event with
// its contacts and middle to the second, its code and what happens in words, or why there
// are none; the CSV under the header start,middle,end,local_start,local_middle,local_end,
// code,phenomenon,magnitude,phase,light_lost,jupiter_distance,jupiter_altitude,sun_altitude;
// the calendar one event from first to last contact.
void writeMutualText(std::ostream& out, const std::vector<events::MutualEvent>& found,
                     const EventsOptions& options, double fromUt, double toUt);
void writeMutualCsv(std::ostream& out, const std::vector<events::MutualEvent>& found,
                    const EventsOptions& options);
void writeMutualCalendar(std::ostream& out, const std::vector<events::MutualEvent>& found,
                         const EventsOptions& options, long long nowSeconds);
