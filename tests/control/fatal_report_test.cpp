/*
 * Types the break key at four points of a run and checks that the program shows its report, waits
 * for one key and ends with status 1; each case runs twice, from a script without that key and
 * from the same script with it.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/control/session.h"

namespace {

bool shows(const Session& session, const std::string& text) {
    for (const std::string& row : session.rows())
        if (row.find(text) != std::string::npos) return true;
    return false;
}

TEST(FatalReport, TheBreakKeyEndsTheProgramAfterTheReportAndAKey) {
    struct Case {
        const char* name;
        Script before;
    };
    const Case cases[] = {
        {"in the sweep", Script().type("\r").wait(3)},
        {"in the date mode", Script().type("\rd7\r16\r1994\r20\r0\r")},
        {"at a help prompt", Script().type("\rh")},
        {"at the exit prompt", Script().type("\rx")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Script script = c.before;
        script.breakKey().wait(5);
        Session waiting(script, july16At15h, 5);
        EXPECT_EQ(waiting.run(), 1);  // cut off while the report waits for its key
        EXPECT_TRUE(shows(waiting, "*Unterbrochen*"));
        // The literal is split because a hex escape takes in each hex digit after it, and the c of
        // cken is one.
        EXPECT_TRUE(shows(waiting,
                          "Beliebige Taste zum Fortsetzen dr\xFC"
                          "cken"));

        script.type("q");
        Session ended(script, july16At15h, 5);
        EXPECT_EQ(ended.run(), 1);
    }
}

}  // namespace
