#include "core/stepped_time.h"

void advanceForecastHour(ProgramState&) {}

void normaliseSteppedTime(ProgramState&) {}
