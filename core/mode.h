#pragma once

#include <string>

#include "core/program_state.h"

// The modes that modeLetter holds. Only these exact texts are modes, and they are set in
// lower case only; any other text, the empty one included, is the normal mode.
inline const std::string dateMode = "d";
inline const std::string impactMode = "i";
// The help pages at the next screen build; then the normal mode.
inline const std::string helpMode = "h";

// The date and impact modes show one fixed moment: every mark is redrawn at every pass, and
// neither the menu nor the forecast is shown.
inline bool inDateOrImpactMode(const ProgramState& s) {
    return s.modeLetter == dateMode || s.modeLetter == impactMode;
}
