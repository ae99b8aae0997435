#pragma once

#include "chart/moon_tracks.h"

// The moons by the precise ephemeris, their offsets as seen from the Earth, the light time
// applied.
MoonOffsets preciseMoonOffsets(double utJulianDay);

// Their occultations and eclipses under way within [from, to], as the events search finds
// them (a graze included): the moon's centre behind the limb of the oblate disc, or inside
// the shadow Jupiter casts from the Sun's centre.
HiddenSpans preciseHiddenSpans(double from, double to);
