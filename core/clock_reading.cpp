/*
 * Both readers have empty bodies: a call leaves state and screen unchanged.
 */
#include "core/clock_reading.h"

void readClockDate(ProgramState&, Screen&) {}

void readClockUt(ProgramState&, Screen&) {}
