/*
 * Calls the date mode once per last key, on a screen that already holds a filled box, and sees
 * from one pixel of that box whether the menu was drawn over it. The scripted m then leaves the
 * mode, which asks for the screen to be rebuilt and clears the mode letter and the live count.
 */
#include "control/date_mode.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/control/session.h"

namespace {

// The menu is drawn again unless the last date-mode key was a step, which leaves the
// picture it drew over in place.
TEST(RunDateMode, RedrawsTheMenuUnlessTheLastKeyWasAStep) {
    struct Case {
        const char* lastKey;
        bool redrawn;
    };
    const Case cases[] = {
        {"", true},   {"d", true},  {"D", true},  {"h", true},  {"m", true},
        {"M", true},  {"f", false}, {"b", false}, {"a", false}, {"w", false},
        {"F", false}, {"B", false}, {"A", false}, {"W", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("last key ") + c.lastKey);
        HeadlessDevice device(Script().type("m").keys, july16At15h);
        Screen screen(device, ".");
        screen.setGraphicsMode();
        screen.drawLine(500, 300, 510, 310, 14, solidLine, LineForm::FilledBox);
        ProgramState s;
        s.dateModeKey = c.lastKey;
        s.modeLetter = 'd';
        s.liveCount = 3;
        EXPECT_EQ(runDateMode(s, screen), Stage::RebuildScreen);
        // The pixel lies inside the box drawn above: 0 where the menu's redraw cleared it, 14
        // where the box survived.
        EXPECT_EQ(screen.raster().at(505, 305), c.redrawn ? 0 : 14);
        EXPECT_EQ(screen.text().rowText(6).substr(52, 24),
                  c.redrawn ? "  f - forward 30 minutes" : std::string(24, ' '));
        EXPECT_EQ(s.modeLetter, "");
        EXPECT_EQ(s.liveCount, 0);
        EXPECT_EQ(s.dateModeKey, "m");
    }
}

}  // namespace
