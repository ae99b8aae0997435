/*
 * Follows the night palette through repeated presses of n, a capital N and a visit to the help
 * pages. Whole sessions run, and the checks read the palette from the final screen, the help
 * frames or a pass record. Help and the rebuilt screen leave the palette as it is, so one more n
 * afterwards switches it off.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/control/session.h"

namespace {

TEST(NightPalette, EachNSwitchesWhiteAndBothBluesToRedOrBack) {
    struct Case {
        int presses;
        int white, lightBlue, blue;  // colour values of attributes 15, 9 and 1
    };
    const Case cases[] = {
        {0, 63, 57, 1},
        {1, 4, 4, 4},
        // Switching off gives each attribute its own number, not its start-up colour.
        {2, 15, 9, 1},
        {3, 4, 4, 4},
        {4, 15, 9, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.presses) + " presses");
        Session session(Script().type("\r").type(std::string(c.presses, 'n')), july16At15h, 3);
        session.run();
        const auto& palette = session.screen.raster().palette;
        EXPECT_EQ(palette[15], c.white);
        EXPECT_EQ(palette[9], c.lightBlue);
        EXPECT_EQ(palette[1], c.blue);
        EXPECT_EQ(palette[12], 60);  // other attributes keep theirs
        EXPECT_EQ(palette[7], 7);
        // The next value is the opposite of the current one: after 3 presses the palette flag is 1
        // and the next n would set 0.
        EXPECT_EQ(session.state.nightPalette, c.presses % 2);
        EXPECT_EQ(session.state.nightPaletteNext, 1 - c.presses % 2);
    }
}

TEST(NightPalette, TakesCapitalN) {
    Session session(Script().type("\rN"), july16At15h, 3);
    session.run();
    EXPECT_EQ(session.screen.raster().palette[15], 4);
}

TEST(NightPalette, StaysOnThroughTheHelpPagesAndTheRebuiltScreen) {
    Session session(Script().type("\rnh\r\r"), july16At15h, 3);
    int helpFrames = 0, redHelpFrames = 0;
    session.device.onShow = [&](const Raster& raster) {
        if (session.textAt(2, 31, 14) != "The Earth View" &&
            session.textAt(2, 28, 22) != "How this Program Works")
            return;
        ++helpFrames;
        redHelpFrames += raster.palette[15] == 4 && raster.palette[9] == 4 &&
                         raster.palette[1] == 4 && raster.palette[7] == 7;
    };
    session.run();
    // Without a help frame the comparison below would hold as 0 equals 0.
    EXPECT_GT(helpFrames, 0);
    EXPECT_EQ(redHelpFrames, helpFrames);
    ASSERT_FALSE(session.passes.empty());
    EXPECT_EQ(session.passes.back().stepCount, 3);  // the rebuilt screen's passes
    EXPECT_EQ(session.passes.back().palette[15], 4);
    EXPECT_EQ(session.state.nightPalette, 1);
}

TEST(NightPalette, TheNextNAfterHelpSwitchesItOff) {
    Session session(Script().type("\rnh\r\rn"), july16At15h, 3);
    session.run();
    // White comes back as 15, not the start-up 63, which tells a palette switched off from one
    // never switched on.
    EXPECT_EQ(session.screen.raster().palette[15], 15);
    EXPECT_EQ(session.state.nightPalette, 0);
}

}  // namespace
