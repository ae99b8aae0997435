/*
 * Stores the fixed values that the drawing, scale and moon calculations read later, and copies a
 * constant table of the four moons into the state's per-moon arrays.
 */
#include "core/initialise_state.h"

namespace {

struct MoonConstants {
    const char* name;
    float color, orbitRadiusKm, orbitEccentricity, orbitTilt, markSize;
};

constexpr MoonConstants moonConstants[] = {
    {"Io", 12, 421600, 0, 2.0f, 2},
    {"Europa", 11, 670900, 0, 1.5f, 2},
    {"Ganymede", 2, 1070000, 0.001f, 1.8f, 2},
    {"Callisto", 3, 1880000, 0.01f, 1.8f, 2},
};

}  // namespace

void initialiseState(ProgramState& s) {
    s.moonCount = 4;
    s.jupiterRadiusKm = 71398;
    s.forecastDays = 7;
    s.pi = 3.1415927f;
    // Derived from the stored single-precision pi, so pi must be set first.
    s.degToRad = float(double(s.pi) / 180);
    s.layoutWidth = 620;
    s.layoutHeight = 350;
    // Each derived placement is rounded where it is stored, before the next one reads it.
    s.jupiterX = float(double(s.layoutWidth) / double(3.1f));
    s.earthViewY = float(double(s.layoutHeight) / 18);
    // Half the height plus the offset just stored: 175 + 19.44 gives about 194.44.
    s.aboveCenterY = float(double(s.layoutHeight) / 2 + s.earthViewY);
    s.jupiterColor = 12;
    s.jupiterBandColor = 4;
    s.jupiterSpriteSaved = 0;
    s.nightPalette = 0;
    s.nightPaletteNext = 1;
    s.impactMarkX1 = 2;
    s.impactMarkY1 = 2;
    s.impactMarkX2 = 2;
    s.impactMarkY2 = 2;
    s.liveCount = 0;

    for (int i = 1; i <= 4; ++i) {
        // The constant table counts from 0 and the state's tables from 1, so Io, at index 0, lands
        // in entry 1.
        const MoonConstants& moon = moonConstants[i - 1];
        s.moonName[i] = moon.name;
        s.moonColor[i] = moon.color;
        s.orbitRadiusKm[i] = moon.orbitRadiusKm;
        s.orbitEccentricity[i] = moon.orbitEccentricity;
        s.orbitTilt[i] = moon.orbitTilt;
        s.moonMarkSize[i] = moon.markSize;
    }
}
