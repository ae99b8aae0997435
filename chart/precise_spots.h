#pragma once

#include "chart/moon_tracks.h"

// The moons by the precise ephemeris: a moon is hidden while its centre is behind the limb
// of Jupiter's oblate disc, or inside the shadow Jupiter casts from the Sun's centre.
MoonSpots preciseMoonSpots(double utJulianDay);
