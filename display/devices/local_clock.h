#pragma once

#include "display/local_time.h"

// The machine's local date and time, taken in one reading.
LocalTime readLocalClock();
