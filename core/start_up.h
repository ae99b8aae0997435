#pragma once

#include <optional>
#include <string_view>

#include "core/program_state.h"
#include "display/screen.h"

// The title screen, the UT-offset prompt and the derived scale values; the main loop's
// first screen build follows.
void runStartUp(ProgramState& s, Screen& screen);

// The hours to add to local time for UT: empty gives 5; otherwise an optional sign and
// digits, blanks around them ignored, from -24 to 24. Anything else is refused (nullopt).
std::optional<float> parseUtOffset(std::string_view answer);
