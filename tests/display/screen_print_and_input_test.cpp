/*
 * Drives a Screen through its printing and input calls on a headless device and checks what it
 * shows. The keys of a script are handed to the device before the call under test, so an input
 * call finds its whole reply waiting. Results are read back from the text rows, the cursor
 * position and, where erasing matters, the raster itself. Illegal arguments and the break key are
 * expected to arrive as a FatalError.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/fatal_error.h"
#include "display/devices/headless_device.h"
#include "display/screen.h"
#include "tests/support/padded_row.h"
#include "tests/support/script.h"

namespace {

// A screen in graphics mode on a headless device with the keys typed ahead.
struct TypedScreen {
    explicit TypedScreen(const Script& script)
        : device(script.keys, LocalTime{1994, 7, 16, 15, 0, 0, 0}, 0, 10) {
        screen.setGraphicsMode();
    }
    // The device must be declared before the screen: members are built in this order, and the
    // screen is constructed on the device.
    HeadlessDevice device;
    Screen screen{device, "."};
};

// Rows and columns count from 1 and a cell is 8 by 14 pixels, so row 4, column 3 starts at x = 16,
// y = 42. Looking at pixels shows whether a character was really erased, which the text rows alone
// cannot.
bool cellIsBlank(const Raster& raster, int row, int column) {
    for (int y = 0; y < 14; ++y) {
        for (int x = 0; x < 8; ++x) {
            if (raster.at(8 * (column - 1) + x, 14 * (row - 1) + y)) return false;
        }
    }
    return true;
}

void expectFatal(const std::function<void()>& call, const std::string& message) {
    try {
        call();
        // Reached only when the call returns normally. An exception of another type passes through
        // and fails the test.
        ADD_FAILURE() << "no fatal report";
    } catch (const FatalError& e) {
        EXPECT_EQ(e.what(), message);
    }
}

}  // namespace

TEST(MoveTextCursor, TakesRows1To25AndColumns1To80Only) {
    struct Case {
        int row, column;
        bool legal;
    };
    const Case cases[] = {
        {1, 1, true},  {25, 80, true}, {0, 1, false},   {26, 1, false},
        {1, 0, false}, {1, 81, false}, {-3, 40, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.column));
        // A new screen for each case keeps the cursor of one from affecting the next.
        TypedScreen t(Script{});
        if (c.legal) {
            t.screen.moveTextCursor(c.row, c.column);
            EXPECT_EQ(t.screen.text().row(), c.row);
            EXPECT_EQ(t.screen.text().column(), c.column);
        } else {
            expectFatal([&] { t.screen.moveTextCursor(c.row, c.column); }, illegalFunctionCall);
        }
    }
}

TEST(PrintTab, PadsWithBlanksOrStartsANewRowFirst) {
    struct Case {
        int fromColumn, tab;
        int wantRow, wantColumn;
    };
    const Case cases[] = {
        {38, 45, 10, 45},
        {45, 45, 10, 45},
        {50, 45, 11, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fromColumn) + " to " + std::to_string(c.tab));
        TypedScreen t(Script{});
        t.screen.moveTextCursor(10, 1);
        // Writing one character fewer than fromColumn leaves the cursor in fromColumn. With 50
        // that is already past column 45, so the tab goes on to row 11; with 45 nothing needs
        // padding.
        t.screen.printText(std::string(std::size_t(c.fromColumn - 1), 'x'), false);
        t.screen.printTab(c.tab);
        t.screen.printText("|", false);
        EXPECT_EQ(t.screen.text().row(), c.wantRow);
        // The bar printed after the tab has moved the cursor one column on.
        EXPECT_EQ(t.screen.text().column(), c.wantColumn + 1);
        EXPECT_EQ(t.screen.text().rowText(c.wantRow)[std::size_t(c.wantColumn - 1)], '|');
    }
    TypedScreen t(Script{});
    expectFatal([&] { t.screen.printTab(0); }, illegalFunctionCall);
    expectFatal([&] { t.screen.printTab(81); }, illegalFunctionCall);
}

TEST(PrintNumber, PrintsTheNumberTextWithTheWrapOfPrintText) {
    TypedScreen t(Script{});
    t.screen.moveTextCursor(2, 1);
    t.screen.printText("DATE :", false);
    t.screen.printNumber(7, false);
    t.screen.printText("-", false);
    t.screen.printNumber(-0.5f, true);
    // The 7 brings a blank on either side, and -0.5 is written as "-.5 ". The first of the two
    // minus signs is the printed text, the second the sign of the number.
    EXPECT_EQ(t.screen.text().rowText(2), padded("DATE : 7 --.5 "));
    EXPECT_EQ(t.screen.text().row(), 3);
    // Six characters do not fit in the two columns left.
    t.screen.moveTextCursor(5, 79);
    t.screen.printNumber(1994, false);
    EXPECT_EQ(t.screen.text().rowText(6), padded(" 1994 "));
}

TEST(PrintUsing, PrintsAFragmentRowInItsColumns) {
    TypedScreen t(Script{});
    t.screen.moveTextCursor(13, 54);
    t.screen.printUsing("!  ## ## ## ", {std::string("Q2"), 20.0f, 19.0f, 44.0f}, true);
    // The "!" field takes just the first character of "Q2". Starting at column 54 leaves 53 blanks
    // before it.
    EXPECT_EQ(t.screen.text().rowText(13), padded(std::string(53, ' ') + "Q  20 19 44 "));
    EXPECT_EQ(t.screen.text().row(), 14);
    EXPECT_EQ(t.screen.text().column(), 1);
}

TEST(InputLine, EchoesEditsWithBackspaceAndEndsTheLine) {
    TypedScreen t(Script().type("abx\bc\r"));
    t.screen.moveTextCursor(23, 1);
    EXPECT_EQ(t.screen.inputLine("Answer: "), "abc");
    EXPECT_EQ(t.screen.text().rowText(23), padded("Answer: abc"));
    EXPECT_EQ(t.screen.text().row(), 24);
    EXPECT_EQ(t.screen.text().column(), 1);
}

TEST(InputLine, BackspaceErasesTheCellAndStopsAtThePrompt) {
    // The reply stands in columns 3 and 4, after the prompt. Two backspaces remove it and the
    // third finds nothing to delete, so the prompt's own cell must still have pixels.
    TypedScreen t(Script().type("xy\b\b\b\r"));
    t.screen.moveTextCursor(4, 1);
    EXPECT_EQ(t.screen.inputLine("> "), "");
    EXPECT_EQ(t.screen.text().rowText(4), padded("> "));
    EXPECT_TRUE(cellIsBlank(t.screen.raster(), 4, 3));
    EXPECT_TRUE(cellIsBlank(t.screen.raster(), 4, 4));
    EXPECT_FALSE(cellIsBlank(t.screen.raster(), 4, 1));
}

TEST(InputLine, TakesLatin1AndIgnoresKeysWithoutACharacter) {
    TypedScreen t(Script()
                      .type("\xE4")
                      .key(std::string("\0H", 2))  // cursor up
                      .type("\x1b\t\x7f")
                      .wait(1)
                      .type("\xDF\r"));
    EXPECT_EQ(t.screen.inputLine(""), "\xE4\xDF");
    EXPECT_EQ(t.screen.text().rowText(1), padded("\xE4\xDF"));
}

TEST(InputLine, KeepsAtMost255Characters) {
    TypedScreen t(Script().type(std::string(300, '7') + "\r"));
    t.screen.moveTextCursor(2, 1);
    EXPECT_EQ(t.screen.inputLine(""), std::string(255, '7'));
    // From row 2 the 255 characters fill three rows of 80 and put 15 in row 5. The other 45 are
    // dropped, yet the return key still ends the line.
    EXPECT_EQ(t.screen.text().rowText(5), padded(std::string(15, '7')));
    EXPECT_EQ(t.screen.text().row(), 6);
}

TEST(InputLine, BackspaceFollowsTheReplyAcrossAWrap) {
    // The prompt ends in column 78: "a" goes to 79, "b" to 80, "c" to the next row.
    TypedScreen t(Script().type("abc\b\bx\r"));
    t.screen.moveTextCursor(7, 1);
    EXPECT_EQ(t.screen.inputLine(std::string(78, '.')), "ax");
    EXPECT_EQ(t.screen.text().rowText(7), std::string(78, '.') + "ax");
    EXPECT_EQ(t.screen.text().rowText(8), padded(""));
    // The x fills column 80 of row 7, and the line end then moves down one row, not two.
    EXPECT_EQ(t.screen.text().row(), 8);
}

TEST(InputLine, BackspaceFollowsTheReplyWhenItScrolledTheScreen) {
    // From row 24, column 79 the reply scrolls rows 1 to 24 at "c"; the edit goes back
    // into row 23, so the final line end needs no second scroll.
    TypedScreen t(Script().type("abcd\b\b\bz\r"));
    t.screen.moveTextCursor(24, 1);
    // The three backspaces remove d and c from row 24 and then b from column 80 of row 23, where z
    // takes its place.
    EXPECT_EQ(t.screen.inputLine(std::string(78, '.')), "az");
    EXPECT_EQ(t.screen.text().rowText(23), std::string(78, '.') + "az");
    EXPECT_EQ(t.screen.text().rowText(24), padded(""));
    EXPECT_TRUE(cellIsBlank(t.screen.raster(), 24, 1));
    EXPECT_EQ(t.screen.text().row(), 24);
}

TEST(InputLine, BackspaceFollowsAReplyThatWrappedFromRow25) {
    // Row 25 does not scroll: the reply goes on in row 24, and back into row 25.
    TypedScreen t(Script().type("abcdefg\b\bz\r"));
    t.screen.moveTextCursor(25, 75);
    // The letters a to f fill columns 75 to 80 and g wraps. Two backspaces remove g and f, and z
    // lands in column 80.
    EXPECT_EQ(t.screen.inputLine(""), "abcdez");
    EXPECT_EQ(t.screen.text().rowText(25), std::string(74, ' ') + "abcdez");
    EXPECT_TRUE(cellIsBlank(t.screen.raster(), 23, 1));
}

TEST(InputLine, RefusesACommaOutsideQuotesAndAsksAgain) {
    TypedScreen t(Script().type("a,b\r\"a,b\"\r"));
    t.screen.moveTextCursor(10, 5);
    // The accepted reply keeps its quotes. The first prompt began at column 5, but the repeated
    // one starts at column 1, below the message.
    EXPECT_EQ(t.screen.inputLine("Name: "), "\"a,b\"");
    EXPECT_EQ(t.screen.text().rowText(10), padded("    Name: a,b"));
    EXPECT_EQ(t.screen.text().rowText(11), padded("Korrigieren Sie die Eingabe"));
    EXPECT_EQ(t.screen.text().rowText(12), padded("Name: \"a,b\""));
    EXPECT_EQ(t.screen.text().row(), 13);
}

TEST(InputNumber, ReadsTheReplyAsANumber) {
    struct Case {
        const char* keys;
        float want;
    };
    // An empty reply counts as 0, and blanks around the digits are accepted, although
    // readNumberText by itself refuses them.
    const Case cases[] = {
        {"12\r", 12}, {"\r", 0}, {"  7 \r", 7}, {"-2.5\r", -2.5f}, {".5\r", 0.5f}, {"1E3\r", 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        TypedScreen t(Script().type(c.keys));
        EXPECT_EQ(t.screen.inputNumber("  Day    (DD) : "), c.want);
        // One row further down means that the reply was taken at the first prompt.
        EXPECT_EQ(t.screen.text().row(), 2);
    }
}

TEST(InputNumber, RefusesWhatIsNoNumberAndSaysOverflowFirst) {
    // 1E39 is above the largest float, about 3.4E38, so it brings the overflow message as well as
    // the request to correct the entry. The refused replies take 2, 2 and 3 rows and the last
    // takes 1, which leads from row 13 to row 21.
    TypedScreen t(Script().type("x1\r3,5\r1E39\r1994\r"));
    t.screen.moveTextCursor(13, 55);
    EXPECT_EQ(t.screen.inputNumber("  Year  (YYYY): "), 1994);
    const char* const rows[] = {
        "  Year  (YYYY): x1",
        "Korrigieren Sie die Eingabe",
        "  Year  (YYYY): 3,5",
        "Korrigieren Sie die Eingabe",
        "  Year  (YYYY): 1E39",
        "\xDC"
        "berlauf",
        "Korrigieren Sie die Eingabe",
        "  Year  (YYYY): 1994",
    };
    // The first prompt starts at column 55, so 54 blanks and the 26 remaining columns make up the
    // row. Later prompts start at column 1.
    EXPECT_EQ(t.screen.text().rowText(13), std::string(54, ' ') + padded(rows[0]).substr(0, 26));
    for (int i = 1; i < 8; ++i) {
        SCOPED_TRACE(rows[i]);
        EXPECT_EQ(t.screen.text().rowText(13 + i), padded(rows[i]));
    }
    EXPECT_EQ(t.screen.text().row(), 21);
}

TEST(InputLine, TheBreakKeyEndsTheProgram) {
    // There is no return key in the script: the break must end the input even with characters
    // already typed.
    TypedScreen t(Script().type("ab").breakKey());
    expectFatal([&] { t.screen.inputLine("? "); }, "*Unterbrochen*");
}
