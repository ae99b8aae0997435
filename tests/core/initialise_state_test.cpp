/*
 * Runs initialiseState on a fresh ProgramState and compares what it leaves there, first the single
 * constants and then the parallel moon tables. The comparisons are exact, so a constant that comes
 * out one float step away fails.
 */
#include "core/initialise_state.h"

#include <gtest/gtest.h>

TEST(InitialiseState, SetsTheConstantsInSinglePrecision) {
    ProgramState s;
    initialiseState(s);
    struct Case {
        const char* name;
        float got, want;
    };
    // Some values hang together: degToRad is pi / 180, earthViewY is 350 / 18 and aboveCenterY is
    // 350 / 1.8, with 350 the layoutHeight. A change to one of these has to be carried through to
    // the others.
    const Case cases[] = {
        {"moonCount", s.moonCount, 4},
        {"jupiterRadiusKm", s.jupiterRadiusKm, 71398},
        {"forecastDays", s.forecastDays, 7},
        {"pi", s.pi, 3.1415927f},
        {"degToRad", s.degToRad, 0.017453292f},
        {"layoutWidth", s.layoutWidth, 620},
        {"layoutHeight", s.layoutHeight, 350},
        {"jupiterX", s.jupiterX, 200},
        {"earthViewY", s.earthViewY, 19.444445f},
        {"aboveCenterY", s.aboveCenterY, 194.44444f},
        {"jupiterColor", s.jupiterColor, 12},
        {"jupiterBandColor", s.jupiterBandColor, 4},
        {"jupiterSpriteSaved", s.jupiterSpriteSaved, 0},
        {"nightPalette", s.nightPalette, 0},
        {"nightPaletteNext", s.nightPaletteNext, 1},
        {"impactMarkX1", s.impactMarkX1, 2},
        {"impactMarkY1", s.impactMarkY1, 2},
        {"impactMarkX2", s.impactMarkX2, 2},
        {"impactMarkY2", s.impactMarkY2, 2},
        {"liveCount", s.liveCount, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got, c.want);
    }
}

TEST(InitialiseState, FillsTheMoonTablesInTheOrderIoEuropaGanymedeCallisto) {
    struct Moon {
        const char* name;
        float color, radiusKm, eccentricity, tilt, markSize;
    };
    const Moon moons[] = {
        {"Io", 12, 421600, 0, 2.0f, 2},
        {"Europa", 11, 670900, 0, 1.5f, 2},
        {"Ganymede", 2, 1070000, 0.001f, 1.8f, 2},
        {"Callisto", 3, 1880000, 0.01f, 1.8f, 2},
    };
    ProgramState s;
    initialiseState(s);
    for (int i = 1; i <= 4; ++i) {
        // The state's moon tables are used from index 1, while this local list starts at 0, hence
        // the shift by one.
        const Moon& want = moons[i - 1];
        SCOPED_TRACE(want.name);
        EXPECT_EQ(s.moonName[i], want.name);
        EXPECT_EQ(s.moonColor[i], want.color);
        EXPECT_EQ(s.orbitRadiusKm[i], want.radiusKm);
        EXPECT_EQ(s.orbitEccentricity[i], want.eccentricity);
        EXPECT_EQ(s.orbitTilt[i], want.tilt);
        EXPECT_EQ(s.moonMarkSize[i], want.markSize);
    }
}
