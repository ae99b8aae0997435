#pragma once

namespace ephemeris::figures {

// Delta T over the years [fromYear, toYear): with u = (year - origin) / scale, the polynomial
// c0 + c1 u + ... + c7 u^7 less minusPerYearBefore2150 * (2150 - year), in seconds.
struct DeltaTSpan {
    double fromYear, toYear, origin, scale;
    double c[8];
    double minusPerYearBefore2150;
};

extern const DeltaTSpan deltaTSpans[15];

// Delta T as observed on the first of a month, in seconds, at that day's UT Julian day.
struct DeltaTMonth {
    double utJulianDay, seconds;
};

extern const DeltaTMonth deltaTRecord[611];

}  // namespace ephemeris::figures
