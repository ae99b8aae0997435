/*
 * Checks how a six-bit colour value becomes an RGB triple, and that setting a point off the screen
 * leaves the pixels alone.
 */
#include "display/raster.h"

#include <gtest/gtest.h>

TEST(RgbOfColourValue, ReadsTheSixBitsAsRgbRGB) {
    struct Case {
        int value;
        Rgb want;
    };
    // For example, 20 is 16 + 4: the 4 gives red 0xAA and the 16 gives green 0x55.
    const Case cases[] = {
        {0, {0, 0, 0}},           {1, {0, 0, 0xAA}},        {4, {0xAA, 0, 0}},
        {20, {0xAA, 0x55, 0}},    {56, {0x55, 0x55, 0x55}}, {57, {0x55, 0x55, 0xFF}},
        {63, {0xFF, 0xFF, 0xFF}}, {7, {0xAA, 0xAA, 0xAA}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(rgbOfColourValue(c.value), c.want);
    }
}

TEST(Raster, ClipsPointsOffTheScreen) {
    Raster raster;
    raster.set(-1, 0, 15);
    raster.set(screenWidth, 0, 15);
    raster.set(0, screenHeight, 15);
    raster.set(639, 349, 15);
    // Counting over the whole raster also catches a clipped point that lands elsewhere, such as
    // (640, 0) at the start of row 1.
    int lit = 0;
    for (const auto pixel : raster.pixels) lit += pixel != 0;
    EXPECT_EQ(lit, 1);
    EXPECT_EQ(raster.at(639, 349), 15);
}
