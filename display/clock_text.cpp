/*
 * Gives the same fixed date and time whatever the reading.
 */
#include "display/clock_text.h"

ClockTexts clockTextsOf(const LocalTime&) { return {"01-01-2000", "00:00:00"}; }
