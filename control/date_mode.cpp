#include "control/date_mode.h"

#include "core/computable_moment.h"
#include "core/key_table.h"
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
    switch (commandOf(dateModeKeys, key)) {
        case KeyCommand::Forward30Minutes:
        case KeyCommand::Back30Minutes:
        case KeyCommand::DayOn:
        case KeyCommand::DayBack:
            return true;
        default:
            return false;
    }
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

// Moves the moment by 30 minutes or a day and carries it; the pass that follows draws it over
// the old picture.
Stage stepMoment(ProgramState& s, float& field, double by) {
    field = float(field + by);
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
    // The main display's comet key comes this way too, for the box to be cleared first.
    if (commandOf(mainDisplayKeys, s.modeLetter) == KeyCommand::CometImpact)
        return Stage::ImpactSelection;

    screen.offerKeys(entryKeys);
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
    static const std::string offered = offeredKeys(dateModeKeys);
    screen.offerKeys(offered);

    for (;;) {
        s.dateModeKey = screen.readKey();
        switch (commandOf(dateModeKeys, s.dateModeKey)) {
            case KeyCommand::NewDate:
                return Stage::DateEntry;
            case KeyCommand::Help:
                s.liveCount = 0;
                s.modeLetter = helpMode;
                return Stage::RebuildScreen;
            case KeyCommand::MainDisplay:
                return Stage::RebuildScreen;
            case KeyCommand::Exit:
                return Stage::CreditsAndEnd;
            case KeyCommand::Forward30Minutes:
                return stepMoment(s, s.utMinute, 30);
            case KeyCommand::Back30Minutes:
                return stepMoment(s, s.utMinute, -30);
            case KeyCommand::DayOn:
                return stepMoment(s, s.utDay, 1);
            case KeyCommand::DayBack:
                return stepMoment(s, s.utDay, -1);
            default:
                break;
        }
    }
}
