#pragma once

#include <ostream>

#include "app/events/events_options.h"
#include "events/event_listing.h"

// The three ways moonscope-events writes the events of [fromUt, toUt), each line written out
// as the listing hands its edge or event over, so that nothing of the span is held.

// A table by day for an observer to read at a glance: each kept edge's time to the minute,
// its customary code and what happens, in words.
void writeEventsText(std::ostream& out, const events::EventSource& source,
                     const EventsOptions& options, double fromUt, double toUt);

// One row an edge, to the second, under the header
// utc,local,moon,phenomenon,edge,code,jupiter_altitude,sun_altitude.
void writeEventsCsv(std::ostream& out, const events::EventSource& source,
                    const EventsOptions& options, double fromUt, double toUt);

// iCalendar (RFC 5545) through libical: one event a phenomenon from its start to its end,
// stamped with the moment nowSeconds (since 1970), each made and written alone.
void writeEventsCalendar(std::ostream& out, const events::EventSource& source,
                         const EventsOptions& options, long long nowSeconds);
