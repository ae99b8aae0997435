#pragma once

#include <vector>

#include "events/event.h"
#include "events/jupiter_track.h"

namespace events {

// Every event of the four moons that is under way at some moment of [fromUt, toUt)
// (Julian days, UT), each with its whole span even where that reaches beyond, in order of
// start. Edges are found to well under a second of the geometry.
std::vector<Event> findEvents(double fromUt, double toUt);

// The same on a track given, which must hold searchTrack(fromUt, toUt)'s days.
std::vector<Event> findEvents(const JupiterTrack& track, double fromUt, double toUt);

// The track findEvents searches [fromUt, toUt) on. It holds what the mutual events and the
// chart's curves need for the same span, so that a month's page works it out once.
JupiterTrack searchTrack(double fromUt, double toUt);

}  // namespace events
