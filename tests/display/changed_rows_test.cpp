// The rows a drawing notes as changed: every row whose pixels it changed lies among them, so
// that a device may look at no other, and drawing again what the raster already shows notes
// nothing, so that an unchanged display costs a device nothing.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "display/block_copy.h"
#include "display/draw_circle.h"
#include "display/draw_line.h"
#include "display/flood_fill.h"
#include "display/raster.h"
#include "display/text_screen.h"

namespace {

// A picture to draw over: bands of every attribute, a circle and some text.
Raster background() {
    Raster raster;
    for (int y = 0; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x) raster.set(x, y, (x / 40 + y / 25) % 16);
    drawCircle(raster, 320, 175, 100, 9, std::nullopt, defaultAspect);
    return raster;
}

// Each row that differs between the two pictures lies in the span.
void expectChangesWithin(const Raster& before, const Raster& after) {
    for (int y = 0; y < screenHeight; ++y) {
        const bool differs = !std::equal(before.pixels.begin() + y * screenWidth,
                                         before.pixels.begin() + (y + 1) * screenWidth,
                                         after.pixels.begin() + y * screenWidth);
        if (differs && (y < after.changedRows.first || y >= after.changedRows.end)) {
            ADD_FAILURE() << "row " << y << " changed outside rows " << after.changedRows.first
                          << " to " << after.changedRows.end;
            return;
        }
    }
}

struct Drawing {
    const char* name;
    std::function<void(Raster&)> draw;
    bool notesOnlyChanges;  // drawn again, it notes nothing
};

}  // namespace

TEST(ChangedRows, HoldEveryRowADrawingChangesAndNoneWhenItChangesNothing) {
    const Block saved = getBlock(background(), 100, 100, 180, 140);
    const Drawing drawings[] = {
        {"line", [](Raster& r) { drawLine(r, 10, 300, 600, 20, 14, solidLine, LineForm::Line); },
         true},
        {"steep dashed line",
         [](Raster& r) { drawLine(r, 30, 5, 50, 340, 11, 0xFF00, LineForm::Line); }, true},
        {"row", [](Raster& r) { drawLine(r, 0, 77, 639, 77, 3, solidLine, LineForm::Line); }, true},
        {"column", [](Raster& r) { drawLine(r, 5, 0, 5, 349, 3, solidLine, LineForm::Line); },
         true},
        {"box outline",
         [](Raster& r) { drawLine(r, 0, 0, 415, 45, 15, solidLine, LineForm::BoxOutline); }, true},
        {"filled box",
         [](Raster& r) { drawLine(r, 200, 210, 260, 240, 6, solidLine, LineForm::FilledBox); },
         true},
        {"ellipse",
         [](Raster& r) { drawCircle(r, 200, 194.44444, 111, 9, std::nullopt, defaultAspect); },
         true},
        {"arc",
         [](Raster& r) {
             drawCircle(r, 200, 194, 150, 9, ArcAngles{6.0, 0.3}, 0.7);
         },
         true},
        {"fill",
         [](Raster& r) {
             FillMarks marks;
             floodFill(r, marks, 320, 175, 5, 9);
         },
         false},
        {"block", [&](Raster& r) { putBlock(r, 300, 20, saved); }, false},
        {"text",
         [](Raster& r) {
             TextScreen text;
             text.moveCursor(3, 58);
             text.print(r, "UT : 15 : 0 : 1  ", false);
         },
         true},
        {"scroll",
         [](Raster& r) {
             TextScreen text;
             text.moveCursor(24, 1);
             text.print(r, "last row", true);
         },
         false},
    };
    for (const Drawing& drawing : drawings) {
        SCOPED_TRACE(drawing.name);
        const Raster before = background();
        Raster raster = before;
        raster.changedRows = {};
        drawing.draw(raster);
        EXPECT_FALSE(raster.changedRows.empty());
        expectChangesWithin(before, raster);

        const Raster drawn = raster;
        raster.changedRows = {};
        const std::uint64_t changes = raster.changeCount;
        drawing.draw(raster);
        expectChangesWithin(drawn, raster);
        if (drawing.notesOnlyChanges) {
            EXPECT_TRUE(raster.changedRows.empty());
            EXPECT_EQ(raster.changeCount, changes);
        }
    }
}

TEST(TakeChangedRows, CopiesTheRowsThatDifferAndTellsWhichTheyAre) {
    Raster screen = background(), shown = screen;
    screen.changedRows = {};

    // Noted but drawn back as it was: nothing to show.
    const std::uint8_t was = screen.at(10, 100);
    screen.set(10, 100, (was + 1) % 16);
    screen.set(10, 100, was);
    EXPECT_TRUE(takeChangedRows(screen, shown).empty());

    screen.set(10, 100, (was + 1) % 16);
    screen.set(600, 130, 15);
    screen.set(3, 120, (screen.at(3, 120) + 1) % 16);
    const RowSpan rows = takeChangedRows(screen, shown);
    EXPECT_EQ(rows.first, 100);
    EXPECT_EQ(rows.end, 131);
    EXPECT_EQ(shown.pixels, screen.pixels);

    // A palette changed shows every row anew.
    screen.changedRows = {};
    screen.palette[1] = 4;
    const RowSpan all = takeChangedRows(screen, shown);
    EXPECT_EQ(all.first, 0);
    EXPECT_EQ(all.end, screenHeight);
    EXPECT_EQ(shown.palette, screen.palette);
}
