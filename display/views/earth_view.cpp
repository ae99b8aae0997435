#include "display/views/earth_view.h"

#include <string_view>

#include "core/mode.h"

namespace {

// A moon's mark in the strip: 2 x 2 pixels with the lower right one at the point.
void drawEarthMark(Screen& screen, double x, double y, int attribute, LineForm form) {
    screen.drawLine(x, y, x - 1, y - 1, attribute, solidLine, form);
}

double stripBottom(const ProgramState& s) {
    return 2.0 * s.earthViewY + 5;
}

// A label and three numbers between separators. The fields are not of fixed width: the
// closing blanks, with the blank behind each number, wipe what a longer line left before.
void printStatusLine(Screen& screen, int row, int column, std::string_view label,
                     std::string_view separator, const float (&numbers)[3]) {
    screen.moveTextCursor(row, column);
    screen.printText(label, false);
    for (int k = 0; k < 3; ++k) {
        if (k > 0) screen.printText(separator, false);
        screen.printNumber(numbers[k], false);
    }
    screen.printText("  ", true);
}

}  // namespace

void drawEarthViewStrip(ProgramState& s, Screen& screen) {
    screen.drawLine(0, 0, 639, stripBottom(s), 15, solidLine, LineForm::BoxOutline);
}

void drawEarthViewJupiter(ProgramState& s, Screen& screen) {
    const double x = s.jupiterX, y = s.earthViewY, radius = s.jupiterRadiusPx;
    const int disc = int(s.jupiterColor);
    // Drawn first in a colour of its own, so that the fill stops at this very outline.
    screen.drawCircle(x, y, radius, 1, std::nullopt, 0.7f);
    screen.floodFill(x, y, disc, 1);
    screen.drawCircle(x, y, radius, disc, std::nullopt, 0.7f);
    screen.drawLine(x - radius, y - 1, x + radius, y + 1, int(s.jupiterBandColor), solidLine,
                    LineForm::BoxOutline);
    // Saved once, in the first build, before any mark has been drawn near the disc.
    if (s.jupiterSpriteSaved == 0)
        s.jupiterSprite = screen.getBlock(x - radius, y - radius, x + radius, y + radius);
    s.jupiterSpriteSaved = 1;
}

void drawLegend(ProgramState& s, Screen& screen) {
    screen.moveTextCursor(21, 1);
    for (int i = 1; i <= s.moonCount; ++i) screen.printText(" " + s.moonName[i], i < s.moonCount);
    // Each colour box sits in the leading blank of its name.
    for (int i = 1; i <= s.moonCount; ++i)
        screen.drawLine(0, 271 + 14 * i, 3, 273 + 14 * i, int(s.moonColor[i]), solidLine,
                        LineForm::FilledBox);
}

void drawMainMenu(ProgramState&, Screen& screen) {
    screen.moveTextCursor(22, 44);
    screen.printText("   h - help    d - new date and time", true);
    screen.moveTextCursor(23, 44);
    screen.printText("   x - exit    s - stop forecasting", false);
    screen.moveTextCursor(24, 44);
    screen.printText("   n - night   i - comet impact", false);
    screen.drawLine(360, 290, 639, 340, 15, solidLine, LineForm::BoxOutline);
    screen.moveTextCursor(5, 59);
    screen.printText("West   East       Day", true);
}

void updateEarthViewMark(ProgramState& s, Screen& screen, int i) {
    if (s.moonX == s.prevMoonX[i] && s.moonEarthY == s.prevMoonEarthY[i] && !inDateOrImpactMode(s))
        return;
    drawEarthMark(screen, s.prevMoonX[i], s.prevMoonEarthY[i], 0, LineForm::FilledBox);
    drawEarthMark(screen, s.moonX, s.moonEarthY, int(s.moonColor[i]), LineForm::FilledBox);
}

void restoreJupiterSprite(ProgramState& s, Screen& screen) {
    const double radius = s.jupiterRadiusPx;
    screen.putBlock(s.jupiterX - radius, s.earthViewY - radius, s.jupiterSprite);
}

void redrawNearSideMarks(ProgramState& s, Screen& screen) {
    // A moon level with Jupiter's centre counts as in front of the disc.
    for (int i = 1; i <= s.moonCount; ++i)
        if (s.prevMoonAboveY[i] >= s.aboveCenterY)
            drawEarthMark(screen, s.prevMoonX[i], s.prevMoonEarthY[i], int(s.moonColor[i]),
                          LineForm::BoxOutline);
}

void drawStatusLines(ProgramState& s, Screen& screen) {
    printStatusLine(screen, 2, 56, "DATE :", "-", {s.utMonth, s.utDay, s.utYear});
    printStatusLine(screen, 3, 58, "UT :", ":", {s.utHour, s.utMinute, s.utSecond});
    screen.drawLine(0, 0, 639, stripBottom(s), 15, solidLine, LineForm::BoxOutline);
    screen.drawLine(0, 0, 415, stripBottom(s), 15, solidLine, LineForm::BoxOutline);
}
