/*
 * Shows two pages of fixed text, each held on the screen until its prompt is answered. The pages
 * are tables of lines that one routine prints in order, setting the colour for each. prepareMoment
 * calls in here when the mode letter asks for help, and draws the views afterwards, so the screen
 * has to be handed back empty. The mode letter itself is left alone.
 */
#include "control/help_pages.h"

#include <span>

#include "core/key_table.h"

namespace {

constexpr int white = 15;
constexpr int grey = 7;

// One printed line of a help page; a line with a row starts there, the others where the
// last one ended.
struct HelpLine {
    int colour;
    const char* text;
    // Row 0 means no position of its own, and the column is then ignored.
    int row = 0;
    int column = 0;
};

// No line here has a row, so the page flows from where the cursor stands: starting on row 1, its
// 23 lines leave the prompt on row 24.
const HelpLine firstPage[] = {
    {white, ""},
    {white, "                              The Earth View"},
    {grey, "       The white rectangle at the top of the screen displays the relative"},
    {grey, "  positions of Jupiter's moons as seen from Earth-based telescopes.  South "},
    {grey, "  is toward the top of the screen and west is toward the left.  The date and"},
    {grey, "  time at Greenwich, England are also displayed (Universal Time)."},
    {grey, ""},
    {white, "                           The Seven Day Prediction "},
    {grey, "      The sinusoidal curves to the right represent a seven day prediction of"},
    {grey, " the moon locations similar to predictions offered in Astronomy and Sky &"},
    {grey, " Telescope magazines.  The days of the month are printed to the right of the"},
    {grey, " curves.  The vertical blue bar represents the disk of Jupiter. "},
    {grey, ""},
    {white, "                         The View From Above Jupiter"},
    {grey, "      The orbits of the moons as viewed from above the south pole of Jupiter"},
    {grey, " are displayed to the left.  The blue arrow shows the direction of the orbital"},
    {grey, " motion of the moons.  The light blue arrow points toward Earth and the yellow "},
    {grey, " arrow points toward the Sun."},
    {grey, "      If a moon lies between the blue dotted lines on the Sun side of Jupiter,"},
    {grey, " then it will cast a shadow on Jupiter.  If a moon lies between the blue"},
    {grey, " dotted lines on the far side, then Jupiter will eclipse the moon.  This is"},
    {grey, " not always true for Callisto."},
    {grey, ""},
};

// The headings fix the layout: the first block runs from row 2 to row 7, and the second starts at
// row 10 whatever the length of the first.
const HelpLine secondPage[] = {
    {white, "How this Program Works", 2, 28},
    {grey, ""},
    {grey, "     This program firt calculates the Julian Date for the calendar day given."},
    {grey, "From this the longitudes of the Galilean satellites are calculated.  See the"},
    {grey, "the June, 1989 issue of Sky & Telescope magazine or 'Astronomical Formulae for"},
    {grey, "Calculators' by Jean Meeus."},
    {white, "Comet Shoemaker-Levy-9 (1993e)", 10, 25},
    {grey, ""},
    {grey, "     On July 16-21, 1994 the pieces of the shattered comet Shoemaker-Levy 9 "},
    {grey, "will impact on Jupiter.  Use the 'comet impact' option to display the locations"},
    {grey, "of the Galilean moons during impacts and the location of the impacts.  The "},
    {grey, "impact times and locations are contained in the file called MOONSCOP.SL9.  See"},
    {grey, "this file for more information."},
    {grey, ""},
    {grey, ""},
    {grey, ""},
};

// The colour of the last line stays set on return; both tables end in grey, so the caller sets
// white again before its prompt.
void printPage(Screen& screen, std::span<const HelpLine> lines) {
    for (const HelpLine& line : lines) {
        screen.setTextColor(line.colour, 0);
        if (line.row > 0) screen.moveTextCursor(line.row, line.column);
        screen.printText(line.text, true);
    }
}

}  // namespace

void showHelpPages(ProgramState& s, Screen& screen) {
    screen.setGraphicsMode();
    screen.setTextColor(white, 0);
    // Offered once, ahead of both prompts.
    screen.offerKeys(enterKey);
    printPage(screen, firstPage);
    screen.setTextColor(white, 0);
    s.pressEnterReply = screen.inputLine("                                Press enter.");
    screen.clearScreen();

    printPage(screen, secondPage);
    screen.setTextColor(white, 0);
    // The table ends with the cursor on row 20; the prompt goes to the lower right, its 12
    // characters filling columns 65 to 76.
    screen.moveTextCursor(23, 65);
    s.pressEnterReply = screen.inputLine("Press Enter.");
    screen.setGraphicsMode();
    screen.clearScreen();
}
