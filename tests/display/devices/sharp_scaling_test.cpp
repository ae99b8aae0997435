#include "display/devices/sharp_scaling.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

const Rgb white{255, 255, 255}, black{0, 0, 0};

// Single pixels in turn: a row or column that is dropped or merged shows at once.
Image checkerboard() {
    Image image{screenWidth, screenHeight, {}};
    for (int y = 0; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x) image.pixels.push_back((x + y) % 2 ? white : black);
    return image;
}

}  // namespace

TEST(SharpScaling, FillsTheLargest4To3AreaThroughTheNextWholeFactors) {
    struct Case {
        int width, height;
        SharpScaling want;
    };
    const Case cases[] = {
        {640, 480, {0, 0, 640, 480, 1, 2}},
        {800, 600, {0, 0, 800, 600, 2, 2}},
        {1280, 960, {0, 0, 1280, 960, 2, 3}},
        {1920, 1080, {240, 0, 1440, 1080, 3, 4}},  // bands left and right
        {640, 960, {0, 240, 640, 480, 1, 2}},      // bands above and below
        {320, 240, {0, 0, 320, 240, 1, 1}},        // smaller than the screen: no enlarging
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const SharpScaling s = sharpScalingFor(c.width, c.height);
        EXPECT_EQ(s.areaX, c.want.areaX);
        EXPECT_EQ(s.areaY, c.want.areaY);
        EXPECT_EQ(s.areaWidth, c.want.areaWidth);
        EXPECT_EQ(s.areaHeight, c.want.areaHeight);
        EXPECT_EQ(s.factorX, c.want.factorX);
        EXPECT_EQ(s.factorY, c.want.factorY);
    }
}

TEST(SharpScaling, EveryRowAndColumnKeepsItsWeight) {
    struct Case {
        int width, height;
        int tolerance;  // at the centre of a pixel's band, off its own colour by at most this
    };
    // From a factor of two on, each band's centre shows the pixel's own colour alone.
    const Case cases[] = {{640, 480, 100}, {800, 600, 100}, {1280, 960, 0}, {1920, 1080, 0}};
    const Image screen = checkerboard();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const SharpScaling s = sharpScalingFor(c.width, c.height);
        const Image shown = scaleSharply(screen, c.width, c.height);
        ASSERT_EQ(shown.pixels.size(), std::size_t(c.width) * c.height);
        int worst = 0;
        for (int y = 0; y < screenHeight; ++y)
            for (int x = 0; x < screenWidth; ++x) {
                const int outX = s.areaX + (2 * x + 1) * s.areaWidth / (2 * screenWidth);
                const int outY = s.areaY + (2 * y + 1) * s.areaHeight / (2 * screenHeight);
                const Rgb want = screen.pixels[y * screenWidth + x];
                const Rgb got = shown.pixels[std::size_t(outY) * c.width + outX];
                worst = std::max(worst, std::abs(got.red - want.red));
            }
        EXPECT_LE(worst, c.tolerance);
        EXPECT_EQ(shown.pixels[0], black);  // a band or the first pixel, black either way
    }
}

TEST(SharpScaling, AWholeFactorRepeatsEachPixelExactly) {
    // 1280 wide: two columns a pixel, nothing blended across them.
    const Image screen = checkerboard();
    const Image shown = scaleSharply(screen, 1280, 960);
    for (int x = 0; x < 1280; ++x) {
        SCOPED_TRACE(x);
        // Row 0 of the area lies within source row 0 alone (its band is 2.7 rows tall).
        ASSERT_EQ(shown.pixels[x], screen.pixels[x / 2]);
    }
}

TEST(SharpScaling, LeavesTheBandsBesideTheAreaBlack) {
    Image whiteScreen{screenWidth, screenHeight,
                      std::vector<Rgb>(screenWidth * screenHeight, white)};
    const Image shown = scaleSharply(whiteScreen, 1920, 1080);
    EXPECT_EQ(shown.pixels[539 * 1920 + 239], black);
    EXPECT_EQ(shown.pixels[539 * 1920 + 240], white);
    EXPECT_EQ(shown.pixels[539 * 1920 + 1679], white);
    EXPECT_EQ(shown.pixels[539 * 1920 + 1680], black);
}
