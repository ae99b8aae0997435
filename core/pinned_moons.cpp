/*
 * Computes the moons' places for a Julian day on a fresh local state, leaving any running
 * program's state alone.
 */
#include "core/pinned_moons.h"

#include "core/initialise_state.h"
#include "core/satellite_model.h"

std::array<MoonKm, moonTableSize> pinnedMoonsAt(double utJulianDay) {
    ProgramState s;
    // Needed first: the later steps read degToRad, moonCount and the orbit tables.
    initialiseState(s);
    s.dayCount = float(utJulianDay - 2415020.0);
    computeMoonAngles(s);
    std::array<MoonKm, moonTableSize> places{};
    for (int i = 1; i <= s.moonCount; ++i) places[i] = placeOnOrbit(s, i);
    return places;
}
