/*
 * Checks the glyphs of the font and the way TextScreen prints them. A print changes both the
 * raster it is given and the text screen's own record of rows and cursor, and the tests look at
 * one or both. The Scrolling fixture fills all 25 rows and keeps a copy of the raster, against
 * which the result of one scroll is compared. A cell is 8 by 14 pixels, and rows and columns count
 * from 1.
 */
#include "display/text_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "display/font.h"
#include "tests/support/padded_row.h"

namespace {

// A glyph counts as blank when none of its rows has a bit set; the first row with one ends the
// search.
bool glyphIsBlank(unsigned char code) {
    for (const auto bits : glyphOf(code)) {
        if (bits) return false;
    }
    return true;
}

// The cell of row r, column c drawn as the glyph in the attribute, the rest in 0.
void expectCellShows(const Raster& raster, int row, int column, unsigned char code, int attribute) {
    const Glyph& glyph = glyphOf(code);
    for (int y = 0; y < glyphHeight; ++y) {
        for (int x = 0; x < glyphWidth; ++x) {
            // Bit 7 is the leftmost pixel of a glyph row.
            const bool stroke = (glyph[y] >> (7 - x)) & 1;
            // Column c starts at x 8 * (c - 1) and row r at y 14 * (r - 1), so row 3, column 10
            // begins at (72, 28). The assert leaves the helper at the first wrong pixel instead of
            // reporting up to 112 of them.
            ASSERT_EQ(raster.at(8 * (column - 1) + x, 14 * (row - 1) + y), stroke ? attribute : 0)
                << "pixel " << x << "," << y << " of the cell";
        }
    }
}

}  // namespace

TEST(Font, HasAGlyphForEveryPrintableLatin1Character) {
    // The counter is an int because an unsigned char can never exceed 0xFF, and the loop would not
    // end.
    for (int code = 0x21; code <= 0xFF; ++code) {
        // Codes 0x7F to 0x9F are control characters and 0xA0 is the no-break space, so no strokes
        // are demanded of them.
        if (code >= 0x7F && code <= 0xA0) continue;
        SCOPED_TRACE(code);
        EXPECT_FALSE(glyphIsBlank(code));
    }
    EXPECT_TRUE(glyphIsBlank(' '));
    EXPECT_TRUE(glyphIsBlank(0xA0));
}

TEST(Font, UmlautsAreTheirLettersWithMarksAbove) {
    // In this font a small letter fills rows 5 to 13; its umlaut adds the dots above.
    struct Case {
        unsigned char umlaut, letter;
    };
    const Case cases[] = {{0xE4, 'a'}, {0xF6, 'o'}, {0xFC, 'u'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letter);
        const Glyph& umlaut = glyphOf(c.umlaut);
        const Glyph& letter = glyphOf(c.letter);
        int marks = 0;
        for (int row = 0; row < 5; ++row) {
            EXPECT_EQ(letter[row], 0);
            // Adds 1 for each row above the letter that holds a dot; how the dots are shaped is
            // left to the font.
            marks += umlaut[row] != 0;
        }
        EXPECT_GT(marks, 0);
        for (int row = 5; row < glyphHeight; ++row) EXPECT_EQ(umlaut[row], letter[row]);
    }
    // The capitals and the sharp s differ from their plain neighbours.
    EXPECT_NE(glyphOf(0xC4), glyphOf('A'));
    EXPECT_NE(glyphOf(0xD6), glyphOf('O'));
    EXPECT_NE(glyphOf(0xDC), glyphOf('U'));
    EXPECT_NE(glyphOf(0xDF), glyphOf('B'));
}

TEST(TextScreen, DrawsUmlautsOpaqueInTheTextAttribute) {
    Raster raster;
    raster.pixels.fill(9);  // a picture under the text: every pixel of a cell is replaced
    TextScreen text;
    text.setAttribute(14);
    text.moveCursor(3, 10);
    const std::string umlauts = "\xE4\xF6\xFC\xDF\xC4\xD6\xDC";
    text.print(raster, umlauts, false);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        expectCellShows(raster, 3, 10 + i, static_cast<unsigned char>(umlauts[i]), 14);
    }
    EXPECT_EQ(text.rowText(3), padded(std::string(9, ' ') + umlauts));
    // This is pixel (71, 28), directly beside the first printed cell, which begins at x 72.
    EXPECT_EQ(raster.at(8 * 9 - 1, 14 * 2), 9);  // the cell to the left is untouched
}

TEST(TextScreen, WrapsAsPrintTextSays) {
    struct Case {
        const char* name;
        int column;
        std::string text;
        bool lineEnd;
        int wantRow, wantColumn;
        std::string wantRow5, wantRow6;
    };
    const std::string eighty(80, 'x');
    // From column 75 there is room for six characters. Six fit and leave the cursor at column 81,
    // still on row 5. Seven do not, so the whole text goes to row 6 and the cursor ends at column
    // 8. A text of 82 that already starts in column 1 gains nothing from a line end first and is
    // split: 80 characters on row 5, two on row 6, cursor at column 3.
    const Case cases[] = {
        {"fits exactly", 75, "abcdef", false, 5, 81, std::string(74, ' ') + "abcdef", ""},
        {"too long for the rest: a line end first", 75, "abcdefg", false, 6, 8, "", "abcdefg"},
        {"from column 1 it breaks at column 80", 1, eighty + "yz", false, 6, 3, eighty, "yz"},
        {"a full row and a line end advance one row", 1, eighty, true, 6, 1, eighty, ""},
        {"a line end alone", 30, "", true, 6, 1, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Raster raster;
        TextScreen text;
        text.moveCursor(5, c.column);
        text.print(raster, c.text, c.lineEnd);
        // A full row with a line end must give row 6, not 7: the move still due at column 81 and
        // the line end count as one advance.
        EXPECT_EQ(text.row(), c.wantRow);
        EXPECT_EQ(text.column(), c.wantColumn);
        EXPECT_EQ(text.rowText(5), padded(c.wantRow5));
        EXPECT_EQ(text.rowText(6), padded(c.wantRow6));
    }
}

// Split over two prints, the text shows that column 81 is kept between calls: the second print
// finds the cursor past the row, moves to row 6 and only then draws, which leaves it at column 2.
TEST(TextScreen, ACharacterAfterAFullRowStartsTheNextRow) {
    Raster raster;
    TextScreen text;
    text.moveCursor(5, 75);
    text.print(raster, "abcdef", false);
    text.print(raster, "g", false);
    EXPECT_EQ(text.rowText(6), padded("g"));
    EXPECT_EQ(text.row(), 6);
    EXPECT_EQ(text.column(), 2);
}

// Holds a full screen and its copy for tests of one scroll. A test moves the cursor, prints
// something that scrolls, and calls expectScrolledOnce, which compares the result with the state
// SetUp left.
class Scrolling : public ::testing::Test {
protected:
    // Rows 1 to 25 each hold their own text, and a dot of picture sits in rows 2 and 25.
    void SetUp() override {
        for (int row = 1; row <= textRows; ++row) {
            text.moveCursor(row, 1);
            // Printed without a line end, since one on row 24 or 25 would scroll the rows already
            // written.
            text.print(raster, "row " + std::to_string(row), false);
        }
        // y 20 lies in row 2 (14 to 27) and y 340 in row 25 (336 to 349); x 300 is far to the
        // right of the short row texts.
        raster.set(300, 20, 12);
        raster.set(300, 340, 12);
        // Copied after the dots are set, so that the comparison covers picture as well as text.
        before = raster;
    }

    void expectScrolledOnce() {
        for (int row = 1; row <= 23; ++row) {
            EXPECT_EQ(text.rowText(row), padded("row " + std::to_string(row + 1)));
        }
        EXPECT_EQ(text.rowText(24), padded(""));
        EXPECT_EQ(text.rowText(25), padded("row 25"));
        // 322 is 23 rows of 14 pixels: these take over what stood 14 pixels lower. Text row 24, y
        // 322 to 335, comes up empty, and row 25 from y 336 on does not move.
        for (int y = 0; y < 322; ++y) {
            for (int x = 0; x < screenWidth; ++x) {
                ASSERT_EQ(raster.at(x, y), before.at(x, y + 14)) << x << "," << y;
            }
        }
        for (int y = 322; y < 336; ++y) {
            for (int x = 0; x < screenWidth; ++x) ASSERT_EQ(raster.at(x, y), 0) << x << "," << y;
        }
        for (int y = 336; y < screenHeight; ++y) {
            for (int x = 0; x < screenWidth; ++x) {
                ASSERT_EQ(raster.at(x, y), before.at(x, y)) << x << "," << y;
            }
        }
        EXPECT_EQ(raster.at(300, 6), 12);  // the picture moved up 14 pixels
        EXPECT_EQ(text.row(), 24);
        EXPECT_EQ(text.column(), 1);
    }

    Raster raster;
    Raster before;
    TextScreen text;
};

// The next row would be 25, which is outside the scrolled part, so the rows move instead and the
// cursor goes to column 1 of the same row 24.
TEST_F(Scrolling, ALineEndOnRow24MovesRows1To24UpOneRow) {
    text.moveCursor(24, 7);
    text.print(raster, "", true);
    expectScrolledOnce();
}

// From row 25 there is no row below either; the cursor goes back up to row 24, and the rows move
// once, not twice.
TEST_F(Scrolling, ALineEndOnRow25ScrollsRows1To24AndStaysOnRow24) {
    text.moveCursor(25, 7);
    text.print(raster, "", true);
    expectScrolledOnce();
}

TEST_F(Scrolling, ACharacterBeyondColumn80OnRow24ScrollsToo) {
    // The "a" fills column 80 and leaves the cursor past the row without a scroll; it is the "b"
    // that needs a new row and so causes it.
    text.moveCursor(24, 80);
    text.print(raster, "a", false);
    text.print(raster, "b", false);
    // "a" went into row 24 before the scroll, "b" into the fresh row 24 after it.
    EXPECT_EQ(text.rowText(23), padded("row 24").substr(0, 79) + "a");
    EXPECT_EQ(text.rowText(24), padded("b"));
    EXPECT_EQ(text.row(), 24);
    EXPECT_EQ(text.column(), 2);
}

// clear is called without a raster, and the test looks only at the recorded text and the cursor,
// not at the pixels of the printed word.
TEST(TextScreen, ClearBlanksTheShadowAndGoesHome) {
    Raster raster;
    TextScreen text;
    text.moveCursor(12, 40);
    text.print(raster, "gone", false);
    text.clear();
    EXPECT_EQ(text.rowText(12), padded(""));
    EXPECT_EQ(text.row(), 1);
    EXPECT_EQ(text.column(), 1);
}
