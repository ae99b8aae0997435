#include "impact/impact_selection.h"

#include "common/fatal_error.h"
#include "core/key_table.h"
#include "core/mode.h"
#include "impact/impact_file.h"

namespace {

void showFragmentScreen(Screen& screen) {
    struct Heading {
        int row, column;
        const char* text;
    };
    const Heading headings[] = {
        {5, 57, "Fragment Impact Times"},    {6, 57, "     July 1994"},
        {8, 55, "Select a Fragment Letter"}, {9, 56, " or type 'X' to Exit"},
        {11, 57, "dy hr mn      dy hr mn"},  {12, 54, "-----------    ----------"},
    };
    for (const Heading& heading : headings) {
        screen.moveTextCursor(heading.row, heading.column);
        screen.printText(heading.text, true);
    }
}

// Ten rows on the left whatever the count, the records from 11 on beside them.
void showFragmentTable(const ProgramState& s, Screen& screen) {
    const auto row = [&](int k) {
        return std::vector<PrintItem>{s.fragmentLetter[k], s.impactDay[k], s.impactHour[k],
                                      s.impactMinute[k]};
    };
    for (int k = 1; k <= 10; ++k) {
        screen.moveTextCursor(12 + k, 54);
        screen.printUsing("!  ## ## ## ", row(k), true);
    }
    for (int k = 11; k <= fragmentsInTable(s); ++k) {
        screen.moveTextCursor(k + 2, 69);
        screen.printUsing("! ## ## ## ", row(k), true);
    }
}

// A key selects a record by the first character of its designation, or by the character 32
// codes above it, so that an upper-case letter is also selected by its lower-case key.
bool selects(const std::string& key, const std::string& designation, int k) {
    // A record without a designation is a bad file, which the program does not recover from.
    if (designation.empty()) {
        throw FatalError(illegalFunctionCall, "selectFragment, record " + std::to_string(k),
                         "the record has no designation");
    }
    const auto first = static_cast<unsigned char>(designation[0]);
    if (key == std::string(1, char(first))) return true;
    // Latin-1 has no character 32 codes above 224 or more; such a letter has only its own key.
    return first + 32 < 256 && key == std::string(1, char(first + 32));
}

// The table's keys: each fragment's letter as its lower-case key selects it, then the table's own.
std::string fragmentKeys(const ProgramState& s) {
    std::string keys;
    for (int k = 1; k <= fragmentsInTable(s); ++k) {
        const std::string& designation = s.fragmentLetter[k];
        if (designation.empty()) continue;
        const char first = designation[0];
        const char key = first >= 'A' && first <= 'Z' ? char(first + 32) : first;
        if (keys.find(key) == std::string::npos) keys += key;
    }
    return keys + offeredKeys(fragmentTableKeys);
}

}  // namespace

void beginImpactSelection(ProgramState& s, Screen& screen) {
    screen.clearScreen();
    screen.drawLine(415, 50, 639, 340, 15, solidLine, LineForm::BoxOutline);
    loadImpactFile(s, screen);
    showFragmentScreen(screen);
}

FragmentChoice selectFragment(ProgramState& s, Screen& screen) {
    showFragmentTable(s, screen);
    screen.offerKeys(fragmentKeys(s));
    do {
        s.fragmentKey = screen.readKey();
    } while (s.fragmentKey.empty());
    if (commandOf(fragmentTableKeys, s.fragmentKey) == KeyCommand::MainDisplay) {
        s.modeLetter.clear();
        s.liveCount = 0;
        return FragmentChoice::Leave;
    }

    s.utYear = impactYear;
    s.utMonth = impactMonth;
    s.utSecond = 0;
    // Every record is examined: of two with the same letter the later one wins.
    for (int k = 1; k <= fragmentsInTable(s); ++k) {
        if (!selects(s.fragmentKey, s.fragmentLetter[k], k)) continue;
        s.utDay = s.impactDay[k];
        s.utHour = s.impactHour[k];
        s.utMinute = s.impactMinute[k];
        s.impactSiteAngle = float(-double(s.degToRad) * s.impactAngleDeg[k]);
        s.impactLetter = s.fragmentLetter[k];
    }
    s.liveCount = 0;
    s.modeLetter = impactMode;
    return FragmentChoice::Fragment;
}
