#include "core/initialise_state.h"

void initialiseState(ProgramState&) {}
