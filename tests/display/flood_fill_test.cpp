/*
 * Draws borders into a raster in memory, fills from a seed point and checks the pixels afterwards.
 * The last two arguments of a fill are the attribute to paint and the border attribute that stops
 * it. The caller owns the marks and hands them to fill after fill, so results must not depend on
 * what an earlier fill left in them. The tests cover the shape of the filled area, seeds that must
 * do nothing, very long passages and the reuse of marks.
 */
#include "display/flood_fill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "display/draw_circle.h"
#include "display/draw_line.h"
#include "tests/display/raster_picture.h"

namespace {

void line(Raster& raster, int x1, int y1, int x2, int y2, int attribute) {
    drawLine(raster, x1, y1, x2, y2, attribute, solidLine, LineForm::Line);
}

int countOf(const Raster& raster, int attribute) {
    return int(std::count(raster.pixels.begin(), raster.pixels.end(), attribute));
}

}  // namespace

TEST(FloodFill, StopsAtTheBorderAndPaintsOverEveryOtherAttribute) {
    FillMarks marks;
    Raster raster;
    drawLine(raster, 10, 10, 20, 20, 1, solidLine, LineForm::BoxOutline);
    line(raster, 12, 12, 18, 12, 3);
    // A wall of the fill attribute across the inside does not stop the fill.
    line(raster, 16, 11, 16, 19, 2);
    // These two pixels lie outside the box, one in another attribute and one in the fill
    // attribute, and have to survive.
    raster.set(25, 15, 3);
    raster.set(5, 5, 2);

    floodFill(raster, marks, 13.5, 14.5, 2, 1);

    std::vector<std::string> want{".............", ".11111111111."};
    // The rows inside are uniformly 2, so the line of 3 and the wall of 2 have both been painted
    // over or passed.
    for (int row = 11; row <= 19; ++row) want.push_back(".12222222221.");
    want.push_back(".11111111111.");
    want.push_back(".............");
    EXPECT_EQ(pictureOf(raster, 9, 9, 21, 21), want);
    EXPECT_EQ(raster.at(25, 15), 3);
    EXPECT_EQ(raster.at(5, 5), 2);
    // The box covers 11 by 11 pixels from 10 to 20, now without a 0 in it. With the two pixels
    // outside that makes 123.
    EXPECT_EQ(countNonZero(raster), 11 * 11 + 2);
}

TEST(FloodFill, FillsUpToItsOwnAttributeAsBorder) {
    FillMarks marks;
    Raster outline;
    drawCircle(outline, 200, 194.44444, 7.8485599, 8, std::nullopt, 0.7);
    Raster raster = outline;
    floodFill(raster, marks, 200, 192.44444, 8, 8);
    for (int y = 0; y < screenHeight; ++y) {
        SCOPED_TRACE("row " + std::to_string(y));
        // In a row that the outline does not touch, left stays greater than right, so the check
        // below expects 0 across the whole row.
        int left = screenWidth, right = -1;
        for (int x = 0; x < screenWidth; ++x) {
            if (outline.at(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
        }
        for (int x = 0; x < screenWidth; ++x) {
            EXPECT_EQ(raster.at(x, y), x >= left && x <= right ? 8 : 0) << "at x " << x;
        }
    }
}

TEST(FloodFill, IsHeldByADiagonalBorder) {
    FillMarks marks;
    Raster raster;
    // The four lines form a diamond whose border pixels touch just at their corners. A fill that
    // also stepped diagonally would slip out between them, so it may go only up, down, left and
    // right.
    line(raster, 50, 40, 60, 50, 1);
    line(raster, 60, 50, 50, 60, 1);
    line(raster, 50, 60, 40, 50, 1);
    line(raster, 40, 50, 50, 40, 1);
    floodFill(raster, marks, 50, 50, 2, 1);
    EXPECT_EQ(raster.at(50, 41), 2);
    EXPECT_EQ(raster.at(59, 50), 2);
    EXPECT_EQ(raster.at(50, 39), 0);
    EXPECT_EQ(raster.at(61, 50), 0);
    EXPECT_EQ(raster.at(0, 0), 0);
    // Rows 41 to 59 hold 1, 3, ..., 19, ..., 3, 1 inside pixels.
    EXPECT_EQ(countOf(raster, 2), 2 * (1 + 3 + 5 + 7 + 9 + 11 + 13 + 15 + 17) + 19);
}

TEST(FloodFill, LeavesTheScreenAloneForASeedOnTheBorderOffTheScreenOrNotFinite) {
    FillMarks marks;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        double x, y;
    };
    // The range has to be checked before the seed is turned into whole numbers, since converting
    // NaN, infinity or 1e300 to int is undefined in C++. The seed 639.5 already counts as off the
    // screen.
    const Case cases[] = {
        {"on the border", 10, 15},
        {"left of the screen", -1, 5},
        {"right of the screen", 639.5, 5},
        {"below the screen", 5, 350},
        {"NaN", nan, 5},
        {"infinite", 5, -inf},
        {"huge", 1e300, 1e300},
    };
    Raster before;
    drawLine(before, 10, 10, 20, 20, 1, solidLine, LineForm::BoxOutline);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Raster raster = before;
        floodFill(raster, marks, c.x, c.y, 2, 1);
        EXPECT_EQ(raster.pixels, before.pixels);
    }
}

// A serpentine passage through the whole screen: a fill that followed it pixel by pixel on the
// call stack would go hundreds of thousands of calls deep.
TEST(FloodFill, FollowsAPassageThroughTheWholeScreen) {
    FillMarks marks;
    Raster raster;
    int walls = 0;
    // Walls stand in the odd columns, with the gap by turns in the bottom row (x = 1, 5, ...) and
    // the top row (x = 3, 7, ...). The fill must therefore run the height of the screen to get
    // from one open column to the next.
    for (int x = 1; x < screenWidth - 1; x += 2) {
        const bool gapAtBottom = x % 4 == 1;
        line(raster, x, gapAtBottom ? 0 : 1, x, gapAtBottom ? screenHeight - 2 : screenHeight - 1,
             1);
        ++walls;
    }
    floodFill(raster, marks, 0, 0, 2, 1);
    // With no 0 left the fill has reached the far end of the passage. Each wall is one pixel short
    // of the screen height, which gives the count below.
    EXPECT_EQ(countOf(raster, 0), 0);
    EXPECT_EQ(countOf(raster, 1), walls * (screenHeight - 1));

    Raster empty;
    floodFill(empty, marks, 320, 175, 2, 1);
    EXPECT_EQ(countOf(empty, 2), screenWidth * screenHeight);
}

// The marks are kept from fill to fill and their numbers wrap after a few hundred: every
// fill, inside a box or around it, must paint what a fill with new marks paints.
TEST(FloodFill, PaintsAlikeWithTheSameMarksOverManyFills) {
    Raster raster;
    drawLine(raster, 100, 100, 140, 130, 1, solidLine, LineForm::BoxOutline);
    FillMarks kept;
    for (int fill = 0; fill < 600; ++fill) {
        SCOPED_TRACE("fill " + std::to_string(fill));
        const bool inside = fill % 3 != 0;
        const double x = inside ? 120 : 5, y = inside ? 115 : 5;
        // The attributes run from 2 to 5 and never equal the border 1, so the box stays whole
        // through the 600 fills.
        const int attribute = 2 + fill % 4;
        // The copy has to be taken before the fill with the kept marks, so that both fills start
        // from the same picture.
        Raster fresh = raster;
        FillMarks newMarks;
        floodFill(fresh, newMarks, x, y, attribute, 1);
        floodFill(raster, kept, x, y, attribute, 1);
        ASSERT_EQ(raster.pixels, fresh.pixels);
    }
}
