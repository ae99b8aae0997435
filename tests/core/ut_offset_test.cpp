/*
 * Pins down which answers parseUtOffset takes as an offset in hours, and that utOffsetAnswer
 * writes minutes in a form the parser reads back. Accepted answers are whole hours, quarters as a
 * decimal fraction, or hours and minutes, up to 24 hours either way; anything else gives an empty
 * optional.
 */
#include "core/ut_offset.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* answer;
    float want;
};

void expectHours(const Case& c) {
    SCOPED_TRACE('"' + std::string(c.answer) + '"');
    const std::optional<float> hours = parseUtOffset(c.answer);
    // A failed ASSERT leaves this helper alone, before the empty optional is read, and the
    // caller's loop goes on to its next case.
    ASSERT_TRUE(hours.has_value());
    EXPECT_EQ(*hours, c.want);
}

}  // namespace

TEST(ParseUtOffset, AcceptsASignedWholeNumberOfHoursWithinADay) {
    // An empty answer means the default of 5. Spaces around the number are dropped, and leading
    // zeros do not count towards its size, so 22 digits can still mean 24.
    const Case cases[] = {
        {"", 5},    {"0", 0},     {"5", 5},       {"12", 12},
        {"007", 7}, {"-5", -5},   {"-12", -12},   {"+5", 5},
        {"24", 24}, {"-24", -24}, {"+0", 0},      {"-0", 0},
        {" 5", 5},  {"-3  ", -3}, {"  +11 ", 11}, {"0000000000000000000024", 24},
    };
    for (const Case& c : cases) expectHours(c);
}

// India, Newfoundland, central Australia, Nepal and the Chatham Islands keep such zones.
TEST(ParseUtOffset, AcceptsAFractionOfAnHourInQuarters) {
    // Quarters are exact in binary, so the results can be compared for equality.
    const Case cases[] = {
        {"-5.5", -5.5f}, {"9.5", 9.5f},     {"-5.75", -5.75f}, {"3.5", 3.5f},  {"-12.75", -12.75f},
        {"0.25", 0.25f}, {"-0.5", -0.5f},   {"+4.5", 4.5f},    {"5.50", 5.5f}, {"5.0", 5},
        {"-2.00", -2},   {" -9.5 ", -9.5f}, {"23.75", 23.75f}, {"-24.0", -24},
    };
    for (const Case& c : cases) expectHours(c);
}

TEST(ParseUtOffset, AcceptsHoursAndMinutes) {
    // Minutes need not be quarters here: 1:20 is 4/3 of an hour. In -0:30 the sign has to survive
    // an hour of zero.
    const Case cases[] = {
        {"-5:30", -5.5f}, {"3:30", 3.5f},   {"-5:45", -5.75f}, {"-12:45", -12.75f},
        {"0:30", 0.5f},   {"-0:30", -0.5f}, {"+9:30", 9.5f},   {"5:00", 5},
        {"-2:00", -2},    {"24:00", 24},    {"-24:00", -24},   {"1:20", float(4 / 3.0)},
        {" 4:30 ", 4.5f},
    };
    for (const Case& c : cases) expectHours(c);
}

TEST(ParseUtOffset, RefusesAnythingElse) {
    // A lone space is refused although an empty answer is not. The limit counts the minutes too,
    // so 24:00 passes and 24:01 fails.
    const char* const answers[] = {
        " ",
        "+",
        "-",
        "--5",
        "+-5",
        "- 5",
        "5-",
        "1-2",
        "+5x",
        "x",
        "5 5",
        "25",
        "-25",
        "100",
        "1e1",
        "5.",
        ".5",
        "5.3",
        "5.125",
        "5.55",
        "-5.5.5",
        "5,5",
        "24.25",
        "-24.5",
        "5:3",
        "5:300",
        "5:60",
        "5:",
        ":30",
        "24:01",
        "-24:30",
        "5:30:00",
        "5: 30",
        "5 :30",
        "5.5:30",
        "5:-30",
        "99999999999999999999",
    };
    for (const char* answer : answers) {
        SCOPED_TRACE('"' + std::string(answer) + '"');
        EXPECT_FALSE(parseUtOffset(answer).has_value());
    }
}

TEST(UtOffsetAnswer, GivesAnAnswerOfThatManyMinutes) {
    struct Case {
        int minutes;
        const char* want;
    };
    const Case cases[] = {
        {0, "0"},        {300, "5"},      {-60, "-1"},      {-120, "-2"},   {-330, "-5:30"},
        {210, "3:30"},   {-345, "-5:45"}, {-765, "-12:45"}, {-30, "-0:30"}, {570, "9:30"},
        {-570, "-9:30"}, {605, "10:05"},  {1440, "24"},     {-1440, "-24"}, {-840, "-14"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minutes);
        EXPECT_EQ(utOffsetAnswer(c.minutes), c.want);
        const std::optional<float> hours = parseUtOffset(c.want);
        ASSERT_TRUE(hours.has_value());
        // Minutes such as 605 give no exact float in hours, so the way back is compared with a
        // small tolerance.
        EXPECT_FLOAT_EQ(*hours * 60, float(c.minutes));
    }
}
