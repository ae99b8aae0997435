#pragma once

#include "core/program_state.h"

// Whether the moment in the UT fields can be shown: its day counts, the Sun's angle and every
// moon's angle come out finite, and so the moons' positions, which take their sines and
// cosines. A moment far enough from our era overflows single precision on the way, and its
// views would have no Sun angle to draw and no moons. Computed on a copy of the state.
bool isComputableMoment(ProgramState s);
