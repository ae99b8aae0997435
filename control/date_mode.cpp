#include "control/date_mode.h"

#include "core/computable_moment.h"
#include "core/mode.h"
#include "core/stepped_time.h"
#include "display/draw_line.h"

namespace {

// The box (415, 50) to (639, bottom), emptied and framed in white.
void clearFramedBox(Screen& screen, double bottom) {
    screen.drawLine(415, 50, 639, bottom, 8, solidLine, LineForm::BoxOutline);
    screen.floodFill(420, 55, 1, 8);
    screen.floodFill(420, 55, 0, 8);
    screen.drawLine(415, 50, 639, bottom, 15, solidLine, LineForm::BoxOutline);
}

bool isStepKey(const std::string& key) {
    return key == "f" || key == "b" || key == "F" || key == "B" || key == "a" || key == "w" ||
           key == "A" || key == "W";
}

// The date mode's keys, in the box over the main menu.
void drawDateMenu(Screen& screen) {
    clearFramedBox(screen, 330);
    struct MenuLine {
        int row;
        const char* text;
    };
    const MenuLine lines[] = {
        {6, "  f - forward 30 minutes"},   {8, "  b - back 30 minutes"},
        {11, "  a - advance by 1 day"},    {13, "  w - backwards by 1 day"},
        {16, "  d - new date and time"},   {18, "  m - main menu "},
        {20, "  x - exit the program   "},
    };
    for (const MenuLine& line : lines) {
        screen.moveTextCursor(line.row, 53);
        screen.printText(line.text, true);
    }
}

// Carries a moment moved by 30 minutes or a day; the pass that follows draws it over the
// old picture.
Stage stepMoment(ProgramState& s) {
    s.liveCount = 0;
    normaliseSteppedTime(s);
    s.modeLetter = dateMode;
    return Stage::PrepareMoment;
}

}  // namespace

Stage beginDateEntry(ProgramState& s, Screen& screen) {
    for (const int row : {22, 23, 24}) {
        screen.moveTextCursor(row, 46);
        screen.printText(std::string(35, ' '), false);
    }
    screen.drawLine(360, 290, 639, 340, 0, solidLine, LineForm::BoxOutline);
    clearFramedBox(screen, 340);
    if (s.modeLetter == "i" || s.modeLetter == "I") return Stage::ImpactSelection;

    screen.moveTextCursor(8, 55);
    screen.printText("Enter a new date.", true);
    screen.moveTextCursor(10, 55);
    screen.printText(" Universal Date...", true);
    screen.moveTextCursor(11, 55);
    s.utMonth = screen.inputNumber("  Month  (MM) : ");
    screen.moveTextCursor(12, 55);
    s.utDay = screen.inputNumber("  Day    (DD) : ");
    screen.moveTextCursor(13, 55);
    s.utYear = screen.inputNumber("  Year  (YYYY): ");
    // The calendar arithmetic switches to the Gregorian calendar only after 1585.
    if (s.utYear < 1585) s.utYear = 1585;
    screen.moveTextCursor(15, 55);
    screen.printText(" Universal Time...", true);
    screen.moveTextCursor(16, 55);
    s.utHour = screen.inputNumber("  Hour   (HH) : ");
    screen.moveTextCursor(17, 55);
    s.utMinute = screen.inputNumber("  Minute (MM) : ");
    s.utSecond = 0;
    // A moment beyond single precision is refused as an overflow, and asked for again.
    if (!isComputableMoment(s)) {
        screen.refuseReply(true);
        return Stage::DateEntry;
    }

    screen.clearScreen();
    s.liveCount = 0;
    s.modeLetter = dateMode;
    return Stage::PrepareMoment;
}

Stage runDateMode(ProgramState& s, Screen& screen) {
    s.modeLetter.clear();
    s.liveCount = 0;
    // A step draws over the picture without clearing it, so the menu is still there.
    if (!isStepKey(s.dateModeKey)) drawDateMenu(screen);

    for (;;) {
        s.dateModeKey = screen.readKey();
        const std::string& key = s.dateModeKey;
        if (key == "D" || key == "d") return Stage::DateEntry;
        if (key == "H" || key == "h") {
            s.liveCount = 0;
            s.modeLetter = helpMode;
            return Stage::RebuildScreen;
        }
        if (key == "M" || key == "m") return Stage::RebuildScreen;
        if (key == "X" || key == "x") return Stage::CreditsAndEnd;
        if (key == "F" || key == "f") {
            s.utMinute = float(s.utMinute + 30.0);
            return stepMoment(s);
        }
        if (key == "B" || key == "b") {
            s.utMinute = float(s.utMinute - 30.0);
            return stepMoment(s);
        }
        if (key == "A" || key == "a") {
            s.utDay = float(s.utDay + 1.0);
            return stepMoment(s);
        }
        if (key == "W" || key == "w") {
            s.utDay = float(s.utDay - 1.0);
            return stepMoment(s);
        }
    }
}
