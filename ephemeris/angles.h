#pragma once

#include <cmath>
#include <numbers>

namespace ephemeris {

// An angle in degrees brought into [0, 360).
inline double degreesIn360(double degrees) {
    const double reduced = std::fmod(degrees, 360);
    return reduced < 0 ? reduced + 360 : reduced;
}

// An angle in radians brought into [-pi, pi]: std::remainder(radians, 2 pi) to the bit, ties
// to an even count of turns, without the library's call. The turns are taken off exactly:
// 2 pi's double is split into its leading 27 bits and the rest, so that each one's product
// with a count of turns under 2^26 is exact, the first difference is exact as the two sides
// are within a factor of two, and the second is the remainder itself, which a double holds.
// The count from a rounded quotient can be one off near half a turn, and is mended as
// std::remainder would round; a tie, an odd count of half turns, falls on a double only at
// 1, 3, 5, 7 or 9 of them (pi's double has 50 bits), where the quotient is exact and rounds
// to the even count itself. Larger angles (and not a number) go to the library.
inline double radiansInPi(double radians) {
    constexpr double turn = 2 * std::numbers::pi, turnHigh = 0x1.921fb54p+2,
                     turnLow = turn - turnHigh, roundingShift = 0x1.8p52;
    if (!(std::abs(radians) < 1e8)) return std::remainder(radians, turn);
    // Added to and taken from 1.5 * 2^52, a number under 2^51 rounds to the nearest whole one.
    const double count = (radians * (1 / turn) + roundingShift) - roundingShift;
    double rest = (radians - count * turnHigh) - count * turnLow;
    if (rest > turn / 2)
        rest -= turn;
    else if (rest < -turn / 2)
        rest += turn;
    // A whole count of turns leaves a zero of the angle's own sign.
    return rest == 0 ? radians * 0 : rest;
}

}  // namespace ephemeris
