#include "display/number_reading.h"

#include <gtest/gtest.h>

using Outcome = NumberReading::Outcome;

TEST(ReadNumberText, TakesDecimalNumbersOnly) {
    struct Case {
        const char* text;
        Outcome outcome;
        float value;
    };
    const Case cases[] = {
        {"", Outcome::Number, 0},
        {"   ", Outcome::Number, 0},
        {"12", Outcome::Number, 12},
        {" -5 ", Outcome::Number, -5},
        {"+5", Outcome::Number, 5},
        {"1.5", Outcome::Number, 1.5f},
        {".5", Outcome::Number, 0.5f},
        {"5.", Outcome::Number, 5},
        {"2E3", Outcome::Number, 2000},
        {"2e-3", Outcome::Number, 0.002f},
        {"3.4028235E38", Outcome::Number, 3.4028235e38f},
        {"1E-50", Outcome::Number, 0},
        {"1E39", Outcome::Overflow, 0},
        {"-1E39", Outcome::Overflow, 0},
        {"1E99999999999", Outcome::Overflow, 0},
        {"abc", Outcome::NotNumber, 0},
        {"12abc", Outcome::NotNumber, 0},
        {"1 2", Outcome::NotNumber, 0},
        {"1,5", Outcome::NotNumber, 0},
        {"-", Outcome::NotNumber, 0},
        {".", Outcome::NotNumber, 0},
        {"1E", Outcome::NotNumber, 0},
        {"inf", Outcome::NotNumber, 0},
        {"nan", Outcome::NotNumber, 0},
        {"0x10", Outcome::NotNumber, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        const NumberReading got = readNumberText(c.text);
        EXPECT_EQ(got.outcome, c.outcome);
        EXPECT_EQ(got.value, c.value);
    }
}
