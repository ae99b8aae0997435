/*
 * Writes small files into a temporary folder and reads them back field by field, to pin down where
 * a field ends, what its value is and which fatal report comes when reading fails. Most tests walk
 * a table: each case opens its content in the reader of the fixture, compares the expected fields
 * in order and then asks for one more, which has to fail as past the end. That last read catches
 * surplus fields, which comparing the expected ones alone would miss. As the reader is reused from
 * case to case, opening a file must also drop the position and the end state of the file before.
 */
#include "display/field_reader.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/fatal_error_of.h"
#include "tests/support/temp_folder.h"

namespace {

class FieldReaderTest : public testing::Test {
protected:
    // Each call puts the new content under the same name, so a loop over cases has one file at a
    // time, and failureOf can look for that fixed name in the report.
    std::filesystem::path write(const std::string& content) {
        return folder_.write("MOONSCOP.SL9", content);
    }

    // The message of the fatal report that the call ends in; the report names the file.
    template <typename Call>
    std::string failureOf(Call call) {
        // The text is returned as a string of its own, because the error it comes from ends with
        // this call. A call that does not fail gives "no failure", which matches none of the
        // expected messages and so shows up in the caller's comparison.
        const std::optional<FatalError> error = fatalErrorOf(call);
        if (!error) return "no failure";
        // A wrong place is recorded as a failure without ending the call, so the message is still
        // compared as well.
        EXPECT_NE(error->where.find("MOONSCOP.SL9"), std::string::npos) << error->where;
        return error->what();
    }

    TempFolder folder_;
    FieldReader reader_;
};

const std::string pastTheEnd = "Eingabe nach Dateiende";

// Outside quotes a comma, CR, LF or CR LF ends a field, and blanks around the field are dropped.
// Quotes keep commas and line ends as part of the text.
TEST_F(FieldReaderTest, ReadsTextFieldsByTheirSyntax) {
    struct Case {
        const char* name;
        std::string content;
        std::vector<std::string> fields;
    };
    // CR LF counts as one line end but LF CR as two, so "a\n\rb" has an empty field in the middle.
    // A closing quote ends the field even without a comma: "ab"cd,e gives ab, cd and e. A quote
    // left open runs to the end of the file. A quote that is not at the start of a field is an
    // ordinary character. Blanks at the very end make no field.
    const Case cases[] = {
        {"comma and CR LF", "abc,def\r\nghi", {"abc", "def", "ghi"}},
        {"CR alone ends a line", "abc\rdef", {"abc", "def"}},
        {"LF alone ends a line", "ab\ncd,e\n", {"ab", "cd", "e"}},
        {"LF inside quotes is kept", "\"a\nb\"\nc", {"a\nb", "c"}},
        {"empty line with LF", "a\n\nb", {"a", "", "b"}},
        {"blanks", "   two words   ,x", {"two words", "x"}},
        {"quoted", "\"a, b\r\nc\"  ,d", {"a, b\r\nc", "d"}},
        {"quoted before a line end", "\"q\"  \r\nr", {"q", "r"}},
        {"comma at an LF line end", "a,\n\"b,c\"", {"a", "", "b,c"}},
        {"LF then CR: two line ends", "a\n\rb", {"a", "", "b"}},
        {"quote inside a field", "ab\"c,d", {"ab\"c", "d"}},
        {"text after a closing quote", "\"ab\"cd,e", {"ab", "cd", "e"}},
        {"quote left open", "\"abc,d\r\ne", {"abc,d\r\ne"}},
        {"empty line", "a\r\n\r\nb", {"a", "", "b"}},
        {"comma at a line end", "a,\r\nb", {"a", "", "b"}},
        {"two commas", "a,,b", {"a", "", "b"}},
        {"a day after a blank", "G 18,7", {"G 18", "7"}},
        {"Ctrl-Z ends the file", "a,b\x1A,c\r\nd", {"a", "b"}},
        {"Latin-1", "\xE4\xF6\xFC\xDF,\xFF\xC4", {"\xE4\xF6\xFC\xDF", "\xFF\xC4"}},
        {"line end at the end", "a\r\n", {"a"}},
        {"blanks at the end", "a,   ", {"a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reader_.open(write(c.content));
        for (const std::string& field : c.fields) EXPECT_EQ(reader_.readTextField(), field);
        // The expected fields are used up here, so one more read has to meet the end of the file.
        EXPECT_EQ(failureOf([&] { reader_.readTextField(); }), pastTheEnd);
    }
}

// Unlike in a text field, a blank after a number ends it, so "5   6" holds two numbers. A field
// that is not wholly a number reads as 0 and is still used up, as "12abc" shows.
TEST_F(FieldReaderTest, ReadsNumberFieldsByTheirSyntax) {
    struct Case {
        const char* name;
        std::string content;
        std::vector<float> fields;
    };
    // Empty fields count as 0: in ",\r\n\r\n8" the comma and the two line ends each close one,
    // which gives three zeros before the 8. A value too small for a float, such as 1e-50, becomes
    // 0 and is no error. The Ctrl-Z literal is split to keep the digit 8 out of the hex escape.
    const Case cases[] = {
        {"comma, CR LF and CR", "1,2\r\n3\r4", {1, 2, 3, 4}},
        {"blanks then a comma", "  -12.5e1   , 7", {-125, 7}},
        {"blanks only", "5   6\r\n", {5, 6}},
        {"forms", "+3,.5,1.,2E2,1e-3,0.1,-7.25E+1", {3, 0.5f, 1, 200, 0.001f, 0.1f, -72.5f}},
        {"no number",
         "abc,12abc,-,.,1e,e5,inf,nan,0x10,\"5\",7",
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7}},
        {"empty fields", ",\r\n\r\n8", {0, 0, 0, 8}},
        {"LF alone ends a line", "1\n2 \n3", {1, 2, 3}},
        {"largest and smallest",
         "3.4028234e38,-3.4028234e38,1e-50",
         {3.4028234e38f, -3.4028234e38f, 0}},
        {"Ctrl-Z ends the file",
         "9\x1A"
         "8",
         {9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reader_.open(write(c.content));
        // The comparison is exact, so the reader must round to the same float as the compiler does
        // for the literal.
        for (const float field : c.fields) EXPECT_EQ(reader_.readNumberField(), field);
        EXPECT_EQ(failureOf([&] { reader_.readNumberField(); }), pastTheEnd);
    }
}

TEST_F(FieldReaderTest, ReportsANumberTooLargeForSinglePrecision) {
    // The largest float is about 3.4028235e38. The value decides, not the way it is written:
    // 0.00001e44 is 1e39 and too large, and so are forty digits without an exponent. The exponent
    // of twenty digits does not fit an int either and must still be reported as an overflow.
    const char* const cases[] = {"1e39", "-3.5e38", "1000000000000000000000000000000000000000",
                                 "1e99999999999999999999", "0.00001e44"};
    for (const char* c : cases) {
        SCOPED_TRACE(c);
        // The 1 in front shows that the fields before the bad one are still read normally.
        reader_.open(write(std::string("1,") + c + ",2"));
        EXPECT_EQ(reader_.readNumberField(), 1);
        // The split keeps the "b" out of the hex escape \xDC.
        EXPECT_EQ(failureOf([&] { reader_.readNumberField(); }),
                  "\xDC"
                  "berlauf");
    }
}

TEST_F(FieldReaderTest, RecordsOnOneLineOrOneFieldALineReadAlike) {
    // The last layout mixes commas, blanks and a lone CR, and ends in a comma without a line end.
    // The blank inside "G 2" belongs to the text, while the one before the comma is dropped.
    const std::string layouts[] = {"G 2,18,7,32,45\r\n", "G 2\r\n18\r\n7\r\n32\r\n45\r\n",
                                   "G 2 ,18 , 7,32\r45 ,"};
    for (const std::string& layout : layouts) {
        SCOPED_TRACE(layout);
        reader_.open(write(layout));
        EXPECT_EQ(reader_.readTextField(), "G 2");
        EXPECT_EQ(reader_.readNumberField(), 18);
        EXPECT_EQ(reader_.readNumberField(), 7);
        EXPECT_EQ(reader_.readNumberField(), 32);
        EXPECT_EQ(reader_.readNumberField(), 45);
    }
}

TEST_F(FieldReaderTest, ReadsTheSameFieldsWithEachFormOfLineEnd) {
    // Quoted texts keep their line ends as they are, so none is quoted here.
    const std::string crLf =
        "Header one\r\n\"a, quoted\",2\r\n\r\nG 2 , 18 ,7\r\n32   \r\n45,\r\nend\r\n";
    const std::vector<std::string> fields = {"Header one", "a, quoted", "2",  "", "G 2", "18",
                                             "7",          "32",        "45", "", "end"};
    // Each CR becomes the line end under test and each LF is dropped, so a CR LF pair is replaced
    // once and not twice.
    const auto replaced = [&](const std::string& lineEnd) {
        std::string content;
        for (const char c : crLf) {
            if (c == '\r') content += lineEnd;
            if (c != '\r' && c != '\n') content += c;
        }
        return content;
    };
    for (const std::string lineEnd : {"\r\n", "\r", "\n"}) {
        // The line end is printed in escaped form, since the raw characters would be invisible in
        // the trace.
        SCOPED_TRACE(testing::PrintToString(lineEnd));
        reader_.open(write(replaced(lineEnd)));
        for (const std::string& field : fields) EXPECT_EQ(reader_.readTextField(), field);
        EXPECT_EQ(failureOf([&] { reader_.readTextField(); }), pastTheEnd);
    }
}

TEST_F(FieldReaderTest, ReportsAMissingFile) {
    EXPECT_EQ(failureOf([&] { reader_.open(folder_.path() / "MOONSCOP.SL9"); }),
              "Datei nicht gefunden");
    // A folder of the right name is reported like a missing file.
    std::filesystem::create_directory(folder_.path() / "MOONSCOP.SL9");
    EXPECT_EQ(failureOf([&] { reader_.open(folder_.path() / "MOONSCOP.SL9"); }),
              "Datei nicht gefunden");
}

// The report gives just the file name as its place. The full path and the cause go into the
// reason, which keeps the four cases apart although their message is the same.
TEST_F(FieldReaderTest, SaysWhyAFileCannotBeReadBesidesTheReport) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        const char* reason;
    };
    const Case cases[] = {
        {"missing", [](const std::filesystem::path&) {}, "No such file or directory"},
        {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); },
         "Is a directory"},
        {"a pipe", [](const std::filesystem::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
         "not a regular file"},
        {"unreadable",
         [](const std::filesystem::path& p) {
             // The stream is a temporary, so the file is written and closed before its permissions
             // are taken away.
             std::ofstream(p) << "1,2";
             std::filesystem::permissions(p, std::filesystem::perms::none);
         },
         "Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Permissions do not hold the superuser back.
        if (std::string(c.name) == "unreadable" && geteuid() == 0) continue;
        // A folder of its own for each case keeps the pipe, the folder and the locked file from
        // getting in each other's way under the one name.
        const std::filesystem::path path = folder_.path() / c.name / "MOONSCOP.SL9";
        std::filesystem::create_directory(path.parent_path());
        c.make(path);
        // Opening a pipe that has no writer normally blocks, so the reader has to look at the file
        // type first, or this test would hang instead of failing.
        const std::optional<FatalError> error = fatalErrorOf([&] { reader_.open(path); });
        ASSERT_TRUE(error);
        EXPECT_STREQ(error->what(), "Datei nicht gefunden");
        EXPECT_EQ(error->where, "MOONSCOP.SL9");
        EXPECT_EQ(error->reason, path.string() + ": " + c.reason);
    }
}

TEST_F(FieldReaderTest, ReadsAnEmptyFileAsPastTheEnd) {
    reader_.open(write(""));
    EXPECT_EQ(failureOf([&] { reader_.readNumberField(); }), pastTheEnd);
}

TEST_F(FieldReaderTest, SaysHowManyFieldsTheFileHadWhenItEnds) {
    const struct {
        const char* content;
        int fields;
        const char* reason;
    } cases[] = {{"", 0, "the file ends after 0 fields"},
                 {"a", 1, "the file ends after 1 field"},
                 {"a,2\r\n", 2, "the file ends after 2 fields"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        reader_.open(write(c.content));
        for (int k = 0; k < c.fields; ++k) reader_.readTextField();
        const std::optional<FatalError> error = fatalErrorOf([&] { reader_.readTextField(); });
        ASSERT_TRUE(error);
        // The place counts from 1 and names the field that was asked for: after two good fields it
        // is field 3.
        EXPECT_EQ(error->where, "MOONSCOP.SL9, field " + std::to_string(c.fields + 1));
        EXPECT_EQ(error->reason, c.reason);
    }
}

TEST_F(FieldReaderTest, ReadsAgainFromTheBeginningWhenOpenedAgain) {
    const std::filesystem::path path = write("a,b");
    reader_.open(path);
    EXPECT_EQ(reader_.readTextField(), "a");
    reader_.open(path);
    EXPECT_EQ(reader_.readTextField(), "a");
    // After close the reader acts as at the end of a file, although "b" was still unread.
    reader_.close();
    EXPECT_EQ(failureOf([&] { reader_.readTextField(); }), pastTheEnd);
}

TEST_F(FieldReaderTest, BoundsAFieldAndTheFile) {
    // Both long fields are 100 characters over the limit, one quoted and one not. The surplus has
    // to be skipped up to the comma, or it would turn up as the next field in place of "ok". The
    // blanks push "beyond" past the file limit, and the blanks before that limit make no field.
    const std::string longField(maxFieldLength + 100, 'x');
    reader_.open(write("\"" + longField + "\"," + longField + ",ok\r\n" +
                       std::string(maxFileSize, ' ') + "beyond"));
    EXPECT_EQ(reader_.readTextField(), longField.substr(0, maxFieldLength));
    EXPECT_EQ(reader_.readTextField(), longField.substr(0, maxFieldLength));
    EXPECT_EQ(reader_.readTextField(), "ok");
    EXPECT_EQ(failureOf([&] { reader_.readTextField(); }), pastTheEnd);
}

}  // namespace
