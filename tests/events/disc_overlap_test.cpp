#include "events/disc_overlap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using events::DiscPair;
using events::Phase;

TEST(DiscOverlap, GivesMagnitudePhaseAndLightLostOfTwoUniformDiscs) {
    struct Case {
        const char* what;
        DiscPair discs;
        double magnitude;
        Phase phase;
        double lightLost;
    };
    const double pi = std::numbers::pi;
    // Two equal discs half a radius apart share 2 acos(1/4) - (1/4) sqrt(15/4) of r².
    const double halfApart = (2 * std::acos(0.25) - 0.25 * std::sqrt(3.75)) / pi;
    const Case cases[] = {
        {"apart", {1000, 1000, 2100}, 0, Phase::partial, 0},
        {"touching", {1000, 1000, 2000}, 0, Phase::partial, 0},
        {"half a radius apart", {1000, 1000, 500}, 0.75, Phase::partial, halfApart},
        {"a larger disc over the whole", {2631.2, 1821.6, 500}, 1, Phase::total, 1},
        {"a smaller disc inside",
         {1560.8, 2631.2, 600},
         1560.8 / 2631.2,
         Phase::annular,
         std::pow(1560.8 / 2631.2, 2)},
        {"a smaller disc just over the edge", {1000, 2000, 1500}, 0.375, Phase::partial, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(events::magnitudeOf(c.discs), c.magnitude, 1e-12);
        EXPECT_EQ(events::phaseOf(c.discs), c.phase);
        if (c.lightLost >= 0) {
            EXPECT_NEAR(events::lightLostInOccultation(c.discs), c.lightLost, 1e-12);
        }
    }
}

// A point source would cast a sharp shadow: a disc inside the umbra loses all its light, and
// the penumbra darkens the part of the disc it covers by less than the share it covers.
TEST(DiscOverlap, DarkensADiscWhollyInTheUmbraAndLessInThePenumbra) {
    const events::Shadow shadow{2410.3, 695700, 7.9e8, 4e5};
    ASSERT_GT(shadow.umbraKm(), 2000);
    EXPECT_NEAR(events::lightLostInEclipse(shadow, 1560.8 * 0.1, 0), 1, 1e-9);
    const double separation = shadow.umbraKm() + 1560.8;
    EXPECT_EQ(events::magnitudeOf({shadow.umbraKm(), 1560.8, separation}), 0);
    const double lost = events::lightLostInEclipse(shadow, 1560.8, separation);
    EXPECT_GT(lost, 0.02);
    const double penumbra =
        shadow.casterKm + (shadow.sunKm + shadow.casterKm) * shadow.behindKm / shadow.sunDistanceKm;
    EXPECT_LT(lost, events::lightLostInOccultation({penumbra, 1560.8, separation}));
}

// The published eclipse of Ganymede by Callisto on 2014-09-11: annular, magnitude 0.64, the
// annular phase 277 s of the 3490 s between the contacts, Ganymede losing 69 % of its light.
// The magnitude gives the umbra's radius and so Callisto's distance behind it (Jupiter then
// 7.905e8 km from the Sun); the two durations, for a straight path at an even speed, the
// least separation: s0² = (k (R - u)² - (R + u)²) / (k - 1), k = (3490 / 277)².
TEST(DiscOverlap, LosesThePublishedShareOfLightInTheAnnularEclipseOf2014September11) {
    const double ganymede = 2631.2, callisto = 2410.3, sun = 695700, fromSun = 7.905e8;
    const double umbra = 0.64 * ganymede;
    const events::Shadow shadow{callisto, sun, fromSun,
                                (callisto - umbra) * fromSun / (sun - callisto)};
    ASSERT_NEAR(shadow.umbraKm(), umbra, 1e-6);
    const double k = std::pow(3490.0 / 277, 2);
    const double least =
        std::sqrt((k * std::pow(ganymede - umbra, 2) - std::pow(ganymede + umbra, 2)) / (k - 1));
    EXPECT_NEAR(events::magnitudeOf({umbra, ganymede, least}), 0.64, 1e-12);
    EXPECT_EQ(events::phaseOf({umbra, ganymede, least}), Phase::annular);
    EXPECT_NEAR(events::lightLostInEclipse(shadow, ganymede, least), 0.69, 0.006);
}

}  // namespace
