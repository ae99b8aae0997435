#include "display/block_copy.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

int pattern(int x, int y) {
    return (7 * x + 3 * y) % 16;
}

Raster patterned() {
    Raster raster;
    for (int y = 0; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x) raster.set(x, y, pattern(x, y));
    return raster;
}

Raster filledWith(int attribute) {
    Raster raster;
    raster.pixels.fill(static_cast<std::uint8_t>(attribute));
    return raster;
}

}  // namespace

// Jupiter's disc picture: (194.15, 13.60) to (205.85, 25.29) are the pixels (194, 14) to
// (206, 25).
TEST(BlockCopy, PutsBackA13By12BlockInPlaceOfWhatIsThere) {
    const Block block = getBlock(patterned(), 194.15, 13.60, 205.85, 25.29);
    EXPECT_EQ(block.width, 13);
    EXPECT_EQ(block.height, 12);
    EXPECT_EQ(getBlock(patterned(), 205.85, 25.29, 194.15, 13.60).pixels, block.pixels);

    Raster raster = filledWith(5);
    putBlock(raster, 194.15, 13.60, block);
    for (int y = 0; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x) {
            const bool inside = x >= 194 && x <= 206 && y >= 14 && y <= 25;
            ASSERT_EQ(raster.at(x, y), inside ? pattern(x, y) : 5) << "at " << x << ", " << y;
        }
}

TEST(BlockCopy, SavesOnlyTheRectanglesPartOnTheScreen) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        double x1, y1, x2, y2;
        int wantWidth, wantHeight;
    };
    const Case cases[] = {
        {"over the bottom right corner", 630, 340, 700, 400, 10, 10},
        {"wholly off the screen", -5, -5, -1, -1, 0, 0},
        {"round the whole screen", -1e30, -1e30, 1e30, 1e30, screenWidth, screenHeight},
        {"NaN corner", nan, 0, 10, 10, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Block block = getBlock(patterned(), c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(block.width, c.wantWidth);
        EXPECT_EQ(block.height, c.wantHeight);
        EXPECT_EQ(block.pixels.size(), std::size_t(c.wantWidth * c.wantHeight));
    }
    const Block corner = getBlock(patterned(), 630, 340, 700, 400);
    EXPECT_EQ(corner.pixels.front(), pattern(630, 340));
    EXPECT_EQ(corner.pixels.back(), pattern(639, 349));
}

TEST(BlockCopy, PutsOnlyTheBlocksPartOnTheScreen) {
    const double inf = std::numeric_limits<double>::infinity();
    const Block block = getBlock(patterned(), 194, 14, 206, 25);
    struct Case {
        const char* name;
        double x, y;
    };
    const Case cases[] = {
        {"over the bottom right corner", 635, 345},
        {"over the top left corner", -5, -3},
        {"far off the screen", 1e30, 0},
        {"infinite", -inf, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Raster raster = filledWith(5);
        putBlock(raster, c.x, c.y, block);
        if (!(c.x > -1e9 && c.x < 1e9)) {
            EXPECT_EQ(raster.pixels, filledWith(5).pixels);
            continue;
        }
        for (int y = 0; y < screenHeight; ++y)
            for (int x = 0; x < screenWidth; ++x) {
                const int bx = x - int(c.x), by = y - int(c.y);
                const bool inside = bx >= 0 && bx < 13 && by >= 0 && by < 12;
                ASSERT_EQ(raster.at(x, y), inside ? pattern(194 + bx, 14 + by) : 5)
                    << "at " << x << ", " << y;
            }
    }
}
