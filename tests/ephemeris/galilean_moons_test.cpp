#include "ephemeris/galilean_moons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "ephemeris/figures/l12.h"
#include "ephemeris/l12_elements.h"
#include "ephemeris/time_scales.h"
#include "tests/ephemeris/reference/astronomy_engine.h"
#include "tests/ephemeris/reference/l12_authors_test.h"

namespace {

using namespace ephemeris;

// The whole theory's positions are printed to 1e-12 AU (0.15 m) and its velocities to 1e-12
// AU/day.
TEST(MoonAroundJupiter, MeetsTheTheorysOwnTestToAMetre) {
    double worstKm = 0, worstVelocity = 0;
    for (const l12_authors::State& want : l12_authors::states) {
        SCOPED_TRACE(testing::Message() << "TT JD " << want.ttJulianDay << ", moon " << want.moon);
        const double t = want.ttJulianDay - l12EpochJulianDay;
        const Motion got = moonMotionByTheory(want.moon, t);
        const Vector position = {want.positionAu[0], want.positionAu[1], want.positionAu[2]},
                     velocity = {want.velocityAuPerDay[0], want.velocityAuPerDay[1],
                                 want.velocityAuPerDay[2]};
        const double km = length(got.position - kmPerAu * position),
                     perDay = length((1 / kmPerAu) * got.velocity - velocity);
        EXPECT_LT(km, 0.001);
        EXPECT_LT(perDay, 1e-12);
        EXPECT_LT(length(moonAroundJupiter(want.moon, t) -
                         moonMotionAroundJupiter(want.moon, t).position),
                  1e-9);
        worstKm = std::max(worstKm, km);
        worstVelocity = std::max(worstVelocity, perDay);
    }
    std::printf("largest difference: %.2g m, %.2g AU/day\n", worstKm * 1000, worstVelocity);
}

// The elements as the theory defines them, every term summed on its own and the long-period
// polynomials as cos(n acos x): what the fast sum must stay within a metre of.
OrbitalElements plainSumOf(int moon, double t) {
    const figures::MoonSeries& theory = figures::l12Moons[moon];
    auto sum = [t](std::span<const figures::Term> terms, double (*part)(double)) {
        double total = 0;
        for (const figures::Term& term : terms)
            total += term.amplitude * part(term.phase + term.frequency * t);
        return total;
    };
    const double from = figures::l12ChebyshevYears[0], to = figures::l12ChebyshevYears[1];
    const double x = (t / 365.25 - (from + to) / 2) / ((to - from) / 2);
    double longPeriods[5] = {};
    for (int v = 0; v < 5; ++v) {
        for (int n = 0; n < 9; ++n)
            longPeriods[v] += theory.chebyshev[n][v] * std::cos(n * std::acos(x));
        longPeriods[v] -= theory.chebyshev[0][v] / 2;
    }
    const double lambda = theory.lambda0 + theory.lambdaRate * t +
                          sum(theory.l, [](double x) { return std::sin(x); }) + longPeriods[0];
    auto cosine = [](double x) { return std::cos(x); };
    auto sine = [](double x) { return std::sin(x); };
    return {sum(theory.a, cosine),
            std::remainder(lambda, 2 * M_PI),
            sum(theory.z, cosine) + longPeriods[1],
            sum(theory.z, sine) + longPeriods[2],
            sum(theory.zeta, cosine) + longPeriods[3],
            sum(theory.zeta, sine) + longPeriods[4]};
}

// The fast sum interpolates each half day; moments on and beside the half days' ends and
// anywhere between, over the polynomials' span, in a random order that leaves each moon's
// half day often.
TEST(L12ElementsAt, StaysWithinAMetreOfThePlainSum) {
    std::mt19937_64 random(3);
    std::uniform_real_distribution<double> days(-299000, 296000);
    double worst = 0;
    for (int round = 0; round < 4000; ++round) {
        double t = days(random);
        if (round % 4 == 1) t = std::round(t * 2) / 2;
        if (round % 4 == 2) t = std::nextafter(std::round(t * 2) / 2, -1e9);
        for (int m = 0; m < moonCount; ++m) {
            const OrbitalElements got = l12ElementsAt(m, t), want = plainSumOf(m, t);
            // The position moves by at most these for a change of each element.
            const double metres =
                kmPerAu * 1000 *
                (std::abs(got.a - want.a) +
                 want.a * (std::abs(std::remainder(got.lambda - want.lambda, 2 * M_PI)) +
                           2 * std::hypot(got.k - want.k, got.h - want.h) +
                           2 * std::hypot(got.q - want.q, got.p - want.p)));
            ASSERT_LT(metres, 1) << "moon " << m << " at " << t;
            worst = std::max(worst, metres);
        }
    }
    std::printf("largest difference: %.2g m\n", worst);
}

// A moment that no piece of the fast sum can number gives no place rather than a read of a
// piece that was never summed.
TEST(L12ElementsAt, GivesNoElementsForAMomentThatIsNone) {
    for (double t : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e300, -9.3e18}) {
        SCOPED_TRACE(t);
        EXPECT_TRUE(std::isnan(l12ElementsAt(io, t).lambda));
        EXPECT_TRUE(std::isnan(moonAroundJupiter(callisto, t).x));
    }
    EXPECT_FALSE(std::isnan(l12ElementsAt(io, 27000).lambda));
}

// The cells kept give the elements to the bit, whatever order the moments come in, over a
// span longer than the cells kept, so that slots are taken over and summed again.
TEST(L12ElementsAt, GivesTheSameBitsWhateverOrderTheMomentsComeIn) {
    std::mt19937_64 random(5);
    std::uniform_real_distribution<double> days(27700, 27900);
    struct Moment {
        double t;
        OrbitalElements want[moonCount];
    };
    std::vector<Moment> moments(1200);
    for (Moment& moment : moments) {
        moment.t = days(random);
        for (int m = 0; m < moonCount; ++m) moment.want[m] = l12ElementsAt(m, moment.t);
    }
    for (int round = 0; round < 2; ++round) {
        std::shuffle(moments.begin(), moments.end(), random);
        for (const Moment& moment : moments)
            for (int m = 0; m < moonCount; ++m) {
                const OrbitalElements got = l12ElementsAt(m, moment.t), &want = moment.want[m];
                ASSERT_EQ(
                    std::vector<double>({got.a, got.lambda, got.k, got.h, got.q, got.p}),
                    std::vector<double>({want.a, want.lambda, want.k, want.h, want.q, want.p}))
                    << "moon " << m << " at " << moment.t;
            }
    }
}

// astronomy-engine sums the theory truncated to its 75 largest terms, without the long-period
// polynomials: apart by what those leave out (97, 162, 317 and 547 km at worst here, the most
// far from 1950, where the polynomials have grown), not by a fault of either sum.
TEST(MoonAroundJupiter, StaysNearAstronomyEnginesTruncatedTheoryOver1600To2400) {
    const double bound[moonCount] = {125, 200, 400, 700};
    double worst[moonCount] = {};
    for (const astronomy_engine::Geometric& want : astronomy_engine::geometric) {
        for (int m = 0; m < moonCount; ++m) {
            SCOPED_TRACE(testing::Message() << "TT JD " << want.ttJulianDay << ", moon " << m);
            const Vector got = moonMotionByTheory(m, want.ttJulianDay - l12EpochJulianDay).position;
            const Vector expected = {want.moonsKm[m][0], want.moonsKm[m][1], want.moonsKm[m][2]};
            EXPECT_LT(length(got - expected), bound[m]);
            worst[m] = std::max(worst[m], length(got - expected));
        }
    }
    std::printf("largest differences: %.0f, %.0f, %.0f, %.0f km\n", worst[0], worst[1], worst[2],
                worst[3]);
}

TEST(JupiterPole, PointsToTheIauPole) {
    // Right ascension 268.057 degrees, declination 64.495 degrees (IAU, J2000).
    const double ra = 268.057 * M_PI / 180, dec = 64.495 * M_PI / 180;
    const Vector iau = {std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec)};
    EXPECT_NEAR(length(jupiterPole()), 1, 1e-12);
    // The arc cosine of the dot product is the angle only between unit vectors, hence the length
    // check before it.
    EXPECT_LT(std::acos(dot(jupiterPole(), iau)) * 180 / M_PI, 0.02);
}

}  // namespace
