/*
 * Draws lines, box outlines and filled boxes on blank rasters and compares the lit pixels with a
 * list, a small picture or a count. Lines and outlines follow a 16-bit mask from its highest bit,
 * one bit a pixel, so the expected pixels also show where a figure starts and which way it runs.
 * Attribute 15 appears as F in the pictures.
 */
#include "display/draw_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/display/raster_picture.h"

namespace {

struct Spot {
    int x, y;
};

void expectExactlyLit(const Raster& raster, const std::vector<Spot>& lit) {
    // The total rules out stray pixels and the loop missing ones, which holds as long as no spot
    // is listed twice.
    EXPECT_EQ(countNonZero(raster), int(lit.size()));
    for (const Spot& spot : lit) {
        EXPECT_EQ(raster.at(spot.x, spot.y), 15) << "at " << spot.x << ", " << spot.y;
    }
}

}  // namespace

TEST(DrawLine, RoundsCoordinatesHalvesToEven) {
    struct Case {
        double x, y;
        Spot want;
    };
    const Case cases[] = {
        {0.5, 0.5, {0, 0}},         {1.5, 2.5, {2, 2}},     {3.49, 3.51, {3, 4}},
        {-0.5, 7.5, {0, 8}},        {10.5, 11.5, {10, 12}}, {638.5, 348.5, {638, 348}},
        {194.15, 13.60, {194, 14}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        Raster raster;
        // Both ends coincide, so a single pixel shows the rounding: 10.5 goes to 10 and 11.5 to
        // 12.
        drawLine(raster, c.x, c.y, c.x, c.y, 15, solidLine, LineForm::Line);
        expectExactlyLit(raster, {c.want});
    }
}

TEST(DrawLine, StepsTheMaskAlongTheLongerAxisFromTheStartingEnd) {
    struct Case {
        const char* name;
        double x1, y1, x2, y2;
        std::uint16_t mask;
        std::vector<Spot> want;
    };
    // Mask 0x8000 lights one pixel in sixteen and so reveals the starting end: 10 and 26 from the
    // left, 40 and 24 going up. Clipped pixels still use up bits: from x = -3 the next lit pixel
    // is -3 + 16 = 13.
    const Case cases[] = {
        {"leftward line starts at its left end", 41, 5, 10, 5, 0x8000, {{10, 5}, {26, 5}}},
        {"vertical line starts at its first point", 5, 40, 5, 10, 0x8000, {{5, 40}, {5, 24}}},
        {"steep line steps along y", 4, 32, 0, 0, 0x8000, {{0, 0}, {2, 16}, {4, 32}}},
        {"inner bits",
         0,
         0,
         19,
         0,
         0x0FF0,
         {{4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}, {10, 0}, {11, 0}}},
        {"start clipped away keeps its phase", -3, 0, 20, 0, 0x8000, {{13, 0}}},
        {"vertical start clipped away keeps its phase", 0, -16, 0, 10, 0x8000, {{0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Raster raster;
        drawLine(raster, c.x1, c.y1, c.x2, c.y2, 15, c.mask, LineForm::Line);
        expectExactlyLit(raster, c.want);
    }
}

TEST(DrawLine, RestartsTheMaskAtEachCall) {
    Raster raster;
    // A mask carried on from this line would leave the first six pixels of the next one dark.
    drawLine(raster, 0, 0, 9, 0, 15, 0xF000, LineForm::Line);
    drawLine(raster, 10, 0, 19, 0, 15, 0xF000, LineForm::Line);
    EXPECT_EQ(pictureOf(raster, 0, 0, 19, 0), std::vector<std::string>{"FFFF......FFFF......"});
}

TEST(DrawLine, RunsTheMaskOnAroundABoxOutline) {
    struct Case {
        const char* name;
        double x1, y1, x2, y2;
        std::uint16_t mask;
        std::vector<std::string> want;  // the picture from (0, 0)
    };
    // The mask runs clockwise from the top left corner, even with the corners given in reverse,
    // and counts a corner once. In the 6 by 4 box, 0x8888 lights steps 0 and 4 on the top edge,
    // step 8 at the bottom right corner and step 12 four pixels to its left.
    const Case cases[] = {
        {"half on: top edge and part of the right edge",
         5,
         3,
         0,
         0,
         0xFF00,
         {"FFFFFF", ".....F", ".....F", "......"}},
        {"every fourth step", 0, 0, 5, 3, 0x8888, {"F...F.", "......", "......", ".F...F"}},
        {"wrapping past sixteen steps",
         0,
         0,
         9,
         3,
         0xC000,
         {"FF........", "..........", "..........", "....FF...."}},
        {"one column is drawn once", 0, 0, 0, 5, 0xAAAA, {"F", ".", "F", ".", "F", "."}},
        {"one row is drawn once", 0, 0, 5, 0, 0xAAAA, {"F.F.F."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Raster raster;
        drawLine(raster, c.x1, c.y1, c.x2, c.y2, 15, c.mask, LineForm::BoxOutline);
        const int width = int(c.want.front().size()), height = int(c.want.size());
        EXPECT_EQ(pictureOf(raster, 0, 0, width - 1, height - 1), c.want);
        int wantLit = 0;
        for (const std::string& row : c.want)
            wantLit += int(std::count(row.begin(), row.end(), 'F'));
        EXPECT_EQ(countNonZero(raster), wantLit);
    }
}

TEST(DrawLine, FillsABoxSolidFromEitherCornerAndClipsIt) {
    Raster raster;
    // Only columns 0 to 2 and rows 0 to 1 are on the screen, and all 6 pixels are lit although the
    // mask has a single bit set.
    drawLine(raster, 2, 1, -5, -5, 15, 0x8000, LineForm::FilledBox);
    EXPECT_EQ(pictureOf(raster, 0, 0, 3, 2), (std::vector<std::string>{"FFF.", "FFF.", "...."}));
    EXPECT_EQ(countNonZero(raster), 6);
}

TEST(DrawLine, DrawsOnlyWhatFitsForHugeOrNonFiniteCoordinates) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        double x1, y1, x2, y2;
        LineForm form;
        int wantLit;
    };
    // Finite ends are clipped however far they lie, while a NaN or infinite one draws nothing. The
    // open box shows columns 10 to 639 of two edges, 630 each, and rows 11 to 19 of its left edge,
    // whose corners are already counted.
    const Case cases[] = {
        {"NaN end", 0, 0, nan, 10, LineForm::Line, 0},
        {"infinite end", 0, 0, inf, 0, LineForm::Line, 0},
        {"far off the screen", 1e30, 5, 2e30, 5, LineForm::Line, 0},
        {"from the screen far to the right", 100, 100, 1e12, 100, LineForm::Line, 540},
        {"diagonal from the corner far down right", -5, -5, 1e30, 1e30, LineForm::Line, 350},
        {"diagonal from far up left to the corner", -1e30, -1e30, 5, 5, LineForm::Line, 6},
        {"shallow slope through the screen", 0, 0, 1e30, 5e29, LineForm::Line, 640},
        {"box round the screen", -1e30, -1e30, 1e30, 1e30, LineForm::BoxOutline, 0},
        {"box open to the right", 10, 10, 1e30, 20, LineForm::BoxOutline, 630 + 630 + 9},
        {"box with a NaN corner", nan, 0, 10, 10, LineForm::BoxOutline, 0},
        {"filled box over the screen", -1e30, -1e30, 1e30, 1e30, LineForm::FilledBox,
         screenWidth * screenHeight},
        {"filled box with a NaN corner", 0, 0, 10, nan, LineForm::FilledBox, 0},
        {"filled box with an infinite corner", -inf, 0, 10, 10, LineForm::FilledBox, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Raster raster;
        drawLine(raster, c.x1, c.y1, c.x2, c.y2, 15, solidLine, c.form);
        EXPECT_EQ(countNonZero(raster), c.wantLit);
    }
}
