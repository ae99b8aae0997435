/*
 * Feeds loadImpactFile files written for each test and looks at the records it leaves in the
 * program state, or at the error it ends with. A file is a stream of fields parted by commas or
 * line ends: nine of header, the fifth being the record count, then five per record. Much of what
 * is tested follows from that, since line ends do not mark where a record starts. The last test
 * reads the delivered data file instead.
 */
#include "impact/impact_file.h"

#include <gtest/gtest.h>

#include <string>

#include "core/initialise_state.h"
#include "display/devices/headless_device.h"
#include "tests/support/fatal_error_of.h"
#include "tests/support/temp_folder.h"

namespace {

struct Record {
    std::string letter;
    float day, hour, minute, angle;
};

// The comma inside the quotes does not part fields, so the first line holds two. With h3, h4, the
// count, h6 to h8 and h9 that makes nine.
std::string headerWithCount(const std::string& count) {
    return "Comet,\"Impacts, July 1994\"\r\nh3\r\nh4\r\n" + count + "\r\nh6,h7,h8\r\nh9\r\n";
}

std::string designation(int k) {
    return std::string(1, 'R') + std::to_string(k);
}

// Records numbered from 1: the designation of record k is "R<k>", its numbers k, k+1 ....
std::string numberedRecords(int count) {
    // Record 2, for example, becomes "R2,2,3,4,5". Neighbouring records differ in each field, so
    // one stored at the wrong index shows up.
    std::string records;
    for (int k = 1; k <= count; ++k) {
        records += designation(k);
        for (int n = k; n <= k + 3; ++n) records.append(1, ',').append(std::to_string(n));
        records += "\r\n";
    }
    return records;
}

class LoadImpactFile : public testing::Test {
protected:
    LoadImpactFile() { initialiseState(s_); }

    void load(const std::string& content) {
        // The file has to be in the folder screen_ was built with before the loader runs.
        folder_.write("MOONSCOP.SL9", content);
        loadImpactFile(s_, screen_);
    }

    // Records count from 1, as in the program's arrays. The numbers are compared exactly, as
    // single-precision values.
    void expectRecord(int k, const Record& want) {
        SCOPED_TRACE("record " + std::to_string(k));
        EXPECT_EQ(s_.fragmentLetter[k], want.letter);
        EXPECT_EQ(s_.impactDay[k], want.day);
        EXPECT_EQ(s_.impactHour[k], want.hour);
        EXPECT_EQ(s_.impactMinute[k], want.minute);
        EXPECT_EQ(s_.impactAngleDeg[k], want.angle);
    }

    // Members are built in the order of declaration, and screen_ needs both the folder's path and
    // the device, so it stays last.
    TempFolder folder_;
    ProgramState s_;
    HeadlessDevice device_{{}, {1994, 7, 16, 15, 0, 0, 0}};
    Screen screen_{device_, folder_.path()};
};

TEST_F(LoadImpactFile, ReadsTheHeaderThenTheRecordsInAnyLayout) {
    // The first record fills one line, the second puts each field on its own, and the third has
    // blanks inside its designation and around its numbers. The text after them must stay unread,
    // as 1e99 would be an overflow.
    load(headerWithCount("3") + "A,16,20,11,70\r\n" + "P2\r\n20\r\n15\r\n23\r\n-12.5\r\n" +
         "two words 21,5 ,33 , 45,7\r\n" + "notes after the last record: \"unclosed, 1e99");
    EXPECT_EQ(s_.fragmentCount, 3);
    EXPECT_EQ(s_.impactHeaderText, "h9");
    expectRecord(1, {"A", 16, 20, 11, 70});
    expectRecord(2, {"P2", 20, 15, 23, -12.5f});
    expectRecord(3, {"two words 21", 5, 33, 45, 7});
}

TEST_F(LoadImpactFile, ReadsAsManyRecordsAsTheWholePartOfTheCount) {
    struct Case {
        const char* count;
        int records;
    };
    const Case cases[] = {{"0", 0}, {"2.7", 2}, {"-3", 0}, {"22", 22}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // Loading does not clear entries beyond the count, so without a new state the check of the
        // following record would find those of an earlier case.
        s_ = ProgramState{};
        initialiseState(s_);
        // The file ends right after the records: one field more would be past its end.
        load(headerWithCount(c.count) + numberedRecords(c.records));
        if (c.records > 0) {
            const float k = float(c.records);
            expectRecord(c.records, {designation(c.records), k, k + 1, k + 2, k + 3});
        }
        // The entry after the last record must still be as initialised. With 22 records the table
        // is full and there is no such entry.
        if (c.records < 22) expectRecord(c.records + 1, {"", 0, 0, 0, 0});
    }
}

TEST_F(LoadImpactFile, EndsTheProgramOnABadFile) {
    struct Case {
        const char* name;
        std::string content;
        const char* message;
        const char* reason;  // on standard error only
    };
    // The field counts in the reasons follow from the layout: 22 whole records make 9 + 22 * 5 =
    // 119 fields, and one record plus four fields makes 9 + 5 + 4 = 18. The messages are split
    // after \xDF and \xDC because a hexadecimal escape would take in the "e" or "b" that follows.
    // The days and hours in the last two cases fit in single precision, whose limit is near
    // 3.4e38; only the moment worked out from them does not.
    const Case cases[] = {
        {"a count of 23", headerWithCount("23") + numberedRecords(23),
         "Index au\xDF"
         "erhalb des Bereichs",
         "the count 23 asks for more than the 22 records"},
        {"a count of 23 over 22 records", headerWithCount("23") + numberedRecords(22),
         "Eingabe nach Dateiende", "the file ends after 119 fields"},
        {"a record short", headerWithCount("2") + "A,16,20,11,70\r\nB,17,2,50",
         "Eingabe nach Dateiende", "the file ends after 18 fields"},
        {"a header short", "h1\r\nh2\r\nh3\r\nh4\r\n1\r\nh6\r\n", "Eingabe nach Dateiende",
         "the file ends after 6 fields"},
        {"a day too large", headerWithCount("1") + "A,1e39,20,11,70\r\n",
         "\xDC"
         "berlauf",
         "1e39 is too large for single precision"},
        {"a day whose moment overflows",
         headerWithCount("2") + "A,16,20,11,70\r\nB,2e36,2,50,0\r\n",
         "\xDC"
         "berlauf",
         "the moment of the record is beyond single precision"},
        {"an hour whose moment overflows", headerWithCount("1") + "A,16,-4.1e37,11,70\r\n",
         "\xDC"
         "berlauf",
         "the moment of the record is beyond single precision"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder_.write("MOONSCOP.SL9", c.content);
        const std::optional<FatalError> error = fatalErrorOf([&] { loadImpactFile(s_, screen_); });
        ASSERT_TRUE(error);
        EXPECT_STREQ(error->what(), c.message);
        EXPECT_EQ(error->reason, c.reason);
    }
}

TEST_F(LoadImpactFile, TakesHugeValuesWhoseMomentCanStillBeShown) {
    // A day of 1.6e36 still passes where 2e36 fails above, so the two tests enclose the limit for
    // days.
    load(headerWithCount("2") + "A,-5,1e30,3e38,1e38\r\nB,1.6e36,0,0,0\r\n");
    expectRecord(1, {"A", -5, 1e30f, 3e38f, 1e38f});
    expectRecord(2, {"B", 1.6e36f, 0, 0, 0});
}

TEST_F(LoadImpactFile, EndsTheProgramWithoutTheFile) {
    // Nothing has been written to the folder, so opening the file fails and the reason carries the
    // full path and the system's text.
    const std::optional<FatalError> error = fatalErrorOf([&] { loadImpactFile(s_, screen_); });
    ASSERT_TRUE(error);
    EXPECT_STREQ(error->what(), "Datei nicht gefunden");
    EXPECT_EQ(error->reason,
              (folder_.path() / "MOONSCOP.SL9").string() + ": No such file or directory");
}

TEST_F(LoadImpactFile, ShiftsTheLaterFieldsAfterACommaAtALineEnd) {
    // The comma before the line end opens an empty field, which becomes the second designation.
    // "B" is then read as the day and gives 0, and 17, 2 and 50 move one place on; 45 is left
    // over.
    load(headerWithCount("2") + "A,16,20,11,70,\r\nB,17,2,50,45\r\n");
    expectRecord(1, {"A", 16, 20, 11, 70});
    expectRecord(2, {"", 0, 17, 2, 50});
}

TEST_F(LoadImpactFile, KeepsTheEntriesBeyondTheCountOfAShorterFile) {
    load(headerWithCount("3") + numberedRecords(3));
    // The second file replaces record 1 and the count only, so R2 and R3 remain from the first.
    load(headerWithCount("1") + "Z,30,1,2,3\r\n");
    EXPECT_EQ(s_.fragmentCount, 1);
    expectRecord(1, {"Z", 30, 1, 2, 3});
    expectRecord(2, {"R2", 2, 3, 4, 5});
    expectRecord(3, {"R3", 3, 4, 5, 6});
}

TEST(DeliveredImpactFile, HoldsTheImpactsOfJuly1994) {
    ProgramState s;
    initialiseState(s);
    HeadlessDevice device{{}, {1994, 7, 16, 15, 0, 0, 0}};
    Screen screen{device, std::filesystem::path(MOONSCOPE_SOURCE_DIR) / "data"};
    loadImpactFile(s, screen);
    // An assertion, since the checks below rely on there being 20 records.
    ASSERT_EQ(s.fragmentCount, 20);
    EXPECT_EQ(s.fragmentLetter[1], "A");
    EXPECT_EQ(s.impactDay[1], 16);
    EXPECT_EQ(s.fragmentLetter[20], "W");
    for (int k = 1; k <= 20; ++k) {
        SCOPED_TRACE(s.fragmentLetter[k]);
        EXPECT_GE(s.impactDay[k], 16);
        EXPECT_LE(s.impactDay[k], 22);
        EXPECT_LT(s.impactHour[k], 24);
        EXPECT_LT(s.impactMinute[k], 60);
    }
}

}  // namespace
