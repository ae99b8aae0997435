#include "ephemeris/angles.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>

namespace {

using ephemeris::radiansInPi;

constexpr double turn = 2 * std::numbers::pi;

// The library's remainder and ours the same to the bit, the sign of a zero included.
void expectSameAsRemainder(double radians) {
    const double want = std::remainder(radians, turn), got = radiansInPi(radians);
    if (std::isnan(want))
        EXPECT_TRUE(std::isnan(got)) << radians;
    else
        EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(want))
            << std::hexfloat << radians << ": " << got << " for " << want;
}

// The edges: zeros, whole and half turns (where the count ties and goes to the even one),
// the doubles either side of them, and what the library is left to do.
TEST(RadiansInPi, MatchesTheLibrarysRemainderAtTheEdges) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double special[] = {
        0.0, -0.0, 1e-300, 1e8, 4e8, 1e12, inf, -inf, std::numeric_limits<double>::quiet_NaN()};
    for (double x : special) expectSameAsRemainder(x);
    for (int halves = -4001; halves <= 4001; ++halves) {
        const double edge = halves * (turn / 2);
        for (double x : {edge, std::nextafter(edge, inf), std::nextafter(edge, -inf)}) {
            expectSameAsRemainder(x);
            expectSameAsRemainder(x * 12345);
        }
    }
}

// Angles of every size the theory's mean longitudes take and beyond, to the library's bound.
TEST(RadiansInPi, MatchesTheLibrarysRemainderOverItsRange) {
    std::mt19937_64 random(28);
    std::uniform_real_distribution<double> exponent(-3, 8.7), sign(-1, 1);
    for (int i = 0; i < 1000000; ++i)
        expectSameAsRemainder(std::copysign(std::pow(10, exponent(random)), sign(random)));
}

}  // namespace
