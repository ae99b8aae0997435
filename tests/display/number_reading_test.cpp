/*
 * Feeds texts to readNumberText and checks both parts of the reading it returns, the kind and the
 * value. Accepted texts must round to the nearest float, with tiny results becoming zero and
 * results too large reported as an overflow.
 */
#include "display/number_reading.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Kind = NumberReading::Kind;

TEST(ReadNumberText, ReadsDecimalTextsToTheNearestSinglePrecisionValue) {
    struct Case {
        const char* text;
        Kind kind;
        float value;
    };
    const Case cases[] = {
        {"1994", Kind::Number, 1994},
        {"-0.7", Kind::Number, -0.7f},
        {"+.5e1", Kind::Number, 5},
        {"16777217", Kind::Number, 16777216},  // halfway: to the even neighbour
        {"1.5E-3", Kind::Number, 0.0015f},
        {"1e-40", Kind::Number, 1e-40f},
        {"1e-46", Kind::Number, 0},
        {"-0.0001e-99999999999999", Kind::Number, 0},
        {"3.4028235e38", Kind::Number, 3.4028235e38f},
        {"3.4028236e38", Kind::Overflow, 0},
        {"-1e9999", Kind::Overflow, 0},
        {"", Kind::NotANumber, 0},
        {" 5", Kind::NotANumber, 0},
        {"5 ", Kind::NotANumber, 0},
        {"1,5", Kind::NotANumber, 0},
        {"+-1", Kind::NotANumber, 0},
        {"1e+", Kind::NotANumber, 0},
        {"1.2.3", Kind::NotANumber, 0},
        {"infinity", Kind::NotANumber, 0},
        {"1d5", Kind::NotANumber, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const NumberReading reading = readNumberText(c.text);
        EXPECT_EQ(reading.kind, c.kind);
        // The value is compared for refused and overflowing texts too: such a reading must carry
        // 0.
        EXPECT_EQ(reading.value, c.value);
    }
}

TEST(ReadNumberText, HasNoNegativeZero) {
    // The sign bit is examined because -0.0f compares equal to 0, so an equality check would miss
    // it.
    for (const char* text : {"-0", "-0.0e5", "-1e-60"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(std::signbit(readNumberText(text).value));
    }
}

}  // namespace
