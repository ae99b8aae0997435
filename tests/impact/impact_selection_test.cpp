/*
 * Tests the choice of a comet fragment by key and the screen that offers it. One fixture fills the
 * records directly and passes keys to selectFragment, then reads the moment, angle and letter from
 * the state. The other goes through a file: beginImpactSelection must come first, as it loads the
 * records and draws the table, and selectFragment then takes the key. What was drawn is read back
 * from the screen's text and pixels.
 */
#include "impact/impact_selection.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "core/initialise_state.h"
#include "display/devices/headless_device.h"
#include "display/views/impact_mark.h"
#include "tests/support/fatal_error_of.h"
#include "tests/support/temp_folder.h"

namespace {

struct Record {
    std::string letter;
    float day, hour, minute, angle;
};

class ImpactSelection : public testing::Test {
protected:
    ImpactSelection() { initialiseState(s_); }

    void setRecords(const std::vector<Record>& records) {
        // The count is a float in the state, and the records fill the arrays from index 1.
        s_.fragmentCount = float(records.size());
        for (std::size_t k = 1; k <= records.size(); ++k) {
            const Record& r = records[k - 1];
            s_.fragmentLetter[k] = r.letter;
            s_.impactDay[k] = r.day;
            s_.impactHour[k] = r.hour;
            s_.impactMinute[k] = r.minute;
            s_.impactAngleDeg[k] = r.angle;
        }
    }

    // A moment and a choice that no fragment letter comes from.
    void setEarlierChoice() {
        s_.utYear = 2000, s_.utMonth = 1, s_.utDay = 5;
        s_.utHour = 6, s_.utMinute = 7, s_.utSecond = 30;
        s_.impactSiteAngle = 0.5f;
        s_.impactLetter = 'Z';
        s_.liveCount = 3;
        s_.modeLetter.clear();
    }

    // Each call has a fresh device that holds just these keys, while s_ carries over from one call
    // to the next.
    FragmentChoice selectWith(std::deque<Key> keys) {
        HeadlessDevice device{std::move(keys), {1994, 7, 16, 15, 0, 0, 0}, 0, 0};
        Screen screen{device, "."};
        return selectFragment(s_, screen);
    }

    ProgramState s_;
};

TEST_F(ImpactSelection, SetsTheMomentOfTheLastRecordWhoseLetterTheKeyIs) {
    setRecords({{"A", 16, 20, 11, 70},
                {"b", 17, 2, 50, 90},
                {"Q2", 20, 19, 44, 45},
                {"Q1", 20, 20, 12, 10}});
    struct Case {
        const char* key;
        float day, hour, minute, siteAngle;
        const char* letter;
    };
    // A key matches a designation's first character, or the one 32 codes below it, as "a" does
    // "A". So "b" finds the record "b" but "B" does not. Both Q records match "q", and the later
    // one, Q1, wins. The site angle is the record's angle in radians with the sign turned: 70
    // degrees gives -1.22173.
    const Case cases[] = {
        {"A", 16, 20, 11, -1.22173047f, "A"},
        {"a", 16, 20, 11, -1.22173047f, "A"},
        {"b", 17, 2, 50, -1.57079637f, "b"},
        {"q", 20, 20, 12, -0.17453292f, "Q1"},
        {"Q", 20, 20, 12, -0.17453292f, "Q1"},
        // No record matches: July 1994 at the day, hour and minute there were.
        {"B", 5, 6, 7, 0.5f, "Z"},
        {"7", 5, 6, 7, 0.5f, "Z"},
        {"\0H", 5, 6, 7, 0.5f, "Z"},
    };
    for (const Case& c : cases) {
        // The key "\0H" starts with a zero character, where a C string would end, so its length of
        // 2 is given outright.
        const std::string key(c.key, c.key[0] == '\0' ? 2 : std::char_traits<char>::length(c.key));
        SCOPED_TRACE(key);
        // Set anew for each case, so that a key without a match can be seen to keep the day, hour,
        // minute, angle and letter.
        setEarlierChoice();
        EXPECT_EQ(selectWith({{key}}), FragmentChoice::Fragment);
        EXPECT_EQ(s_.utYear, 1994);
        EXPECT_EQ(s_.utMonth, 7);
        EXPECT_EQ(s_.utDay, c.day);
        EXPECT_EQ(s_.utHour, c.hour);
        EXPECT_EQ(s_.utMinute, c.minute);
        EXPECT_EQ(s_.utSecond, 0);
        EXPECT_EQ(s_.impactSiteAngle, c.siteAngle);
        EXPECT_EQ(s_.impactLetter, c.letter);
        EXPECT_EQ(s_.fragmentKey, key);
        EXPECT_EQ(s_.modeLetter, "i");
        EXPECT_EQ(s_.liveCount, 0);
    }
}

TEST_F(ImpactSelection, WaitsForAKey) {
    setRecords({{"A", 16, 20, 11, 70}});
    setEarlierChoice();
    // An empty key means that none was pressed, and the selection goes on asking until one comes.
    EXPECT_EQ(selectWith({{""}, {""}, {"a"}}), FragmentChoice::Fragment);
    EXPECT_EQ(s_.impactLetter, "A");
}

TEST_F(ImpactSelection, LeavesWithXWithoutTouchingTheMoment) {
    // The record "X" shows that the exit is tested before the records: the key leaves even though
    // a designation matches it. The live count is cleared all the same.
    setRecords({{"X", 16, 20, 11, 70}});
    for (const char* key : {"X", "x"}) {
        SCOPED_TRACE(key);
        setEarlierChoice();
        EXPECT_EQ(selectWith({{key}}), FragmentChoice::Leave);
        EXPECT_EQ(s_.modeLetter, "");
        EXPECT_EQ(s_.liveCount, 0);
        EXPECT_EQ(s_.utYear, 2000);
        EXPECT_EQ(s_.utDay, 5);
        EXPECT_EQ(s_.impactLetter, "Z");
    }
}

TEST_F(ImpactSelection, LooksOnlyAtTheRecordsOfTheCount) {
    setRecords({{"A", 16, 20, 11, 70}, {"B", 17, 2, 50, 90}});
    // Only the whole part counts, so 1.9 hides record 2, which "b" would otherwise choose.
    s_.fragmentCount = 1.9f;
    setEarlierChoice();
    selectWith({{"b"}});
    EXPECT_EQ(s_.impactLetter, "Z");
}

TEST_F(ImpactSelection, EndsTheProgramOnAnEmptyDesignationUnlessLeft) {
    setRecords({{"A", 16, 20, 11, 70}, {"", 17, 2, 50, 90}});
    // Record 1 matches "a", but the search goes on to the last record and fails at the empty
    // designation. "x" leaves before any record is looked at.
    const std::optional<FatalError> error = fatalErrorOf([&] { selectWith({{"a"}}); });
    ASSERT_TRUE(error);
    EXPECT_STREQ(error->what(), "Unzul\xE4ssiger Funktionsaufruf");
    EXPECT_EQ(selectWith({{"x"}}), FragmentChoice::Leave);
}

TEST_F(ImpactSelection, SelectsALetterWithNoCharacter32CodesAbove) {
    // 224 + 32 and 255 + 32 are past the last character code, 255. The key must still match the
    // letter itself.
    setRecords({{"\xE0", 16, 20, 11, 70}, {"\xFF", 17, 2, 50, 90}});
    for (const char* key : {"\xE0", "\xFF"}) {
        // Going through unsigned char shows 224 and 255 in the trace even where plain char is
        // signed.
        SCOPED_TRACE(int(static_cast<unsigned char>(key[0])));
        setEarlierChoice();
        EXPECT_EQ(selectWith({{key}}), FragmentChoice::Fragment);
        EXPECT_EQ(s_.impactLetter, key);
    }
}

// The impact selection entered from the main display, over a file of the given records.
class FragmentScreen : public testing::Test {
protected:
    FragmentScreen() { initialiseState(s_); }

    void enterWith(const std::vector<std::string>& records) {
        // The header has one field to a line, nine in all, with the count as the fifth.
        std::string file = "h1\r\nh2\r\nh3\r\nh4\r\n" + std::to_string(records.size()) +
                           "\r\nh6\r\nh7\r\nh8\r\nh9\r\n";
        for (const std::string& record : records) file += record + "\r\n";
        folder_.write("MOONSCOP.SL9", file);
        beginImpactSelection(s_, screen_);
        // The device's one key, "x", ends the selection at once and leaves the finished table on
        // the screen.
        ASSERT_EQ(selectFragment(s_, screen_), FragmentChoice::Leave);
    }

    // The text from the given column (1 to 80) on.
    std::string textAt(int row, int column, std::size_t length) const {
        // Columns count from 1 but string positions from 0.
        return screen_.text().rowText(row).substr(column - 1, length);
    }

    TempFolder folder_;
    ProgramState s_;
    HeadlessDevice device_{{{"x"}}, {1994, 7, 16, 15, 0, 0, 0}};
    Screen screen_{device_, folder_.path()};
};

TEST_F(FragmentScreen, ListsTheFragmentsInTwoColumnsUnderTheHeadings) {
    // Ten records go on the left, rows 13 to 22, and the other two on the right from row 13. Q2
    // appears by its first letter only. The day 100 is too wide for two digits and is shown in
    // full after a percent sign, yet the right-hand entry still starts in column 69.
    enterWith({"A,16,20,11,70", "B,100,2,5,70", "C,17,7,12,70", "D,17,11,54,70", "E,17,15,11,70",
               "F,18,0,33,70", "G,18,7,33,70", "H,18,19,31,70", "K,19,10,21,70", "L,19,22,16,70",
               "Q2,20,19,44,70", "W,22,8,6,70"});
    EXPECT_EQ(screen_.raster().at(415, 50), 15);  // the frame of the table
    EXPECT_EQ(screen_.raster().at(639, 340), 15);
    struct Case {
        int row, column;
        std::string text;
    };
    const Case cases[] = {
        {5, 57, "Fragment Impact Times"},
        {6, 57, "     July 1994"},
        {8, 55, "Select a Fragment Letter"},
        {9, 56, " or type 'X' to Exit"},
        {11, 57, "dy hr mn      dy hr mn"},
        {12, 54, "-----------    ----------"},
        {13, 54, "A  16 20 11    Q 20 19 44  "},
        {14, 54, "B  %100  2  5  W 22  8  6  "},
        {22, 54, "L  19 22 16     "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(textAt(c.row, c.column, c.text.size()), c.text);
    }
}

TEST_F(FragmentScreen, KeepsTenRowsOnTheLeftForFewerRecords) {
    enterWith({"A,16,20,11,70"});
    // The left column has ten rows whatever the count, and those without a record show a blank
    // letter and zeros. The right column stays empty.
    EXPECT_EQ(textAt(13, 54, 12), "A  16 20 11 ");
    EXPECT_EQ(textAt(14, 54, 12), "    0  0  0 ");
    EXPECT_EQ(textAt(22, 54, 12), "    0  0  0 ");
    EXPECT_EQ(textAt(13, 66, 15), std::string(15, ' '));
}

TEST_F(FragmentScreen, ScrollsTheScreenUpAfterTheTwentySecondRecord) {
    std::vector<std::string> records;
    // With ten on the left, K to V take twelve rows on the right, 13 to 24. The line end after row
    // 24 moves everything up by one: the title goes from row 5 to 4, and V from row 24 to 23.
    for (int k = 1; k <= 22; ++k) records.push_back(std::string(1, char('A' + k - 1)) + ",1,2,3,4");
    enterWith(records);
    EXPECT_EQ(textAt(4, 57, 21), "Fragment Impact Times");
    EXPECT_EQ(textAt(12, 54, 27), "A   1  2  3    K  1  2  3  ");
    EXPECT_EQ(textAt(23, 69, 11), "V  1  2  3 ");
    EXPECT_EQ(screen_.text().rowText(24), std::string(80, ' '));
}

TEST_F(FragmentScreen, LabelsTheImpactMarkWithTheFragmentsLetter) {
    const struct {
        const char* letter;
        const char* label;
    } cases[] = {{"Q1", " Impact Q"}, {"", " Impact  "}};
    // The label takes the first character of the letter, or a blank if there is none, so its width
    // does not change.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.letter);
        s_.impactLetter = c.letter;
        drawImpactMark(s_, screen_);
        EXPECT_EQ(textAt(5, 42, 9), "   S-L 9 ");
        EXPECT_EQ(textAt(6, 42, 9), c.label);
    }
}

}  // namespace
