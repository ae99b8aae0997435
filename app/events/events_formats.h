#pragma once

#include <string>
#include <vector>

#include "app/event_listing.h"
#include "app/events/events_options.h"

// The three ways moonscope-events writes the events of [fromUt, toUt).

// A table by day for an observer to read at a glance: each kept edge's time to the minute,
// its customary code and what happens, in words.
std::string eventsText(const std::vector<ListedEvent>& listed, const EventsOptions& options,
                       double fromUt, double toUt);

// One row an edge, to the second, under the header
// utc,local,moon,phenomenon,edge,code,jupiter_altitude,sun_altitude.
std::string eventsCsv(const std::vector<ListedEvent>& listed, const EventsOptions& options,
                      double fromUt, double toUt);

// iCalendar (RFC 5545) through libical: one event a phenomenon from its start to its end,
// stamped with the moment nowSeconds (since 1970).
std::string eventsCalendar(const std::vector<ListedEvent>& listed, const EventsOptions& options,
                           long long nowSeconds);
