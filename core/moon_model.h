#pragma once

#include <optional>

#include "core/program_state.h"

// A moon's place as a model gives it, in kilometres from Jupiter's centre as seen from the
// Earth, along and across Jupiter's equator and in depth. The placement turns it into the
// views' pixels.
struct MoonKm {
    double alongKm;  // along the equator, + towards the sky's east (right in the Earth view)
    double depthKm;  // along the line of sight, positive beyond Jupiter
    // Across the equator, + towards Jupiter's north pole (down in the Earth view); without it
    // the Earth view sees the orbit tilted by the moon's orbitTilt, as the program's own
    // orbits are.
    std::optional<double> acrossKm;
};

// What the main loop asks of a model of the moons.
struct MoonModel {
    // Once per screen build, from the moment's date: sunEarthAngle, the Sun's side of Jupiter.
    void (*computeSunAngle)(ProgramState& s);
    // Once per pass, from the moment: what the moon steps of the pass then read.
    void (*computePass)(ProgramState& s);
    // In moon i's step: its place.
    MoonKm (*placeInKm)(ProgramState& s, int i);
};
