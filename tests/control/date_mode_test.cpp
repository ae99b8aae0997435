/*
 * Runs sessions from typed keys into the date mode and checks the moment each pass shows and the
 * text and pixels left on the screen. The usual path is Enter, d and five answers, after which the
 * typed moment is passes[1], since one pass ran before d was read; a step or a new entry then
 * makes passes[2]. A script that stops early leaves the session at the prompt it reached, so a
 * half-filled box can be examined.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/control/session.h"

namespace {

// Month, day, year, hour and minute as typed at the entry box's prompts.
std::string entered(const std::string& month, const std::string& day, const std::string& year,
                    const std::string& hour, const std::string& minute) {
    // An empty string leaves a bare Enter, which is how the empty year is answered below.
    return month + "\r" + day + "\r" + year + "\r" + hour + "\r" + minute + "\r";
}

const std::string july16At20h = entered("7", "16", "1994", "20", "0");

// The row is a string because both halves share one array type. Trailing spaces count, as the
// compared width is the text's full length.
const char* const dateMenu[][2] = {
    {"6", "  f - forward 30 minutes"},   {"8", "  b - back 30 minutes"},
    {"11", "  a - advance by 1 day"},    {"13", "  w - backwards by 1 day"},
    {"16", "  d - new date and time"},   {"18", "  m - main menu "},
    {"20", "  x - exit the program   "},
};

// Both bounds are included, and a single pixel of a colour other than 0 is enough for false.
bool forecastAreaEmpty(const Raster& raster) {
    for (int y = 54; y <= 274; ++y)
        for (int x = 420; x <= 600; ++x)
            if (raster.at(x, y) != 0) return false;
    return true;
}

TEST(DateEntry, ShowsTheTypedMomentWithoutMenuOrForecast) {
    Session session(Script().type("\rd" + july16At20h), july16At15h, 3);
    std::vector<std::string> rowsAtPassEnd;
    bool forecastEmpty = false;
    // The rows are copied as the date pass ends, because by the time run returns the menu has been
    // drawn over the picture and the mode letter is cleared.
    session.onPassEnd = [&](const ProgramState& s) {
        if (s.modeLetter != "d") return;
        rowsAtPassEnd = session.rows();
        forecastEmpty = forecastAreaEmpty(session.screen.raster());
    };
    session.run();

    ASSERT_EQ(session.passes.size(), 2u);
    const PassRecord& datePass = session.passes[1];
    EXPECT_EQ(datePass.modeLetter, "d");
    EXPECT_EQ(datePass.stepCount, 1);
    EXPECT_EQ(datePass.liveCount, 0);
    EXPECT_EQ(datePass.shown, (Moment{7, 16, 1994, 20, 0, 0}));
    // Shows that the hook fired, and keeps the index below within the rows.
    ASSERT_EQ(rowsAtPassEnd.size(), 25u);
    for (int row = 1; row <= 25; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        EXPECT_EQ(rowsAtPassEnd[row - 1].find("h - help"), std::string::npos);
        EXPECT_EQ(rowsAtPassEnd[row - 1].find("West   East"), std::string::npos);
        EXPECT_EQ(rowsAtPassEnd[row - 1].find("Enter a new date."), std::string::npos);
    }
    EXPECT_TRUE(forecastEmpty);

    // Then the date-mode menu in its box, waiting for a key.
    for (const auto& [row, text] : dateMenu) {
        SCOPED_TRACE(text);
        EXPECT_EQ(session.textAt(std::stoi(row), 53, std::string(text).size()), text);
    }
    EXPECT_EQ(session.screen.raster().at(415, 330), 15);
    EXPECT_EQ(session.state.modeLetter, "");
}

TEST(DateEntry, AsksInTheBoxOverTheMainMenu) {
    // The keys stop after the day, so the run ends with the year's prompt still unanswered.
    Session session(Script().type("\rd7\r16\r"), july16At15h, 3);
    session.run();
    EXPECT_EQ(session.textAt(8, 55, 17), "Enter a new date.");
    EXPECT_EQ(session.textAt(10, 55, 18), " Universal Date...");
    EXPECT_EQ(session.textAt(11, 55, 17), "  Month  (MM) : 7");
    EXPECT_EQ(session.textAt(12, 55, 18), "  Day    (DD) : 16");
    EXPECT_EQ(session.textAt(13, 55, 16), "  Year  (YYYY): ");
    // The main menu's rows are blank from column 46 to 80.
    EXPECT_EQ(session.textAt(22, 46, 35), std::string(35, ' '));
    EXPECT_EQ(session.textAt(23, 46, 35), std::string(35, ' '));
    EXPECT_EQ(session.textAt(24, 46, 35), std::string(35, ' '));
    EXPECT_EQ(session.screen.raster().at(415, 340), 15);
    EXPECT_EQ(session.screen.raster().at(639, 50), 15);
    EXPECT_EQ(session.screen.raster().at(360, 340), 0);  // the main menu's box is gone
}

// Under the date, the time: its heading and each prompt at its own row and column, where the
// line end after the reply before would not put it.
TEST(DateEntry, AsksForTheTimeUnderTheDate) {
    Session session(Script().type("\rd7\r16\r1994\r20\r"), july16At15h, 3);
    session.run();
    EXPECT_EQ(session.textAt(13, 55, 20), "  Year  (YYYY): 1994");
    EXPECT_EQ(session.textAt(15, 55, 18), " Universal Time...");
    EXPECT_EQ(session.textAt(16, 55, 18), "  Hour   (HH) : 20");
    EXPECT_EQ(session.textAt(17, 55, 16), "  Minute (MM) : ");
}

TEST(DateEntry, TakesTheValuesAsTypedButFloorsTheYear) {
    struct Case {
        const char* name;
        std::string typed;
        Moment want;
    };
    // A year below 1585 is raised to it, and an empty answer ends there too. The other values are
    // not held to a range: month 13 and minute 75 reach the pass unchanged. 2.5 and 0.5 are exact
    // in binary, so comparing for equality works.
    const Case cases[] = {
        {"year 1584", entered("3", "10", "1584", "6", "30"), {3, 10, 1585, 6, 30, 0}},
        {"year 1585", entered("3", "10", "1585", "6", "30"), {3, 10, 1585, 6, 30, 0}},
        {"empty year", entered("3", "10", "", "6", "30"), {3, 10, 1585, 6, 30, 0}},
        {"month 13 and minute 75", entered("13", "2", "2000", "1", "75"), {13, 2, 2000, 1, 75, 0}},
        {"fractions", entered("2.5", "1", "2000", "0.5", "0"), {2.5f, 1, 2000, 0.5f, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session session(Script().type("\rD" + c.typed), july16At15h, 3);
        session.run();
        ASSERT_EQ(session.passes.size(), 2u);
        EXPECT_EQ(session.passes[1].shown, c.want);
        EXPECT_EQ(session.passes[1].modeLetter, "d");
    }
}

TEST(DateMode, StepsThirtyMinutesOrADayWithCarries) {
    struct Case {
        const char* name;
        std::string typed;
        const char* key;
        Moment want;
    };
    // The carry runs from the minute up to the year: 23:45 and 30 minutes is 24:15, shown as 0:15
    // the next day, and on December 31 that also turns the month and the year. Back over March 1
    // the day is 28 in 1993 and 29 in 1992. Capital letters step as the small ones do.
    const Case cases[] = {
        {"f at 23:45", entered("7", "16", "1994", "23", "45"), "f", {7, 17, 1994, 0, 15, 0}},
        {"b at 00:10", entered("7", "16", "1994", "0", "10"), "b", {7, 15, 1994, 23, 40, 0}},
        {"a on July 31", entered("7", "31", "1994", "12", "0"), "a", {8, 1, 1994, 12, 0, 0}},
        {"w on January 1", entered("1", "1", "1995", "12", "0"), "w", {12, 31, 1994, 12, 0, 0}},
        {"w on March 1", entered("3", "1", "1993", "12", "0"), "w", {2, 28, 1993, 12, 0, 0}},
        {"F on December 31", entered("12", "31", "1994", "23", "45"), "F", {1, 1, 1995, 0, 15, 0}},
        {"B in a leap year", entered("3", "1", "1992", "0", "15"), "B", {2, 29, 1992, 23, 45, 0}},
        {"A on February 28", entered("2", "28", "1993", "9", "0"), "A", {3, 1, 1993, 9, 0, 0}},
        {"W on March 1 of a leap year",
         entered("3", "1", "1992", "9", "0"),
         "W",
         {2, 29, 1992, 9, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session session(Script().type("\rd" + c.typed + c.key), july16At15h, 3);
        session.run();
        ASSERT_EQ(session.passes.size(), 3u);
        EXPECT_EQ(session.passes[2].shown, c.want);
        EXPECT_EQ(session.passes[2].modeLetter, "d");
        EXPECT_EQ(session.passes[2].stepCount, 1);
    }
}

TEST(DateMode, IgnoresNSAndIAndKeysWithoutAMeaning) {
    // The two-byte key is built with its length, as a plain literal would end at its leading zero
    // byte. The final f shows that the mode still reads keys after the ignored ones.
    Session session(
        Script().type("\rd" + july16At20h + "nsiNSI7 ").key(std::string("\0H", 2)).type("f"),
        july16At15h, 3);
    session.run();
    // The first pass, the typed moment and the one f: the ignored keys ran no pass.
    ASSERT_EQ(session.passes.size(), 3u);
    EXPECT_EQ(session.passes[2].shown, (Moment{7, 16, 1994, 20, 30, 0}));
    EXPECT_EQ(session.state.nightPalette, 0);
    EXPECT_EQ(session.screen.raster().palette[15], 63);
    EXPECT_EQ(session.state.liveCount, 0);
    EXPECT_EQ(session.textAt(6, 53, 24), "  f - forward 30 minutes");
}

TEST(DateMode, DAsksForANewMoment) {
    Session session(Script().type("\rd" + july16At20h + "d" + entered("1", "2", "2003", "4", "5")),
                    july16At15h, 3);
    session.run();
    ASSERT_EQ(session.passes.size(), 3u);
    EXPECT_EQ(session.passes[2].shown, (Moment{1, 2, 2003, 4, 5, 0}));
}

TEST(DateMode, MReturnsToANewSweepFromTheClocksDate) {
    for (const char* key : {"m", "M"}) {
        SCOPED_TRACE(key);
        Session session(Script().type("\rd" + july16At20h + "f" + key), july16At15h, 3);
        session.run();
        // Three passes come before the sweep: the first one, the typed moment and f. The sweep
        // then begins in passes[3] at 0 h, and two passes later it is at 2 h.
        ASSERT_EQ(session.passes.size(), 6u);
        const PassRecord& sweepStart = session.passes[3];
        EXPECT_EQ(sweepStart.stepCount, 1);
        EXPECT_EQ(sweepStart.shown, (Moment{7, 16, 1994, 0, 0, 0}));
        EXPECT_EQ(sweepStart.liveCount, 0);
        EXPECT_EQ(session.passes[5].shown, (Moment{7, 16, 1994, 2, 0, 0}));
        // The main menu's text and the forecast's heading, both absent while a typed moment is
        // shown, are back.
        EXPECT_EQ(session.textAt(22, 44, 36), "   h - help    d - new date and time");
        EXPECT_EQ(session.textAt(5, 59, 21), "West   East       Day");
    }
}

}  // namespace
