/*
 * Prepares the state and the opening screen before the main loop's first screen build. runStartUp
 * fills in the constants, draws the title page from them, waits for a valid offset to Universal
 * Time and finally derives the scale of the views.
 */
#include "core/start_up.h"

#include <optional>

#include "core/initialise_state.h"
#include "core/key_table.h"
#include "core/moon_placement.h"
#include "core/ut_offset.h"

namespace {

// Each is followed by an empty line.
const char* const descriptionLines[] = {
    "         This program will use the time and date from your computer's",
    "       clock to determine and display the approximate locations of",
    "       Jupiter's largest moons.  A seven day forecast is shown and",
    "       then the current locations are displayed from two viewpoints.",
};

void showTitleScreen(const ProgramState& s, Screen& screen) {
    screen.moveTextCursor(2, 23);
    screen.printText("M O O N S C O P E    P L O T T E R", true);
    screen.printTab(30);
    screen.printText("f o r   J u p i t e r", true);
    screen.printText("", true);
    screen.printText("", true);
    for (const char* line : descriptionLines) {
        screen.printText(line, true);
        screen.printText("", true);
    }
    screen.printText("       The satellites displayed are :", false);
    // moonCount and the names come from initialiseState; with a count still at 0 neither loop
    // would draw anything.
    for (int i = 1; i <= s.moonCount; ++i) {
        screen.printTab(45);
        screen.printText(s.moonName[i], true);
        screen.printText("", true);
    }
    for (int i = 1; i <= s.moonCount; ++i) {
        const double x = double(s.layoutWidth) * double(0.53f);
        // One row every 28 pixels: 187, 215, 243 and 271 for the four moons.
        const double y = 187 + 28 * (i - 1);
        const int colour = int(s.moonColor[i]);
        screen.drawCircle(x, y, 3, colour);
        // The fill's border colour is the circle's own, so the outline just drawn bounds it.
        screen.floodFill(x, y, colour, colour);
    }
}

// Asked until the answer is a number of hours within a day either way.
void askUtOffset(ProgramState& s, Screen& screen) {
    screen.printText("                Enter the number of hours to add to local", true);
    screen.offerKeys(entryKeys);
    for (;;) {
        // The text is stored even when it is refused; utOffsetHours changes only once a reply
        // parses.
        s.utOffsetText =
            screen.inputLine("              time to get Universal Time (Default -> 5) : ");
        if (const std::optional<float> hours = parseUtOffset(s.utOffsetText)) {
            s.utOffsetHours = *hours;
            return;
        }
        screen.refuseReply();
    }
}

}  // namespace

void runStartUp(ProgramState& s, Screen& screen) {
    screen.clearScreen();
    initialiseState(s);
    screen.setGraphicsMode();
    showTitleScreen(s, screen);
    askUtOffset(s, screen);
    // Needs the orbit radii and layoutHeight already set: 2.5 * 1880000 / 350 gives about 13429 km
    // per pixel.
    deriveScale(s);
}
