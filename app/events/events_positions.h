#pragma once

#include <array>
#include <ostream>

#include "app/events/events_options.h"
#include "ephemeris/sky_offset.h"

// moonscope-events --positions: each moon's place a step apart, in place of the events.

// Each moon's offset from Jupiter's centre as seen from the Earth's centre at a UT moment:
// the moon where the light that reaches the Earth then left it, from Jupiter's centre where
// its own light left, so that a moon behind Jupiter is seen a little earlier in its orbit
// than one in front of it.
std::array<ephemeris::Offset, 4> apparentOffsetsAt(double utJulianDay);

// The table from fromUt (a whole second) for the options' days, a step of their minutes apart.
// Text: a heading, then a line a step with each moon's offset along Jupiter's equator in
// Jupiter radii, east +. CSV: one row a moon a step under the header
// utc,moon,along_km,across_km,east_km,north_km,depth_km, in km to 0.1 km. Stops at the
// first write that fails, which the stream then shows.
void writePositions(std::ostream& out, const EventsOptions& options, double fromUt);
