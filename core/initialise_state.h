#pragma once

#include "core/program_state.h"

// Sets the constants and the per-moon tables, once, before anything is drawn.
void initialiseState(ProgramState& s);
