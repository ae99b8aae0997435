#pragma once

#include "core/moon_model.h"
#include "core/program_state.h"

// The moment's Julian day in Universal Time, to the second, by the program's own calendar;
// julianDayNumber as computeDayCount left it.
double utJulianDay(const ProgramState& s);

// The precise ephemeris' Sun angle at the moment: Jupiter's phase angle, as sunEarthAngle.
void computePreciseSunAngle(ProgramState& s);
// The four moons' apparent places at the moment, with the light time: moonAlongKm,
// moonAcrossKm and moonDepthKm.
void computePreciseMoons(ProgramState& s);
MoonKm placePrecisely(ProgramState& s, int i);

// The moons where they really are, by the precise ephemeris.
inline constexpr MoonModel preciseModel{computePreciseSunAngle, computePreciseMoons,
                                        placePrecisely};
