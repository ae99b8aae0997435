#include "core/start_up.h"

#include <string>

#include <gtest/gtest.h>

TEST(ParseUtOffset, AcceptsASignedWholeNumberOfHoursWithinADay) {
    struct Case {
        const char* answer;
        float want;
    };
    const Case cases[] = {
        {"", 5},    {"0", 0},     {"5", 5},       {"12", 12},
        {"007", 7}, {"-5", -5},   {"-12", -12},   {"+5", 5},
        {"24", 24}, {"-24", -24}, {"+0", 0},      {"-0", 0},
        {" 5", 5},  {"-3  ", -3}, {"  +11 ", 11}, {"0000000000000000000024", 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE('"' + std::string(c.answer) + '"');
        const std::optional<float> hours = parseUtOffset(c.answer);
        ASSERT_TRUE(hours.has_value());
        EXPECT_EQ(*hours, c.want);
    }
}

TEST(ParseUtOffset, RefusesAnythingElse) {
    const char* const answers[] = {
        " ",
        "+",
        "-",
        "--5",
        "+-5",
        "- 5",
        "5-",
        "1-2",
        "5.5",
        "+5x",
        "x",
        "5 5",
        "25",
        "-25",
        "100",
        "1e1",
        "99999999999999999999",
    };
    for (const char* answer : answers) {
        SCOPED_TRACE('"' + std::string(answer) + '"');
        EXPECT_FALSE(parseUtOffset(answer).has_value());
    }
}
