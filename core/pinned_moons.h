#pragma once

#include <array>

#include "core/moon_model.h"
#include "core/program_state.h"

// The program's own model at any moment of Universal Time, given as a Julian day: each
// moon's place in kilometres (entries 1 to 4), through the very steps that place it on the
// screen. The day count since 1899 December 31, 12h UT, is rounded as the program stores it,
// to about six minutes near our era.
std::array<MoonKm, moonTableSize> pinnedMoonsAt(double utJulianDay);
