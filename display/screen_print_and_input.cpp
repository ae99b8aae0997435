/*
 * Puts text and numbers on the text screen and reads replies typed at a prompt. Printing goes
 * through printText, while inputLine and inputNumber share one cycle: print the prompt, collect
 * keys with readReply, test the reply, and on a refusal call refuseReply and start over. Since
 * readReply gets its keys from readKey, an echoed character is shown at the next poll.
 */
#include <vector>

#include "common/blanks.h"
#include "common/fatal_error.h"
#include "display/number_reading.h"
#include "display/screen.h"

namespace {

// Long enough for any answer the program asks for, short enough to stay on the screen.
constexpr std::size_t longestReply = 255;

// An unclosed quote covers the rest of the reply: a,b has such a comma, "a,b" and "a,b have none.
bool hasCommaOutsideQuotes(std::string_view reply) {
    bool quoted = false;
    for (const char c : reply) {
        if (c == '"') quoted = !quoted;
        if (c == ',' && !quoted) return true;
    }
    return false;
}

// A key that types a character: printable ASCII or Latin-1, not a control or a key
// without a character.
bool isTypedCharacter(const std::string& key) {
    if (key.size() != 1) return false;
    // Made unsigned first, as a plain char may be signed and Latin-1 letters would then be
    // negative.
    const auto code = static_cast<unsigned char>(key[0]);
    return (code >= 0x20 && code < 0x7F) || code >= 0xA0;
}

}  // namespace

void Screen::moveTextCursor(int row, int column) {
    if (row < 1 || row > textRows || column < 1 || column > textColumns) {
        throw FatalError(illegalFunctionCall, "moveTextCursor",
                         "row " + std::to_string(row) + ", column " + std::to_string(column) +
                             " is not on the 25 x 80 text screen");
    }
    text_.moveCursor(row, column);
}

void Screen::printText(std::string_view text, bool lineEnd) {
    text_.print(raster_, text, lineEnd);
}

void Screen::printNumber(float value, bool lineEnd) {
    printText(numberText(value), lineEnd);
}

void Screen::printTab(int column) {
    if (column < 1 || column > textColumns) {
        throw FatalError(illegalFunctionCall, "printTab",
                         "column " + std::to_string(column) + " is not 1 to 80");
    }
    // A column already passed is reached on the next row; otherwise the gap is filled, from column
    // 5 to 10 with five blanks.
    if (text_.column() > column) printText("", true);
    printText(std::string(std::size_t(column - text_.column()), ' '), false);
}

void Screen::printUsing(std::string_view format, const std::vector<PrintItem>& items,
                        bool lineEnd) {
    printText(usingText(format, items), lineEnd);
}

std::string Screen::inputLine(std::string_view prompt) {
    for (;;) {
        printText(prompt, false);
        std::string reply = readReply();
        if (!hasCommaOutsideQuotes(reply)) return reply;
        refuseReply(false);
    }
}

float Screen::inputNumber(std::string_view prompt) {
    for (;;) {
        printText(prompt, false);
        const std::string reply = readReply();
        const std::string_view number = withoutBlanksAround(reply);
        // An empty or blank reply counts as 0 and is not asked for again.
        if (number.empty()) return 0;
        const NumberReading reading = readNumberText(number);
        if (reading.kind == NumberReading::Kind::Number) return reading.value;
        refuseReply(reading.kind == NumberReading::Kind::Overflow);
    }
}

std::string Screen::readReply() {
    // Where each echoed character stands; rows 1 to 24 may scroll under a long reply.
    struct Cell {
        int row, column;
        long scrollCount;
    };
    std::string reply;
    std::vector<Cell> cells;
    for (;;) {
        const std::string key = readKey();
        if (key == "\r") break;
        if (key == "\b" && !reply.empty()) {
            // Text that has scrolled since moved up by the difference of the counts: typed in row
            // 20 at count 3, it stands in row 18 at count 5. Below the scrolling rows it keeps its
            // place.
            const Cell cell = cells.back();
            // A reply no longer than longestReply cannot scroll its first character off the top.
            const int row = cell.row > scrollingRows
                                ? cell.row
                                : cell.row - int(text_.scrollCount() - cell.scrollCount);
            text_.putCharacter(raster_, row, cell.column, ' ');
            text_.moveCursor(row, cell.column);
            reply.pop_back();
            cells.pop_back();
        } else if (isTypedCharacter(key) && reply.size() < longestReply) {
            printText(key, false);
            // Taken after printing, so that row and scroll count belong together even if the
            // character made the screen scroll; the cursor has moved on by then, hence the column
            // less one.
            cells.push_back({text_.row(), text_.column() - 1, text_.scrollCount()});
            reply += key;
        }
    }
    printText("", true);
    return reply;
}

void Screen::refuseReply(bool overflow) {
    if (overflow) printText(overflowMessage, true);
    printText("Korrigieren Sie die Eingabe", true);
}
