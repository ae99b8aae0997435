/*
 * Runs the start-up dialogue on scripted keys and checks what it leaves behind. The device hands
 * the typed keys to runStartUp through the Screen, which fills a fresh ProgramState; the text
 * grid, the raster and that state are then read back. One test takes the default with a bare
 * Enter, the other gives a bad answer before a good one.
 */
#include "core/start_up.h"

#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "display/devices/headless_device.h"
#include "display/screen.h"
#include "tests/support/script.h"

namespace {

// 58 characters long, so a typed answer begins at column 59.
const char* const offsetPrompt = "              time to get Universal Time (Default -> 5) : ";

// A row of the text grid as it reads when only the given texts were printed on it.
std::string rowOf(std::initializer_list<std::pair<int, std::string_view>> texts) {
    // Columns count from 1, hence column - 1 below. A text must end by column 80, or the
    // replacement makes the row longer than 80 and it can match no screen row.
    std::string row(80, ' ');
    for (const auto& [column, text] : texts) row.replace(column - 1, text.size(), text);
    return row;
}

}  // namespace

TEST(RunStartUp, LaysOutTheTitleScreenAndTakesTheDefaultOffset) {
    HeadlessDevice device(Script().type("\r").keys, july16At15h);
    Screen screen(device, ".");
    ProgramState s;
    runStartUp(s, screen);

    const std::string wantRows[25] = {
        rowOf({}),
        rowOf({{23, "M O O N S C O P E    P L O T T E R"}}),
        rowOf({{30, "f o r   J u p i t e r"}}),
        rowOf({}),
        rowOf({}),
        rowOf({{1, "         This program will use the time and date from your computer's"}}),
        rowOf({}),
        rowOf({{1, "       clock to determine and display the approximate locations of"}}),
        rowOf({}),
        rowOf({{1, "       Jupiter's largest moons.  A seven day forecast is shown and"}}),
        rowOf({}),
        rowOf({{1, "       then the current locations are displayed from two viewpoints."}}),
        rowOf({}),
        rowOf({{1, "       The satellites displayed are :"}, {45, "Io"}}),
        rowOf({}),
        rowOf({{45, "Europa"}}),
        rowOf({}),
        rowOf({{45, "Ganymede"}}),
        rowOf({}),
        rowOf({{45, "Callisto"}}),
        rowOf({}),
        rowOf({{1, "                Enter the number of hours to add to local"}}),
        rowOf({{1, offsetPrompt}}),
        rowOf({}),
        rowOf({}),
    };
    for (int row = 1; row <= 25; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        EXPECT_EQ(screen.text().rowText(row), wantRows[row - 1]);
    }
    // Enter has taken the cursor from the prompt in row 23 to the start of row 24.
    EXPECT_EQ(screen.text().row(), 24);
    EXPECT_EQ(screen.text().column(), 1);

    struct Disc {
        int y, attribute;
    };
    // The discs lie 28 pixels apart, two text rows of 14, so each stands beside its name: y 187
    // falls within row 14 (pixels 182 to 195), where Io is printed.
    const Disc discs[] = {{187, 12}, {215, 11}, {243, 2}, {271, 3}};
    const Raster& raster = screen.raster();
    for (const Disc& d : discs) {
        SCOPED_TRACE("disc at y " + std::to_string(d.y));
        for (const auto& [dx, dy] : {std::pair{0, 0}, {-2, 0}, {2, 0}, {0, -2}, {0, 2}, {1, 1}})
            EXPECT_EQ(raster.at(329 + dx, d.y + dy), d.attribute) << dx << "," << dy;
        for (const auto& [dx, dy] : {std::pair{-5, 0}, {5, 0}, {0, -4}, {0, 4}})
            EXPECT_EQ(raster.at(329 + dx, d.y + dy), 0) << dx << "," << dy;
    }

    // The text keeps the answer as typed, so it stays empty here; the default goes into the hours
    // alone.
    EXPECT_EQ(s.utOffsetText, "");
    EXPECT_EQ(s.utOffsetHours, 5);
    EXPECT_EQ(s.maxOrbitRadiusKm, 1880000);
    EXPECT_EQ(s.kmPerPixel, 13428.571f);
    EXPECT_EQ(s.jupiterRadiusPx, 5.8485599f);
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(s.moonName[i]);
        EXPECT_EQ(s.prevMoonX[i], 10);
        EXPECT_EQ(s.prevMoonEarthY[i], 10);
        EXPECT_EQ(s.prevMoonAboveY[i], 10);
    }
}

TEST(RunStartUp, RefusesAnUnsoundOffsetAndAsksAgain) {
    HeadlessDevice device(Script().type("+5x\r-3\r").keys, july16At15h);
    Screen screen(device, ".");
    ProgramState s;
    runStartUp(s, screen);

    EXPECT_EQ(s.utOffsetText, "-3");
    EXPECT_EQ(s.utOffsetHours, -3);

    // The refusal stands between the refused answer and the prompt asked again.
    int refusedRow = 0, refusalRow = 0, acceptedRow = 0;
    for (int row = 1; row <= 25; ++row) {
        const std::string text = screen.text().rowText(row);
        if (text == rowOf({{1, offsetPrompt}, {59, "+5x"}})) refusedRow = row;
        if (text == rowOf({{1, "Korrigieren Sie die Eingabe"}})) refusalRow = row;
        if (text == rowOf({{1, offsetPrompt}, {59, "-3"}})) acceptedRow = row;
    }
    // Zero means not found and rows count from 1, so this chain also proves that all three texts
    // are on the screen.
    EXPECT_GT(refusedRow, 0);
    EXPECT_GT(refusalRow, refusedRow);
    EXPECT_GT(acceptedRow, refusalRow);
}
