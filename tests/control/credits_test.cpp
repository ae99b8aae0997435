/*
 * Runs whole sessions from typed keys to the exit screen, out of the main loop, the date mode and
 * help, and compares its rows with fixed text. A run that reaches the program's end gives 0; one
 * whose keys run out first gives no value.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/control/session.h"

namespace {

// Answers to the prompts for month, day, year, hour and minute, each closed by Enter.
const char* const entry = "7\r16\r1994\r20\r0\r";

TEST(Credits, XShowsTheExitScreenAndEnterEndsTheProgram) {
    struct Case {
        const char* name;
        std::string keys;
    };
    const Case cases[] = {
        {"x in the main loop", "\rx\r"},
        {"X in the main loop, text typed at the prompt", "\rXbye\r"},
        {"x in the date mode", std::string("\rd") + entry + "x\r"},
        {"X after a date step", std::string("\rd") + entry + "bX\r"},
        {"x after help", "\rh\r\rx\r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session session(Script().type(c.keys), july16At15h, 3);
        EXPECT_EQ(session.run(), 0);
        for (const int row : {1, 8, 12, 14, 16})
            EXPECT_EQ(session.textAt(row, 1, 80), std::string(80, ' '));
        EXPECT_EQ(session.textAt(9, 1, 16), std::string(16, ' '));
        EXPECT_NE(session.textAt(9, 17, 64).find("issue tracker"), std::string::npos);
        EXPECT_EQ(session.textAt(10, 17, 11), std::string(11, ' '));
        EXPECT_NE(session.textAt(10, 28, 53).find("repository"), std::string::npos);
        EXPECT_EQ(session.textAt(11, 17, 36), "  Moonscope Plotter, December 2026  ");
        // Only 45 columns are compared, 32 spaces and the 13 of the prompt, because the text typed
        // in the second case follows them.
        EXPECT_EQ(session.textAt(15, 1, 45), "                                Press Enter. ");
    }
}

TEST(Credits, WaitsForEnter) {
    Session session(Script().type("\rxabc"), july16At15h, 50);
    EXPECT_EQ(session.run(), std::nullopt);
    EXPECT_EQ(session.textAt(15, 1, 48), "                                Press Enter. abc");
}

}  // namespace
