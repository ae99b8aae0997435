#pragma once

#include "core/program_state.h"

// Days of month m in year y: every year divisible by 4 is a leap year; any other m has 31.
float monthLength(float m, float y);

void computeDaysInMonth(ProgramState& s);
// Days counted so that 1980 January 1 is day 1.
void computeDayNumber(ProgramState& s);
// Days since 1899 December 31, 12h UT; sets forecastStartDay in the first pass.
void computeDayCount(ProgramState& s);
