#pragma once

#include <string>

#include "app/events/events_options.h"
#include "events/civil_time.h"

// The observer's nights of moonscope-events: each from local noon to the next day's noon (23
// or 25 hours across a change of daylight saving), named by both dates, with when the Sun
// and Jupiter rise and set at the site. Local is the zone of the listing: TZ with --local,
// the fixed offset of --ut-offset, else UT.

// An altitude limit as the lines write it: "-6°", "5°".
std::string limitOf(double degrees);

// Whether the text goes by nights: when times are local, or nights are asked.
bool byNights(const EventsOptions& options);

// The local date and time of a moment (seconds since 1970).
events::CivilTime localTimeOf(long long seconds, const EventsOptions& options);

// Seconds since 1970 of the local moment hour:00 of a local date (the month from 1, a day out
// of its month carried into the next).
long long localMomentOf(int year, int month, int day, int hour, const EventsOptions& options);

// The noon that starts the night holding the moment, and the next night's.
long long nightStartOf(long long seconds, const EventsOptions& options);
long long nextNightStartOf(long long noon, const EventsOptions& options);

// "Night of Sunday 3 to Monday 4 January" for the night from that noon.
std::string nightNameOf(long long noon, const EventsOptions& options);

// With a site, the Sun's and Jupiter's lines of the night from noon to nextNoon: "  Sun: sets
// 16:12, below -6° 17:05, above -6° 07:21, rises 08:14" and "  Jupiter: rises 21:03, on the
// meridian 03:41, sets 10:19", in local time; nothing without a site.
std::string nightSkyOf(long long noon, long long nextNoon, const EventsOptions& options);
