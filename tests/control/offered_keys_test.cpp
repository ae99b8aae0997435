/*
 * Brings up each screen with typed keys and compares the keys the device was last offered with the
 * exact list, order included.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/control/session.h"

namespace {

// Each screen offers the device the keys it takes, for the page's buttons on a touch screen.
TEST(OfferedKeys, AreTheKeysOfTheScreenInFront) {
    // Digits and signs, then backspace and Enter; the offset prompt and the date entry both offer
    // this list.
    const std::string entry = "0123456789-.:\b\r";
    struct Case {
        const char* screen;
        const char* keys;
        std::string offered;
    };
    const Case cases[] = {
        {"the offset prompt", "", entry},
        {"the main display", "\r", "shndix"},
        {"a help page", "\rh", "\r"},
        {"the date entry", "\rd", entry},
        {"the date mode", "\rd7\r16\r1994\r20\r0\r", "fbawdhmx"},
        {"the fragment table: its fragments' letters, then x", "\ri", "abcdefghklnpqrstuvwx"},
        {"the main display again", "\rix", "shndix"},
        {"the exit screen", "\rx", "\r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        Session session(Script().type(c.keys), july16At15h, 3);
        // No status means the program had not ended, so the screen under test is still in front.
        EXPECT_EQ(session.run(), std::nullopt);
        EXPECT_EQ(session.device.offered, c.offered);
    }
}

}  // namespace
