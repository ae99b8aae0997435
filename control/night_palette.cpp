#include "control/night_palette.h"

#include <utility>

void toggleNightPalette(ProgramState& s, Screen& screen) {
    // Switching off sets each attribute to its own number, not to what it had at start-up.
    if (s.nightPalette == 1) {
        screen.setPalette(15, 15);
        screen.setPalette(9, 9);
        screen.setPalette(1, 1);
    }
    if (s.nightPalette == 0) {
        screen.setPalette(15, 4);
        screen.setPalette(9, 4);
        screen.setPalette(1, 4);
    }
    std::swap(s.nightPalette, s.nightPaletteNext);
}
