/*
 * Opens the two help pages from the main display and from the date mode, and checks their text,
 * their colours and the sweep that follows. The pages are gone by the end of a run, so a hook on
 * the device copies each picture that carries a page's heading while the session runs. The test
 * reads the first copy of each page, then the session's pass records and final screen for the
 * return to the main display.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/control/session.h"
#include "tests/support/padded_row.h"

namespace {

// A picture shown while a help page waits for Enter, with its text.
struct Frame {
    std::vector<std::string> rows;
    Raster raster;
};

// The attributes of the lit pixels of a text row.
std::set<int> attributesOfRow(const Raster& raster, int row) {
    std::set<int> found;
    // Text rows count from 1 and are 14 pixel lines high, so row 2 covers y 14 to 27; attribute 0
    // is the background and is skipped.
    for (int y = 14 * (row - 1); y < 14 * row; ++y)
        for (int x = 0; x < screenWidth; ++x)
            if (raster.at(x, y) != 0) found.insert(raster.at(x, y));
    return found;
}

// The hook holds references to the session and both vectors, so all three must outlive the run. A
// page is known by its heading in row 2: 30 blanks come before The Earth View, so it starts at
// column 31.
void collectHelpFrames(Session& session, std::vector<Frame>& first, std::vector<Frame>& second) {
    session.device.onShow = [&](const Raster& raster) {
        if (session.textAt(2, 31, 14) == "The Earth View")
            first.push_back({session.rows(), raster});
        if (session.textAt(2, 28, 22) == "How this Program Works")
            second.push_back({session.rows(), raster});
    };
}

const char* const entry = "7\r16\r1994\r20\r0\r";

TEST(HelpPages, ShowBothPagesThenANewSweepFromTheClocksDate) {
    struct Case {
        const char* name;
        std::string keys;
    };
    // The first Enter answers the offset prompt and the last two leave the help pages, which take
    // typed text up to Enter without acting on it.
    const Case cases[] = {
        {"h in the main loop", "\rh\r\r"},
        {"H in the main loop, text typed at the prompts", "\rHyes\rno\r"},
        {"h in the date mode", std::string("\rd") + entry + "h\r\r"},
        {"H after a date step", std::string("\rd") + entry + "fH\r\r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session session(Script().type(c.keys), july16At15h, 3);
        std::vector<Frame> first, second;
        collectHelpFrames(session, first, second);
        session.run();

        // Stops here if the page never came up, since front() needs an element.
        ASSERT_FALSE(first.empty());
        const std::vector<std::string>& page1 = first.front().rows;
        // The vector counts rows from 0 and attributesOfRow from 1, so page1[1] and row 2 are the
        // same line.
        EXPECT_EQ(page1[0], padded(""));
        EXPECT_EQ(page1[1], padded("                              The Earth View"));
        EXPECT_EQ(page1[2], padded("       The white rectangle at the top of the screen displays "
                                   "the relative"));
        EXPECT_EQ(page1[7], padded("                           The Seven Day Prediction "));
        EXPECT_EQ(page1[11],
                  padded(" curves.  The vertical blue bar represents the disk of Jupiter. "));
        EXPECT_EQ(page1[13], padded("                         The View From Above Jupiter"));
        EXPECT_EQ(page1[21], padded(" not always true for Callisto."));
        EXPECT_EQ(page1[22], padded(""));
        EXPECT_EQ(page1[23], padded("                                Press enter."));
        // Titles in white, the text in grey.
        EXPECT_EQ(attributesOfRow(first.front().raster, 2), std::set<int>{15});
        EXPECT_EQ(attributesOfRow(first.front().raster, 3), std::set<int>{7});
        EXPECT_EQ(attributesOfRow(first.front().raster, 14), std::set<int>{15});
        EXPECT_EQ(attributesOfRow(first.front().raster, 24), std::set<int>{15});

        ASSERT_FALSE(second.empty());
        const std::vector<std::string>& page2 = second.front().rows;
        EXPECT_EQ(page2[0], padded(""));
        EXPECT_EQ(page2[1], padded("                           How this Program Works"));
        EXPECT_EQ(page2[3], padded("     This program firt calculates the Julian Date for the "
                                   "calendar day given."));
        EXPECT_EQ(page2[6], padded("Calculators' by Jean Meeus."));
        EXPECT_EQ(page2[9], padded("                        Comet Shoemaker-Levy-9 (1993e)"));
        EXPECT_EQ(page2[14], padded("impact times and locations are contained in the file called "
                                    "MOONSCOP.SL9.  See"));
        EXPECT_EQ(page2[15], padded("this file for more information."));
        EXPECT_EQ(page2[22], padded(std::string(64, ' ') + "Press Enter."));
        EXPECT_EQ(attributesOfRow(second.front().raster, 2), std::set<int>{15});
        EXPECT_EQ(attributesOfRow(second.front().raster, 4), std::set<int>{7});
        EXPECT_EQ(attributesOfRow(second.front().raster, 10), std::set<int>{15});
        EXPECT_EQ(attributesOfRow(second.front().raster, 12), std::set<int>{7});

        // The main display again, sweeping from 00:00:00 of the clock's date.
        ASSERT_GE(session.passes.size(), 3u);
        // The run ends three passes into the new sweep, so counting back from the end finds step 1
        // however many passes the keys before took: 00:00, 01:00, then 02:00 in the last.
        const PassRecord& sweepStart = session.passes[session.passes.size() - 3];
        EXPECT_EQ(sweepStart.stepCount, 1);
        EXPECT_EQ(sweepStart.shown, (Moment{7, 16, 1994, 0, 0, 0}));
        EXPECT_EQ(sweepStart.liveCount, 0);
        EXPECT_EQ(session.passes.back().shown, (Moment{7, 16, 1994, 2, 0, 0}));
        EXPECT_EQ(session.textAt(22, 44, 36), "   h - help    d - new date and time");
        // Built on a cleared screen: nothing of the second page is left between the views.
        for (const std::string& row : session.rows()) {
            EXPECT_EQ(row.find("How this Program Works"), std::string::npos) << row;
            EXPECT_EQ(row.find("MOONSCOP.SL9"), std::string::npos) << row;
        }
    }
}

}  // namespace
