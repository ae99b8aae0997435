#pragma once

#include <string>

#include "display/local_time.h"

// The local date "mm-dd-yyyy" and time "hh:mm:ss" of one clock reading.
struct ClockTexts {
    std::string date;
    std::string time;
};

// The time is rounded to the nearest second; in the last half second of a day it reads
// "24:00:00" while the date stays on that day. A reading after the year 9999 reads as
// "12-31-9999" "23:59:59", one before the year 0 as "01-01-0000" "00:00:00".
ClockTexts clockTextsOf(const LocalTime& reading);
