/*
 * Opens the fragment selection with i or I, types two fragment letters and checks the one pass
 * each of them makes, with its impact time and screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/control/session.h"

namespace {

TEST(ImpactEntry, IOpensTheSelectionAndAFragmentMakesOnePassInTheImpactMode) {
    for (const char* key : {"i", "I"}) {
        SCOPED_TRACE(key);
        Session session(Script().type(std::string("\r") + key + "gn"), july16At15h, 3);
        std::vector<std::string> rowsAtImpactPass;
        // Each pass with mode letter i overwrites the rows, so those of the last one remain. With
        // no such pass they stay empty and the size check fails.
        session.onPassEnd = [&](const ProgramState& s) {
            if (s.modeLetter == "i") rowsAtImpactPass = session.rows();
        };
        session.run();

        // The pass for fragment G, then one for N: in the selection n is a letter.
        ASSERT_EQ(session.passes.size(), 3u);
        EXPECT_EQ(session.passes[0].modeLetter, key);
        EXPECT_EQ(session.passes[1].modeLetter, "i");
        EXPECT_EQ(session.passes[1].shown, (Moment{7, 18, 1994, 7, 33, 0}));
        EXPECT_EQ(session.passes[1].stepCount, 1);
        EXPECT_EQ(session.passes[2].modeLetter, "i");
        EXPECT_EQ(session.passes[2].shown, (Moment{7, 20, 1994, 10, 29, 0}));
        ASSERT_EQ(rowsAtImpactPass.size(), 25u);
        for (const std::string& row : rowsAtImpactPass) {
            EXPECT_EQ(row.find("h - help"), std::string::npos);
            EXPECT_EQ(row.find("West   East"), std::string::npos);
        }
        EXPECT_EQ(session.textAt(5, 57, 21), "Fragment Impact Times");
        // 63 is the start-up white; the night palette would put 4 here.
        EXPECT_EQ(session.screen.raster().palette[15], 63);
    }
}

}  // namespace
