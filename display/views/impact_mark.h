#pragma once

#include "core/program_state.h"
#include "display/screen.h"

// The impact site on Jupiter in the view from above, with its label: a leader line from the
// disc, the old one erased first.
void drawImpactMark(ProgramState& s, Screen& screen);
