#pragma once

#include <vector>

#include "events/event.h"

namespace events {

// Every event of the four moons that is under way at some moment of [fromUt, toUt)
// (Julian days, UT), each with its whole span even where that reaches beyond, in order of
// start. Edges are found to well under a second of the geometry.
std::vector<Event> findEvents(double fromUt, double toUt);

}  // namespace events
