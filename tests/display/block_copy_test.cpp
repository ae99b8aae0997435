/*
 * Checks saving a rectangle of the raster with getBlock and drawing it again with putBlock, above
 * all where either crosses the edge of the screen. The source is a patterned raster and the target
 * is filled with 5, so each pixel shows whether it was copied, and from where. The expected
 * picture is worked out pixel by pixel over the whole screen, which also catches writes outside
 * the block.
 */
#include "display/block_copy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// One step across changes the value by 7 and one step down by 3, modulo 16, so a copy that is off
// by one pixel shows up. The pixel (194, 14) gives 1400 % 16 = 8.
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
    // Both corners belong to the block: 206 - 194 + 1 = 13 across and 25 - 14 + 1 = 12 down.
    const Block block = getBlock(patterned(), 194.15, 13.60, 205.85, 25.29);
    EXPECT_EQ(block.width, 13);
    EXPECT_EQ(block.height, 12);
    EXPECT_EQ(getBlock(patterned(), 205.85, 25.29, 194.15, 13.60).pixels, block.pixels);

    Raster raster = filledWith(5);
    putBlock(raster, 194.15, 13.60, block);
    for (int y = 0; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x) {
            const bool inside = x >= 194 && x <= 206 && y >= 14 && y <= 25;
            // ASSERT rather than EXPECT, so that a wrong copy reports one pixel and not thousands.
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
    // The first case keeps columns 630 to 639 and rows 340 to 349. A corner of 1e30 does not fit
    // an int, and converting it unclipped would be undefined behaviour.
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
    // Pixels are stored from the top left corner to the bottom right one.
    EXPECT_EQ(corner.pixels.front(), pattern(630, 340));
    EXPECT_EQ(corner.pixels.back(), pattern(639, 349));
}

// A rectangle over an edge keeps only its part on the screen; put back at the same corner,
// or anywhere else, that part stands where it stood within the rectangle.
TEST(BlockCopy, PutsBackARectangleOverTheEdgeWhereItsPixelsStood) {
    struct Case {
        const char* name;
        double x1, y1, x2, y2;  // the saved rectangle, partly off the screen
        int left, top;          // its corner, rounded
        double putX, putY;
    };
    // In the second case the corners come in reverse order and the block moves by (103, 52), so
    // the saved columns 0 to 5 land on 103 to 108. In the last, -0.6 rounds to -1 and 200.4 to
    // 200: column 0 lands on 201, and column 200 stays untouched because its source lay off the
    // screen.
    const Case cases[] = {
        {"over the top left corner, back in place", -3, -2, 5, 5, -3, -2, -3, -2},
        {"over the top left corner, moved", 5, 5, -3, -2, -3, -2, 100, 50},
        {"over the bottom right corner, back in place", 630, 340, 700, 400, 630, 340, 630, 340},
        {"a fraction over the left edge", -0.6, 7.5, 4.2, 9, -1, 8, 200.4, 99.5},
    };
    const Raster screen = patterned();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Block block = getBlock(screen, c.x1, c.y1, c.x2, c.y2);
        Raster raster = filledWith(5);
        putBlock(raster, c.putX, c.putY, block);
        // The shift is measured from the rounded corner of the whole rectangle, not from the first
        // pixel that was saved.
        const int dx = int(std::nearbyint(c.putX)) - c.left;
        const int dy = int(std::nearbyint(c.putY)) - c.top;
        const int right = int(std::nearbyint(std::max(c.x1, c.x2)));
        const int bottom = int(std::nearbyint(std::max(c.y1, c.y2)));
        for (int y = 0; y < screenHeight; ++y)
            for (int x = 0; x < screenWidth; ++x) {
                const int sx = x - dx, sy = y - dy;  // where the pixel was saved from
                const bool saved = sx >= std::max(c.left, 0) && sx <= std::min(right, 639) &&
                                   sy >= std::max(c.top, 0) && sy <= std::min(bottom, 349);
                ASSERT_EQ(raster.at(x, y), saved ? pattern(sx, sy) : 5) << "at " << x << ", " << y;
            }
    }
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
        // These positions cannot be converted to int for the check below; nothing of the block may
        // show, so the raster must still be all 5.
        if (!(c.x > -1e9 && c.x < 1e9)) {
            EXPECT_EQ(raster.pixels, filledWith(5).pixels);
            continue;
        }
        for (int y = 0; y < screenHeight; ++y)
            for (int x = 0; x < screenWidth; ++x) {
                // Position within the 13 by 12 block. At (-5, -3) the screen's first pixel is bx
                // 5, by 3, so 8 columns and 9 rows remain visible.
                const int bx = x - int(c.x), by = y - int(c.y);
                const bool inside = bx >= 0 && bx < 13 && by >= 0 && by < 12;
                ASSERT_EQ(raster.at(x, y), inside ? pattern(194 + bx, 14 + by) : 5)
                    << "at " << x << ", " << y;
            }
    }
}
