#include "ephemeris/planets.h"

#include <gtest/gtest.h>

#include "ephemeris/galilean_moons.h"
#include "ephemeris/time_scales.h"
#include "tests/ephemeris/reference/astronomy_engine.h"

namespace {

using namespace ephemeris;

// Our sums leave out the small bias between the ecliptic and equatorial J2000 frames, which
// the reference applies: about 400 km at Jupiter's distance.
TEST(PlanetsFromSun, AgreeWithAstronomyEngineOver1600To2400) {
    for (const astronomy_engine::Geometric& want : astronomy_engine::geometric) {
        SCOPED_TRACE(testing::Message() << "TT JD " << want.ttJulianDay);
        const double tau = (want.ttJulianDay - j2000JulianDay) / daysPerMillennium;
        const Vector earth = {want.earthAu[0], want.earthAu[1], want.earthAu[2]};
        const Vector jupiter = {want.jupiterAu[0], want.jupiterAu[1], want.jupiterAu[2]};
        EXPECT_LT(length(earthFromSun(tau) - earth) * kmPerAu, 150);
        EXPECT_LT(length(jupiterFromSun(tau) - jupiter) * kmPerAu, 800);
    }
}

TEST(JupiterMotionFromSun, GivesThePositionAndVelocityOfAstronomyEngine) {
    for (const astronomy_engine::Geometric& want : astronomy_engine::geometric) {
        SCOPED_TRACE(testing::Message() << "TT JD " << want.ttJulianDay);
        const Motion motion =
            jupiterMotionFromSun((want.ttJulianDay - j2000JulianDay) / daysPerMillennium);
        const Vector jupiter = {want.jupiterAu[0], want.jupiterAu[1], want.jupiterAu[2]};
        const Vector velocity = {want.jupiterAuPerDay[0], want.jupiterAuPerDay[1],
                                 want.jupiterAuPerDay[2]};
        EXPECT_LT(length(motion.position - jupiter) * kmPerAu, 800);
        // Jupiter runs at about 13 km/s, 1.1 million km a day: to a few km a day.
        EXPECT_LT(length(motion.velocity - velocity) * kmPerAu, 5);
    }
}

}  // namespace
