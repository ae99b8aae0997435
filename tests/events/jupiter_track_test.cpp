#include "events/jupiter_track.h"

#include <gtest/gtest.h>

namespace {

void expectSame(ephemeris::Vector got, ephemeris::Vector want) {
    EXPECT_EQ(got.x, want.x);
    EXPECT_EQ(got.y, want.y);
    EXPECT_EQ(got.z, want.z);
}

// A search may take Jupiter's centre alone or with its motion: either gives the same sights to
// the bit, anywhere between the nodes.
TEST(JupiterTrack, GivesTheCentreAloneAsThePlaceGivesIt) {
    const events::JupiterTrack track = events::trackJupiter(27750, 27760);
    for (double day = 27750; day <= 27760; day += 0.37) {
        SCOPED_TRACE(day);
        const events::JupiterPlace place = events::jupiterPlaceAt(track, day);
        const events::JupiterCentre centre = events::jupiterCentreAt(track, day);
        expectSame(centre.fromEarthKm, place.fromEarthKm);
        expectSame(centre.fromSunKm, place.fromSunKm);
    }
}

}  // namespace
