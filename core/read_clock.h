#pragma once

#include "core/program_state.h"
#include "display/clock_texts.h"
#include "display/screen.h"

// The clock's local date at 00:00:00, no offset.
void readClockDate(ProgramState& s, Screen& screen);
// The clock's local date and time plus utOffsetHours, its minutes carried into the hour and
// the hours into day, month and year.
void readClockUt(ProgramState& s, Screen& screen);

// The same from the texts of a reading already taken.
void readClockDate(ProgramState& s, const ClockTexts& clock);
void readClockUt(ProgramState& s, const ClockTexts& clock);
