#include "core/calendar.h"

float monthLength(float, float) {
    return 0;
}

void computeDaysInMonth(ProgramState&) {}

void computeDayNumber(ProgramState&) {}

void computeDayCount(ProgramState&) {}
