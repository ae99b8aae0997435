#include "display/number_format.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "common/fatal_error.h"
#include "tests/display/reference/number_text.h"

TEST(NumberText, SignOrBlankDigitsAndOneBlank) {
    struct Case {
        float value;
        const char* want;
    };
    const Case cases[] = {
        {5, " 5 "},
        {-5, "-5 "},
        {0, " 0 "},
        {-0.0f, " 0 "},
        {1994, " 1994 "},
        {0.5f, " .5 "},
        {-0.25f, "-.25 "},
        {0.1f, " .1 "},
        {16.7f, " 16.7 "},
        {1.0f / 3, " .3333333 "},
        {13428.571f, " 13428.57 "},
        {5.8485599f, " 5.84856 "},
        {1234567, " 1234567 "},
        {0.001f, " .001 "},
        {1e-7f, " .0000001 "},
        // Beyond seven digit places the exponent form takes over.
        {12345678, " 1.234568E+07 "},
        {1e7f, " 1E+07 "},
        {-2.5e10f, "-2.5E+10 "},
        {1.5e-7f, " 1.5E-07 "},
        {3.4028235e38f, " 3.402823E+38 "},
        {-1.4e-45f, "-1.401298E-45 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        EXPECT_EQ(numberText(c.value), c.want);
    }
}

// Where the seventh digit rounds: exact ties (to the even digit, as printf does), a hair
// either side of one, a carry into a new leading digit, and the ends of the fixed form.
TEST(NumberText, RoundsAsPrintfDoesAtTheSeventhDigit) {
    const float cases[] = {
        1234567.5f,
        1234568.5f,
        8388607.5f,
        2097152.25f,
        4194303.5f,
        9999999.5f,
        9999998.5f,
        0.99999994f,
        0.9999999f,
        9.999999e-8f,
        1.0000001e-7f,
        1e-7f,
        9999999,
        10000000,
        10000001,
        99999992,
        5e-8f,
        1.25e-6f,
        0.00012345675f,
        3.4028235e38f,
        1.17549435e-38f,
        1.4e-45f,
        123456.75f,
        16777215,
        std::nextafter(1e7f, 0.0f),
        std::nextafter(1e-7f, 0.0f),
        std::nextafter(1e-7f, 1.0f),
    };
    for (const float magnitude : cases) {
        for (const float value : {magnitude, -magnitude}) {
            SCOPED_TRACE(reference::numberText(value));
            EXPECT_EQ(numberText(value), reference::numberText(value));
        }
    }
}

// Every kind of float: random bit patterns over the whole range, NaNs and infinities among
// them, and random whole numbers and short decimals as the screens print them.
TEST(NumberText, WritesTheSameCharactersAsPrintfForAnyFloat) {
    std::mt19937 random(16);
    std::uniform_int_distribution<std::uint32_t> bits;
    std::uniform_int_distribution<int> whole(-20'000'000, 20'000'000);
    std::uniform_int_distribution<int> hundredths(-100'000, 100'000);
    for (int k = 0; k < 100'000; ++k) {
        for (const float value : {std::bit_cast<float>(bits(random)), float(whole(random)),
                                  float(hundredths(random) / 100.0)}) {
            const std::string want = reference::numberText(value);
            if (numberText(value) != want) {
                ADD_FAILURE() << "bits " << std::bit_cast<std::uint32_t>(value) << " want " << want
                              << " got " << numberText(value);
                return;
            }
        }
    }
}

TEST(UsingText, FillsTheFieldsInTurn) {
    struct Case {
        const char* format;
        std::vector<PrintItem> items;
        const char* want;
    };
    const Case cases[] = {
        {"!  ## ## ## ", {"Q", 16.0f, 20.0f, 13.0f}, "Q  16 20 13 "},
        {"! ## ## ## ", {"", 7.0f, 5.0f, 0.0f}, "   7  5  0 "},
        {" Impact !", {"K2"}, " Impact K"},
        {"##", {100.0f}, "%100"},
        {"##", {99.4f}, "99"},
        {"##", {99.5f}, "%100"},
        {"##", {2.5f}, " 3"},
        {"##", {-5.0f}, "-5"},
        {"##", {-12.0f}, "%-12"},
        {"##", {-0.4f}, " 0"},
        {"## h", {7.0f}, " 7 h"},
        // Items run out: the output stops at the next field.
        {"## ## x", {1.0f}, " 1 "},
        // Items left over: the format starts again.
        {"##,", {1.0f, 2.0f}, " 1, 2,"},
        {"# !", {"ab"}, "# a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " -> " + c.want);
        EXPECT_EQ(usingText(c.format, c.items), c.want);
    }
}

TEST(UsingText, RefusesItemsWithoutAFieldOfTheirKind) {
    struct Case {
        const char* format;
        std::vector<PrintItem> items;
    };
    const Case cases[] = {
        {"##", {"text"}},
        {"!", {5.0f}},
        {"no field", {5.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        try {
            usingText(c.format, c.items);
            ADD_FAILURE() << "no failure";
        } catch (const FatalError& e) {
            EXPECT_STREQ(e.what(), illegalFunctionCall);
        }
    }
}
