#include "display/scan_codes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

TEST(NamedKeys, GiveEachNameAndEachScanCodeOnce) {
    // A second entry for a name or a code would never be found: the first one shadows it.
    std::set<std::string_view> names;
    std::set<unsigned char> codes;
    for (const NamedKey& key : namedKeys) {
        EXPECT_TRUE(names.insert(key.name).second) << key.name;
        EXPECT_TRUE(codes.insert(key.scanCode).second) << key.name;
    }
}

TEST(NamedKeys, ListTheirNamesWithTheFunctionKeysAsARun) {
    EXPECT_EQ(namedKeyList(), "up down left right home end pgup pgdn ins del f1..f12");
}

TEST(NamedKeys, AreTheNamesTheReadmeGives) {
    std::ifstream in(MOONSCOPE_SOURCE_DIR "/README.md");
    ASSERT_TRUE(in);
    // Its lines are wrapped anywhere: every run of blanks and line ends reads as one blank.
    std::string readme, word;
    while (in >> word) readme += word + ' ';
    EXPECT_NE(readme.find("NAME one of `" + namedKeyList() + "`"), std::string::npos);
}
