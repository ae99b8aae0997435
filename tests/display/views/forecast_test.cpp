/*
 * Checks the forecast chart, in which time runs down the screen and each moon's x is scaled into a
 * narrow column around a bar. drawForecastFrame draws the bar, the day lines and the labels; then
 * each pass adds one stroke per moon from the previous row to the present one, and endForecastPass
 * hands the present row on to the next pass. The tests set the elapsed time and the moon places in
 * the state directly and read the pixels back.
 */
#include "display/views/forecast.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/display/example_moment.h"

namespace {

// The lines lie about 27.744 apart from y 78.889, and each is rounded by itself, so the gaps are
// 27 or 28: 106.63 gives 107 and 134.38 gives 134.
const int dayLineRows[] = {79, 107, 134, 162, 190, 218, 245, 273};

bool isDayLineRow(int y) {
    for (const int row : dayLineRows)
        if (row == y) return true;
    return false;
}

}  // namespace

TEST(DrawForecastFrame, FillsTheBarInBlueUnderTheDayLines) {
    ExampleScreen e;
    drawForecastFrame(e.s, e.screen);
    // 420 + 88.2 with the single constants 2.1 and 0.63, both just below their decimals.
    EXPECT_EQ(e.s.forecastBarX, 508.19998f);
    EXPECT_EQ(e.s.prevForecastY, 273.73333f);
    for (int y = 52; y <= 276; ++y)
        for (int x = 504; x <= 513; ++x) {
            SCOPED_TRACE(nameOf({x, y}));
            const bool inBar = x >= 506 && x <= 511 && y >= 54 && y <= 274;
            // The day lines come first in this choice because they are drawn across the bar; the
            // scan also takes in two pixels around it on each side.
            const int want = isDayLineRow(y) ? 9 : inBar ? 1 : 0;
            EXPECT_EQ(e.at(x, y), want);
        }
}

TEST(DrawForecastFrame, DrawsEightDayLinesFrom420To600) {
    ExampleScreen e;
    drawForecastFrame(e.s, e.screen);
    for (const int y : dayLineRows) {
        SCOPED_TRACE(y);
        for (int x = 420; x <= 600; ++x) ASSERT_EQ(e.at(x, y), 9) << x;
        EXPECT_EQ(e.at(419, y), 0);
        EXPECT_EQ(e.at(601, y), 0);
        // x 450 is clear of the bar, so black above and below shows that the line is one pixel
        // thick.
        EXPECT_EQ(e.at(450, y - 1), 0);
        EXPECT_EQ(e.at(450, y + 1), 0);
    }
}

TEST(DrawForecastFrame, LabelsTheDaysAcrossTheEndOfTheMonth) {
    struct Case {
        const char* name;
        float day, daysInMonth;
        const char* want[8];
    };
    // A day past the month's length starts again at 1: from the 28th of a 31-day month, the fifth
    // label would be 32 and reads 1.
    const Case cases[] = {
        {"28th of a 31-day month", 28, 31, {"28", "29", "30", "31", "1", "2", "3", "4"}},
        {"25 February of a leap year", 25, 29, {"25", "26", "27", "28", "29", "1", "2", "3"}},
        {"1st of a 30-day month", 1, 30, {"1", "2", "3", "4", "5", "6", "7", "8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExampleScreen e;
        e.s.utDay = c.day;
        e.s.daysInMonth = c.daysInMonth;
        drawForecastFrame(e.s, e.screen);
        // Label d stands in text row 2 * d + 6, level with its line: row 6 covers y 70 to 83
        // around 79, and row 20 covers y 266 to 279 around 273.
        for (int d = 0; d <= 7; ++d) {
            SCOPED_TRACE(d);
            // The standard number format: a blank, the digits from column 78, a blank.
            EXPECT_EQ(e.textFrom(2 * d + 6, 77), toRowEnd(std::string(" ") + c.want[d], 77));
        }
    }
}

TEST(DrawForecastStroke, JoinsTheMoonsLastHourToThisOne) {
    struct Case {
        const char* name;
        int i;
        float moonX, prevMoonX;
        // A moon's x becomes 420 + 0.45 * x: 189 gives 505.05 and so pixel 505, and the earlier
        // 185 gives 503.25 and so pixel 503.
        Pixel end, start;
    };
    // One day after the start (y 106.63) back to the top line (y 78.89).
    const Case cases[] = {
        {"Io at x 505.05", 1, 189, 185, {505, 107}, {503, 79}},
        {"Callisto at x 562.2", 4, 316, 318, {562, 107}, {563, 79}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExampleScreen e;
        drawForecastFrame(e.s, e.screen);
        // The first pass draws no stroke, so the count has to be beyond 1.
        e.s.stepCount = 2;
        e.s.scaledElapsed = 0.11f;
        // The frame has just set this to 273.73333; without the new value the stroke would start
        // near the bottom of the chart.
        e.s.prevForecastY = 78.888889f;
        e.s.moonX = c.moonX;
        e.s.prevMoonX[c.i] = c.prevMoonX;
        drawForecastStroke(e.s, e.screen, c.i);
        EXPECT_EQ(e.s.forecastRowY, 106.63333f);
        const int colour = int(e.s.moonColor[c.i]);
        EXPECT_EQ(e.at(c.end.x, c.end.y), colour);
        EXPECT_EQ(e.at(c.start.x, c.start.y), colour);
        EXPECT_EQ(e.at(c.end.x, c.end.y + 1), 0);
    }
}

TEST(DrawForecastStroke, DrawsAMoonInLineWithJupiterRightOfTheBarsCentre) {
    ExampleScreen e;
    drawForecastFrame(e.s, e.screen);
    e.s.stepCount = 2;
    e.s.scaledElapsed = 0.11f;
    e.s.prevForecastY = 78.888889f;
    // 420 + 0.45 * 200 is 510, while the bar is centred on 508.2. The equal earlier x makes the
    // stroke vertical.
    e.s.moonX = 200;
    e.s.prevMoonX[2] = 200;
    drawForecastStroke(e.s, e.screen, 2);
    // Rows 79 and 107 are left out because day lines cross the bar there.
    for (int y = 80; y <= 106; ++y) {
        SCOPED_TRACE(y);
        EXPECT_EQ(e.at(510, y), 11);
        EXPECT_EQ(e.at(508, y), 1);
    }
}

TEST(DrawForecastStroke, DrawsNothingInTheFirstPass) {
    ExampleScreen e;
    e.s.stepCount = 1;
    e.s.scaledElapsed = 0.11f;
    e.s.prevForecastY = 78.888889f;
    e.s.moonX = 189;
    drawForecastStroke(e.s, e.screen, 1);
    // The row is worked out even though no stroke is drawn, since the end of the pass hands it on
    // as the start of the next stroke.
    EXPECT_EQ(e.s.forecastRowY, 106.63333f);
    for (const auto pixel : e.screen.raster().pixels) ASSERT_EQ(pixel, 0);
}

TEST(DrawTimeMarker, DrawsOneRowFrom410To610InTheColourGiven) {
    struct Case {
        const char* name;
        float scaledElapsed;
        int colour;
        int row;
    };
    const Case cases[] = {
        {"odd second, at the start", 0, 9, 79},
        {"even second, on the second day line", 0.11f, 0, 107},
        {"half a day in, odd second", 0.055f, 9, 93},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExampleScreen e;
        drawForecastFrame(e.s, e.screen);
        e.s.scaledElapsed = c.scaledElapsed;
        drawTimeMarker(e.s, e.screen, c.colour);
        // In colour 0 on row 107 the marker blanks the day line and the bar beneath it, so nothing
        // of either may be left in that row.
        for (int x = 410; x <= 610; ++x) ASSERT_EQ(e.at(x, c.row), c.colour) << x;
        EXPECT_EQ(e.at(409, c.row), 0);
        EXPECT_EQ(e.at(611, c.row), 0);
    }
}

TEST(DrawTimeMarker, RunsOffTheBottomOfTheScreenWithoutHarm) {
    ExampleScreen e;
    e.s.scaledElapsed = 1.1f;  // ten days on: y 356
    drawTimeMarker(e.s, e.screen, 9);
    // The last pixel row is 349, so a marker at 356 must leave the raster untouched; no frame was
    // drawn that could hide a stray pixel.
    for (const auto pixel : e.screen.raster().pixels) ASSERT_EQ(pixel, 0);
}

// Without this step the next stroke would start from an older row instead of where this one ended.
TEST(EndForecastPass, MakesThisRowThePreviousOne) {
    ProgramState s = exampleMoment();
    s.forecastRowY = 106.63333f;
    s.prevForecastY = 78.888889f;
    endForecastPass(s);
    EXPECT_EQ(s.prevForecastY, 106.63333f);
}
