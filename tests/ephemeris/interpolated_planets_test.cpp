#include "ephemeris/interpolated_planets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "ephemeris/galilean_moons.h"
#include "ephemeris/planets.h"
#include "ephemeris/time_scales.h"

namespace {

using namespace ephemeris;

// Moments on the half-day nodes, just beside them and anywhere between, in a random order
// over 1600-2400: within a metre of the plain sums, and Jupiter's velocity within a metre a
// day (which moves it by under 5 cm over the light time).
TEST(InterpolatedPlanetsAt, StaysWithinAMetreOfThePlainSums) {
    std::mt19937_64 random(5);
    std::uniform_real_distribution<double> days(2305447.5, 2597641.5);
    double worst = 0, worstVelocity = 0;
    for (int round = 0; round < 3000; ++round) {
        double tt = days(random);
        if (round % 3 == 1) tt = std::round(tt * 2) / 2;
        if (round % 3 == 2) tt = std::nextafter(std::round(tt * 2) / 2, 0.0);
        const double tau = (tt - j2000JulianDay) / daysPerMillennium;
        const Planets got = interpolatedPlanetsAt(tt);
        const Motion jupiter = jupiterMotionFromSun(tau);
        const double metres = kmPerAu * 1000 *
                              std::max(length(got.earth - earthFromSun(tau)),
                                       length(got.jupiter.position - jupiter.position)),
                     perDay = kmPerAu * 1000 * length(got.jupiter.velocity - jupiter.velocity);
        ASSERT_LT(metres, 1) << "TT JD " << tt;
        ASSERT_LT(perDay, 1) << "TT JD " << tt;
        worst = std::max(worst, metres);
        worstVelocity = std::max(worstVelocity, perDay);
    }
    std::printf("largest difference: %.2g m, %.2g m/day\n", worst, worstVelocity);
}

TEST(InterpolatedPlanetsAt, GivesNoPlacesForAMomentThatIsNone) {
    for (double tt : {std::nan(""), HUGE_VAL, 1e300}) {
        SCOPED_TRACE(tt);
        const Planets planets = interpolatedPlanetsAt(tt);
        EXPECT_TRUE(std::isnan(planets.earth.x));
        EXPECT_TRUE(std::isnan(planets.jupiter.velocity.z));
    }
}

}  // namespace
