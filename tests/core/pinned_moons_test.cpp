#include "core/pinned_moons.h"

#include <gtest/gtest.h>

#include "core/initialise_state.h"
#include "core/moon_placement.h"

TEST(PinnedMoonsAt, GivesThePlacesOfTheWorkedExamples) {
    struct Case {
        const char* moment;
        double julianDay;
        float x[moonTableSize], depth[moonTableSize];
    };
    const Case cases[] = {
        {"1994-07-16 20:00 UT",
         2449550.5 - 4 / 24.0,
         {0, 189, 267, 309, 316},
         {0, 30, -14, 18, 111}},
        {"2000-01-01 12:00 UT", 2451545.0, {0, 190, 195, 175, 355}, {0, 31, -50, -78, 84}},
    };
    ProgramState s;
    initialiseState(s);
    deriveScale(s);
    for (const Case& c : cases) {
        const std::array<MoonKm, moonTableSize> places = pinnedMoonsAt(c.julianDay);
        for (int i = 1; i <= 4; ++i) {
            SCOPED_TRACE(std::string(c.moment) + " " + s.moonName[i]);
            EXPECT_FALSE(places[i].acrossKm);
            placeMoon(s, i, places[i]);
            EXPECT_EQ(s.moonX, c.x[i]);
            EXPECT_EQ(s.moonDepth, c.depth[i]);
        }
    }
}
