/*
 * Checks how seenRow reads characters back from pixels. It is given the raster alone, not the
 * TextScreen that did the printing, so boxes, lines and palette changes made after the text count
 * as well. Each case draws on a fresh raster, and seenText turns the row into one char per cell to
 * compare with the expected string.
 */
#include "display/seen_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "display/draw_line.h"
#include "display/font.h"

namespace {

// The seen row as text: "?" where a cell shows no character.
std::string seenText(const Raster& raster, int row) {
    std::string text;
    // A cell that really showed a question mark would look the same as an unreadable one, so no
    // case here prints that character.
    for (const std::optional<char>& cell : seenRow(raster, row)) text += cell.value_or('?');
    return text;
}

// The pixels of the glyph's background in the cell of row 1, column c.
void paintBackground(Raster& raster, int column, unsigned char code, int attribute) {
    const Glyph& glyph = glyphOf(code);
    for (int y = 0; y < glyphHeight; ++y) {
        for (int x = 0; x < glyphWidth; ++x) {
            // The leftmost pixel is the highest bit of a glyph row, so x 0 tests bit glyphWidth -
            // 1. Only clear bits are painted, which leaves the strokes in their own attribute.
            if (!((glyph[y] >> (glyphWidth - 1 - x)) & 1))
                raster.set(glyphWidth * (column - 1) + x, y, attribute);
        }
    }
}

}  // namespace

TEST(SeenRow, ReadsEachCellAsAPersonSeesIt) {
    struct Case {
        const char* name;
        std::function<void(Raster&, TextScreen&)> draw;
        std::string row1;  // the first columns of row 1
    };
    const Case cases[] = {
        {"printed text", [](Raster& r, TextScreen& t) { t.print(r, "Io ab", false); }, "Io ab "},
        {"Latin-1 and a later colour",
         [](Raster& r, TextScreen& t) {
             t.print(r, "\xE4", false);
             t.setAttribute(4);
             t.print(r, "\xDF", false);
         },
         "\xE4\xDF "},
        {"text in the background's attribute is not seen",
         [](Raster& r, TextScreen& t) {
             // Strokes in 0 on a ground of 0 leave the cells in one attribute, and these must read
             // as blanks, not as "?".
             t.setAttribute(0);
             t.print(r, "hidden", false);
         },
         "       "},
        {"a box over text",
         [](Raster& r, TextScreen& t) {
             t.print(r, "West", false);
             // x 8 to 23 and y 0 to 13 are exactly the cells of columns 2 and 3, so "e" and "s"
             // turn into blanks.
             drawLine(r, 8, 0, 23, 13, 0, solidLine, LineForm::FilledBox);
         },
         "W  t "},
        {"a filled box and a line through text",
         [](Raster& r, TextScreen& t) {
             t.print(r, "ab", false);
             // Column 3 becomes solid attribute 1, which reads as no character, while a cell of
             // solid 0 reads as a blank.
             drawLine(r, 16, 0, 23, 13, 1, solidLine, LineForm::FilledBox);
             // The line puts a further attribute, 9, across the "a" in column 1, so the cell no
             // longer matches a glyph.
             drawLine(r, 0, 7, 7, 7, 9, solidLine, LineForm::Line);
         },
         "?b? "},
        {"a fill under a glyph keeps it",
         [](Raster& r, TextScreen& t) {
             t.print(r, "xy", false);
             paintBackground(r, 2, 'y', 1);
         },
         "xy "},
        {"two characters with one glyph: the lower code",
         [](Raster& r, TextScreen& t) { t.print(r, "\xAD\xA8", false); }, "-\xA7 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Raster raster;
        TextScreen text;
        c.draw(raster, text);
        EXPECT_EQ(seenText(raster, 1).substr(0, c.row1.size()), c.row1);
        // The cases draw in row 1 only, so the last row must stay blank throughout.
        EXPECT_EQ(seenText(raster, 25), std::string(textColumns, ' '));
    }
}

TEST(SeenRow, ComparesColoursThroughThePalette) {
    Raster raster;
    TextScreen text;
    // Columns count from 1: text in columns 79 and 80 starts at index 78 of the row string.
    text.moveCursor(25, 79);
    text.print(raster, "ok", false);
    EXPECT_EQ(seenText(raster, 25).substr(78), "ok");
    // The pixels keep their two different attributes; only the colours behind them become equal. A
    // reader that compared attributes would still find "ok" here.
    raster.palette[15] = raster.palette[0];  // the strokes now show as the background does
    EXPECT_EQ(seenText(raster, 25).substr(78), "  ");
    raster.palette[0] = 1;  // and a cell of attribute 0 alone is still a blank
    EXPECT_EQ(seenText(raster, 24), std::string(textColumns, ' '));
}
