#pragma once

#include "core/program_state.h"

// The date and impact modes show one fixed moment: every mark is redrawn at every pass, and
// neither the menu nor the forecast is shown.
inline bool inDateOrImpactMode(const ProgramState& s) {
    return s.modeLetter == "d" || s.modeLetter == "i";
}
