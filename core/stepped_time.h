#pragma once

#include "core/program_state.h"

// One hour forward with carries, by the month length of the sweep's start.
void advanceForecastHour(ProgramState& s);
// Repairs the moment after a step of 30 minutes or one day, each carry made once.
void normaliseSteppedTime(ProgramState& s);
