#include "app/common/unusable_tz.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

TEST(UnusableTz, NamesOnlyASettingTheCLibraryCannotUse) {
    const char* const before = std::getenv("TZ");
    const std::optional<std::string> kept =
        before ? std::optional<std::string>(before) : std::nullopt;
    struct Case {
        const char* tz;
        bool usable;
    };
    const Case cases[] = {
        {"Europe/Paris", true},
        {":America/New_York", true},
        {"UTC", true},
        {"", true},  // UT by the rules of TZ
        {"EST5EDT", true},
        {"CET-1CEST,M3.5.0,M10.5.0/3", true},
        {"<+0530>-5:30", true},
        {"xyz", false},  // a name without its offset
        {"Foo/Bar", false},
        {"/etc/passwd", false},  // a file, but not a zone's
        {"Europe/Nowhere", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tz);
        setenv("TZ", c.tz, 1);
        const std::optional<std::string> unusable = unusableTz();
        EXPECT_EQ(!unusable, c.usable);
        EXPECT_EQ(unusable.value_or(c.tz), c.tz);
    }
    unsetenv("TZ");
    EXPECT_FALSE(unusableTz());
    if (kept) setenv("TZ", kept->c_str(), 1);
    tzset();
}
