#include "display/latin1.h"

#include <gtest/gtest.h>

TEST(Latin1, TakesLatin1CharactersAndDropsTheRest) {
    struct Case {
        const char* utf8;
        const char* latin1;
    };
    const Case cases[] = {
        {"abc", "abc"},
        {"\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F", "\xE4\xF6\xFC\xDF"},  // äöüß
        {"x\xE2\x82\xACy", "xy"},                                  // the euro sign is not Latin-1
        {"\xF0\x9F\x8C\x95!", "!"},                                // nor is a four-byte character
        {"\xC3", ""},                                              // a broken sequence at the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(latin1FromUtf8(c.utf8), c.latin1);
    }
}

TEST(Latin1, RoundTripsEveryLatin1Character) {
    std::string all;
    for (int code = 1; code < 256; ++code) all += static_cast<char>(code);
    EXPECT_EQ(latin1FromUtf8(utf8FromLatin1(all)), all);
}
