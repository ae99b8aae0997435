#pragma once

#include "display/device.h"

// The machine's local date and time, taken in one reading.
LocalTime readLocalClock();
