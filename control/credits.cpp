/*
 * Clears the picture, prints a fixed text from row 9 down, then waits in inputLine and returns
 * Stage::End whatever the reply, which goes into the program state without being tested here.
 */
#include "control/credits.h"

#include "core/key_table.h"

Stage showCreditsAndEnd(ProgramState& s, Screen& screen) {
    screen.clearScreen();
    screen.moveTextCursor(9, 1);
    screen.printTab(17);
    screen.printText("Send suggestions and comments to the project's issue tracker.", true);
    screen.printTab(17);
    screen.printText("           The project's home is its source repository.", true);
    screen.printTab(17);
    screen.printText("  Moonscope Plotter, December 2026", true);
    screen.printText("", true);
    screen.printTab(17);
    screen.printText("           ", true);
    screen.printText("", true);
    screen.offerKeys(enterKey);
    s.pressEnterReply = screen.inputLine("                                Press Enter. ");
    return Stage::End;
}
