/*
 * Checks the strip along the top of the screen with Jupiter's disc and the moon marks, and the
 * legend, key box and status lines around it, by drawing on an ExampleScreen and reading pixels
 * and text back. A moon is placed in the state first, the update calls then compare that place
 * with the remembered one, and rememberMoon stores it last. The first drawing of the disc also
 * saves it as a block; putting that block back covers marks lying beyond Jupiter, and
 * redrawNearSideMarks brings the nearer ones to the front again.
 */
#include "display/views/earth_view.h"

#include <gtest/gtest.h>

#include <string>

#include "display/views/view_from_above.h"
#include "tests/display/example_moment.h"

TEST(DrawEarthViewStrip, FramesTheStripDownToRow44) {
    ExampleScreen e;
    drawEarthViewStrip(e.s, e.screen);
    for (const Pixel p : {Pixel{0, 0}, Pixel{639, 0}, Pixel{0, 44}, Pixel{639, 44}, Pixel{320, 44},
                          Pixel{320, 0}, Pixel{0, 20}, Pixel{639, 20}}) {
        SCOPED_TRACE(nameOf(p));
        EXPECT_EQ(e.at(p.x, p.y), 15);
    }
    // The rows just above and below the bottom edge are black at this point, so the edge is one
    // pixel thick and the strip is not filled.
    EXPECT_EQ(e.at(320, 43), 0);
    EXPECT_EQ(e.at(320, 45), 0);
}

TEST(DrawEarthViewJupiter, SavesTheDiscWithItsBandAsA13By12Block) {
    ExampleScreen e;
    drawEarthViewJupiter(e.s, e.screen);
    const Block& sprite = e.s.jupiterSprite;
    ASSERT_EQ(sprite.width, 13);
    ASSERT_EQ(sprite.height, 12);
    EXPECT_EQ(e.s.jupiterSpriteSaved, 1);
    for (int y = 14; y <= 25; ++y)
        for (int x = 194; x <= 206; ++x) {
            SCOPED_TRACE(nameOf({x, y}));
            const int pixel = e.at(x, y);
            // The block is stored row by row, 13 pixels each: (200, 19) is index 5 * 13 + 6 = 71.
            EXPECT_EQ(sprite.pixels[(y - 14) * 13 + (x - 194)], pixel);
            // The band's outline in 4 takes all of rows 18 and 20 and the two end pixels of row
            // 19, while the middle of row 19 still shows the disc's 12.
            if (y == 18 || y == 20 || (y == 19 && (x == 194 || x == 206)))
                EXPECT_EQ(pixel, 4);
            else
                EXPECT_NE(pixel, 1);  // the outline of the fill is drawn over in the disc colour
        }
    EXPECT_EQ(e.at(200, 19), 12);
    EXPECT_EQ(e.at(200, 16), 12);
    // The disc is round, so corners of its rectangle stay black. The saved block contains these
    // black pixels too, and they cover a mark just as the disc does.
    EXPECT_EQ(e.at(194, 14), 0);
    EXPECT_EQ(e.at(206, 25), 0);
}

TEST(DrawEarthViewJupiter, KeepsTheBlockOfTheFirstBuild) {
    ExampleScreen e;
    drawEarthViewJupiter(e.s, e.screen);
    const Block first = e.s.jupiterSprite;
    // A later build draws the disc over a mark left inside the rectangle.
    e.screen.drawLine(195, 15, 194, 14, 11, solidLine, LineForm::FilledBox);
    drawEarthViewJupiter(e.s, e.screen);
    // The unchanged block shows that the second build did not save the screen again, and the 11
    // still at (194, 14) shows that it did not put the saved block back either.
    EXPECT_EQ(e.s.jupiterSprite.pixels, first.pixels);
    EXPECT_EQ(e.at(194, 14), 11);
}

TEST(UpdateEarthViewMark, FillsIosSquareLeftOfTheDisc) {
    ExampleScreen e;
    placeExampleMoon(e.s, exampleMoons[1]);
    updateEarthViewMark(e.s, e.screen, 1);
    // The area scanned reaches two pixels beyond the 2 by 2 mark on each side, so a mark that is
    // too large or shifted is found.
    for (int y = 16; y <= 21; ++y)
        for (int x = 186; x <= 191; ++x) {
            SCOPED_TRACE(nameOf({x, y}));
            const bool inMark = x >= 188 && x <= 189 && y >= 18 && y <= 19;
            EXPECT_EQ(e.at(x, y), inMark ? 12 : 0);
        }
}

TEST(UpdateEarthViewMark, RedrawsAnUnmovedMarkOnlyInTheDateAndImpactModes) {
    struct Case {
        const char* mode;
        bool moved;
        bool drawn;
    };
    const Case cases[] = {
        {"", false, false}, {"h", false, false}, {"x", false, false},
        {"", true, true},   {"d", false, true},  {"i", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("mode \"") + c.mode + (c.moved ? "\", moved" : "\", unmoved"));
        ExampleScreen e;
        e.s.modeLetter = c.mode;
        placeExampleMoon(e.s, exampleMoons[2]);
        // This makes the remembered place equal to the present one, so the moon counts as unmoved
        // until the next line changes a single remembered value.
        rememberMoon(e.s, 2);
        if (c.moved) e.s.prevMoonEarthY[2] = 30;
        // The square was erased by a neighbouring moon, or by a cleared screen.
        updateEarthViewMark(e.s, e.screen, 2);
        // The test itself never drew the square, so a 0 here means that the update skipped it.
        EXPECT_EQ(e.at(266, 20), c.drawn ? 11 : 0);
        EXPECT_EQ(e.at(267, 21), c.drawn ? 11 : 0);
    }
}

// One moon step and the end of the pass, as the main loop runs them.
void stepMoon(ExampleScreen& e, int i, const MoonPlace& place) {
    placeExampleMoon(e.s, place);
    updateEarthViewMark(e.s, e.screen, i);
    updateAboveMark(e.s, e.screen, i);
    // This has to come last: both updates compare the new place with the remembered one, and
    // storing it earlier would make each move look like none.
    rememberMoon(e.s, i);
}

TEST(RedrawNearSideMarks, ShowsMoonsLevelWithOrInFrontOfJupiterAndHidesThoseBeyond) {
    struct Case {
        const char* name;
        MoonPlace place;
        bool visible;
    };
    // The third value of a place is judged against this: 214.4 is in front of Jupiter, 164.4 is
    // beyond, and an equal value counts as in front.
    const float centre = 194.44444f;
    const Case cases[] = {
        {"in front, over the disc", {198, -20, 214.44444f, 17.4f}, true},
        {"level with the centre", {203, 0, centre, 22.4f}, true},
        {"beyond, over the disc", {203, 30, 164.44444f, 22.4f}, false},
        {"beyond, in a black corner of the block", {195, 30, 164.44444f, 15.4f}, false},
        {"beyond, left of the block (Io's place)", exampleMoons[1], true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExampleScreen e;
        drawEarthViewJupiter(e.s, e.screen);
        const Block disc = e.s.jupiterSprite;
        // Checked before the loop below reads the pixels by index.
        ASSERT_EQ(disc.pixels.size(), 13u * 12u);
        stepMoon(e, 3, c.place);  // Ganymede's green stands out on the disc
        redrawNearSideMarks(e.s, e.screen);
        // x is cut and y is rounded, and the mark reaches one pixel left and up from there: x 203
        // with y 22.4 covers (202, 21) to (203, 22).
        const int x = int(c.place.x), y = int(c.place.earthY + 0.5f);
        for (const Pixel p : {Pixel{x, y}, Pixel{x - 1, y - 1}}) {
            SCOPED_TRACE(nameOf(p));
            const bool inBlock = p.x >= 194 && p.x <= 206 && p.y >= 14 && p.y <= 25;
            // In place of a covered mark the saved block shows, which is 0 in a corner such as
            // (194, 14).
            const int hidden = inBlock ? disc.pixels[(p.y - 14) * 13 + (p.x - 194)] : 0;
            EXPECT_EQ(e.at(p.x, p.y), c.visible ? 2 : hidden);
        }
    }
}

TEST(RestoreJupiterSprite, LeavesAMarkThatMovedOnlyInTheStripUntilTheNextRestore) {
    ExampleScreen e;
    drawEarthViewJupiter(e.s, e.screen);
    stepMoon(e, 3, {203, 30, 164.44444f, 22.4f});
    // Next step: the strip mark moves within the disc, the square above stays where it was.
    stepMoon(e, 3, {203, 30, 164.44444f, 23.4f});
    // The moon is beyond Jupiter, yet its mark shows: the disc is put back only when a square
    // above is redrawn, and this one did not move.
    EXPECT_EQ(e.at(203, 23), 2);
    // Another moon's square above moves: its restore hides the moon beyond Jupiter.
    stepMoon(e, 4, exampleMoons[4]);
    // The whole block is put back, whichever moon caused it, so the mark of moon 3 disappears as
    // well.
    EXPECT_NE(e.at(203, 23), 2);
}

TEST(DrawLegend, NamesTheMoonsBesideBoxesInTheirColours) {
    ExampleScreen e;
    drawLegend(e.s, e.screen);
    // Moons count from 1, so index 0 is only a filler.
    const char* const names[] = {"", " Io", " Europa", " Ganymede", " Callisto"};
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(e.textFrom(20 + i, 1), toRowEnd(names[i], 1));
        // Text row 20 + i starts at y 266 + 14 * i, and the box five pixels lower: Io's takes y
        // 285 to 287 of row 21, which begins at 280.
        const int top = 271 + 14 * i;
        EXPECT_EQ(e.at(0, top), int(e.s.moonColor[i]));
        EXPECT_EQ(e.at(3, top + 2), int(e.s.moonColor[i]));
        EXPECT_EQ(e.at(4, top + 1), 0);
        EXPECT_EQ(e.at(1, top - 1), 0);
        EXPECT_EQ(e.at(1, top + 3), 0);
    }
    // The last name ends no line: the cursor stays behind it on row 24.
    EXPECT_EQ(e.screen.text().row(), 24);
    // The last name has nine characters with its blank, which leaves column 10; a line end on row
    // 24 would have scrolled the screen.
    EXPECT_EQ(e.screen.text().column(), 10);
}

TEST(DrawMainMenu, ListsTheKeysInABoxAndHeadsTheForecastColumns) {
    ExampleScreen e;
    drawMainMenu(e.s, e.screen);
    EXPECT_EQ(e.textFrom(22, 44), toRowEnd("   h - help    d - new date and time", 44));
    EXPECT_EQ(e.textFrom(23, 44), toRowEnd("   x - exit    s - stop forecasting", 44));
    EXPECT_EQ(e.textFrom(24, 44), toRowEnd("   n - night   i - comet impact", 44));
    EXPECT_EQ(e.textFrom(5, 59), toRowEnd("West   East       Day", 59));
    // The lines begin with three blanks over x 344 to 367, and printing replaces whole cells. The
    // point (360, 300) on the left edge therefore stays lit only if the box is drawn after the
    // text.
    for (const Pixel p : {Pixel{360, 290}, Pixel{639, 290}, Pixel{360, 340}, Pixel{639, 340},
                          Pixel{500, 340}, Pixel{360, 300}}) {
        SCOPED_TRACE(nameOf(p));
        EXPECT_EQ(e.at(p.x, p.y), 15);
    }
}

TEST(DrawStatusLines, PrintsTheMomentInTheNumberFormatAndFramesTheStrip) {
    ExampleScreen e;
    e.s.utMonth = 7, e.s.utDay = 16, e.s.utYear = 1994;
    // Minute 5 and second 9 are printed without a leading zero.
    e.s.utHour = 14, e.s.utMinute = 5, e.s.utSecond = 9;
    drawStatusLines(e.s, e.screen);
    EXPECT_EQ(e.textFrom(2, 56), toRowEnd("DATE : 7 - 16 - 1994", 56));
    EXPECT_EQ(e.textFrom(3, 58), toRowEnd("UT : 14 : 5 : 9", 58));
    EXPECT_EQ(e.at(415, 20), 15);
    EXPECT_EQ(e.at(639, 44), 15);
    EXPECT_EQ(e.at(415, 44), 15);
}

TEST(DrawStatusLines, LeavesNoStaleCharacterWhenALineShrinks) {
    ExampleScreen e;
    e.s.utMonth = 12, e.s.utDay = 31, e.s.utYear = 1994;
    e.s.utHour = 23, e.s.utMinute = 59, e.s.utSecond = 59;
    drawStatusLines(e.s, e.screen);
    // The new date is two characters shorter and the new time three, so old digits would remain at
    // the ends if nothing wrote over them.
    e.s.utMonth = 1, e.s.utDay = 1, e.s.utYear = 1995;
    e.s.utHour = 0, e.s.utMinute = 0, e.s.utSecond = 0;
    drawStatusLines(e.s, e.screen);
    EXPECT_EQ(e.textFrom(2, 56), toRowEnd("DATE : 1 - 1 - 1995", 56));
    EXPECT_EQ(e.textFrom(3, 58), toRowEnd("UT : 0 : 0 : 0", 58));
    // On the screen too: after "1995" (column 74) and after the last "0" (column 71) the
    // rows are black up to the frame at x 639.
    for (int x = 8 * 74; x < 639; ++x)
        for (int y = 14; y < 28; ++y) EXPECT_EQ(e.at(x, y), 0) << nameOf({x, y});
    for (int x = 8 * 71; x < 639; ++x)
        for (int y = 28; y < 42; ++y) EXPECT_EQ(e.at(x, y), 0) << nameOf({x, y});
}
