#include "display/views/view_from_above.h"

#include <gtest/gtest.h>

#include <string>

#include "display/views/earth_view.h"
#include "tests/display/example_moment.h"

TEST(DrawViewFromAbove, PointsTheSunArrowAtTheSunOfTheExampleDate) {
    ExampleScreen e;
    drawViewFromAbove(e.s, e.screen);
    // The tip, the shaft's inner end and the ends of the two barbs.
    for (const Pixel p : {Pixel{167, 322}, Pixel{177, 283}, Pixel{164, 310}, Pixel{175, 311}}) {
        SCOPED_TRACE(nameOf(p));
        EXPECT_EQ(e.at(p.x, p.y), 14);
    }
}

TEST(DrawViewFromAbove, DashesTheFirstShadowZoneLineEightOnEightOff) {
    ExampleScreen e;
    drawViewFromAbove(e.s, e.screen);
    // From (169, 343) to (246, 48): one mask bit per row, starting at the lower left end.
    // The first hundred rows lie clear of the disc and of the other zone line.
    for (int k = 0; k < 100; ++k) {
        const int y = 343 - k;
        const double x = 169 + (246 - 169) * k / 295.0;
        bool lit = false;
        for (int dx = -2; dx <= 2; ++dx) lit = lit || e.at(int(x + 0.5) + dx, y) == 9;
        SCOPED_TRACE("row " + std::to_string(y));
        EXPECT_EQ(lit, k % 16 < 8);
    }
    EXPECT_EQ(e.at(169, 343), 9);
    EXPECT_EQ(e.at(246, 48), 9);  // the 296th pixel is the last of a dash
}

TEST(DrawViewFromAbove, DividesJupiterAcrossTheSunDirection) {
    ExampleScreen e;
    drawViewFromAbove(e.s, e.screen);
    // The dividing line from (208, 196) to (192, 193), away from the arcs at its ends and at
    // the centre; the sunlit side below it is filled, the dark side above stays grey.
    for (const Pixel p : {Pixel{195, 194}, Pixel{196, 194}, Pixel{204, 195}, Pixel{205, 195}}) {
        SCOPED_TRACE(nameOf(p));
        EXPECT_EQ(e.at(p.x, p.y), 12);
        EXPECT_EQ(e.at(p.x, p.y - 2), 8);
        EXPECT_EQ(e.at(p.x, p.y + 1), 12);
    }
}

TEST(DrawViewFromAbove, EndsTheLitArcsAtTheSunAngleOnOneTurn) {
    struct Case {
        const char* name;
        float sunEarthAngle;
        float want;
    };
    const Case cases[] = {
        // The sum is 6.09818958, stored as the single 6.0981894.
        {"Sun to the left (example date)", -0.18499590f, 6.0981894f},
        {"Sun straight down", 0, 6.2831855f},
        {"Sun to the right", 0.15f, 0.15f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExampleScreen e;
        e.s.sunEarthAngle = c.sunEarthAngle;
        drawViewFromAbove(e.s, e.screen);
        EXPECT_EQ(e.s.litArcEnd, c.want);
        // The Sun's side of the disc, down the screen, is lit; the far side is grey.
        EXPECT_EQ(e.at(200, 197), 12);
        EXPECT_EQ(e.at(200, 191), 8);
    }
}

TEST(DrawViewFromAbove, KeepsBothFillsOfTheDiscInsideItForEverySunAngle) {
    // A gap where the lit arc meets the dividing line would let a fill run over the screen.
    for (int k = -21; k <= 21; ++k) {
        ExampleScreen e;
        e.s.sunEarthAngle = float(k / 100.0);
        SCOPED_TRACE(e.s.sunEarthAngle);
        drawViewFromAbove(e.s, e.screen);
        int grey = 0, lit = 0, strays = 0;
        for (int y = 0; y < screenHeight; ++y)
            for (int x = 0; x < screenWidth; ++x) {
                const int a = e.at(x, y);
                const bool onDisc = x >= 191 && x <= 209 && y >= 186 && y <= 203;
                if (onDisc) {
                    grey += a == 8;
                    lit += a == 12;
                } else {
                    strays += a == 8 || a == 12 || a == 4;
                }
            }
        EXPECT_EQ(strays, 0);
        EXPECT_GT(grey, 30);
        EXPECT_GT(lit, 30);
    }
}

TEST(DrawViewFromAbove, HidesTheSunShaftUnderTheEarthArrowWhenTheyAlign) {
    ExampleScreen e;
    e.s.sunEarthAngle = 0;
    drawViewFromAbove(e.s, e.screen);
    EXPECT_EQ(e.at(200, 300), 11);
    EXPECT_EQ(e.at(200, 324), 11);
    EXPECT_EQ(e.at(194, 312), 14);
    EXPECT_EQ(e.at(206, 312), 14);
}

TEST(DrawOrbits, ScalesEachRadiusInDoublePrecisionAndTruncates) {
    ExampleScreen e;
    drawOrbits(e.s, e.screen);
    // Callisto's is 195: 1.4 as a single is just below 1.4, so the quotient is just below 196.
    for (const int radius : {43, 69, 111, 195}) {
        SCOPED_TRACE(radius);
        EXPECT_EQ(e.at(200 - radius, 194), 9);
        EXPECT_EQ(e.at(200 + radius, 194), 9);
        EXPECT_EQ(e.at(200 + radius + 1, 194), 0);
    }
    EXPECT_EQ(e.at(4, 194), 0);
}

TEST(UpdateAboveMark, DrawsCallistosSquareAndErasesTheOldOne) {
    ExampleScreen e;
    e.s.prevMoonX[4] = 300;
    e.s.prevMoonAboveY[4] = 100;
    e.screen.drawLine(300, 100, 302, 102, 3, solidLine, LineForm::FilledBox);
    placeExampleMoon(e.s, exampleMoons[4]);
    updateAboveMark(e.s, e.screen, 4);
    for (int y = 81; y <= 104; ++y)
        for (int x = 298; x <= 320; ++x) {
            const bool inMark = x >= 316 && x <= 318 && y >= 83 && y <= 85;
            SCOPED_TRACE(nameOf({x, y}));
            EXPECT_EQ(e.at(x, y), inMark ? 3 : 0);
        }
}

TEST(UpdateAboveMark, RedrawsAnUnmovedMarkOnlyInTheDateAndImpactModes) {
    struct Case {
        const char* mode;
        bool moved;
        bool redrawn;
    };
    const Case cases[] = {
        {"", false, false}, {"h", false, false}, {"s", false, false},
        {"", true, true},   {"d", false, true},  {"i", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("mode \"") + c.mode + (c.moved ? "\", moved" : "\", unmoved"));
        ExampleScreen e;
        drawEarthViewJupiter(e.s, e.screen);
        e.s.modeLetter = c.mode;
        e.s.prevMoonX[4] = c.moved ? 320 : 316;
        e.s.prevMoonAboveY[4] = 83.444443f;
        // An orbit crossing the old square, and a mark in the strip over Jupiter's disc.
        e.screen.drawLine(316, 84, 318, 84, 9);
        e.screen.drawLine(200, 19, 199, 18, 2, solidLine, LineForm::FilledBox);
        placeExampleMoon(e.s, exampleMoons[4]);
        updateAboveMark(e.s, e.screen, 4);
        EXPECT_EQ(e.at(317, 84), c.redrawn ? 3 : 9);
        // The disc is repaired only after a mark that was redrawn.
        EXPECT_EQ(e.at(200, 19), c.redrawn ? 12 : 2);
    }
}
