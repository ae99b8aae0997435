/*
 * Picks the polynomial span for a moment's decimal year and evaluates it by Horner's rule.
 */
#include "ephemeris/time_scales.h"

#include <iterator>

#include "ephemeris/figures/delta_t.h"

namespace ephemeris {

double deltaTSeconds(double utJulianDay) {
    // The decimal year as the polynomials' authors count it.
    const double year = 2000 + (utJulianDay - j2000JulianDay - 14) / 365.24217;
    // A year equal to toYear moves on to the next span; years past the last toYear stay on the
    // last.
    const figures::DeltaTSpan* span = std::begin(figures::deltaTSpans);
    while (span + 1 != std::end(figures::deltaTSpans) && year >= span->toYear) ++span;
    const double u = (year - span->origin) / span->scale;
    double sum = 0;
    for (int i = 7; i >= 0; --i) sum = sum * u + span->c[i];
    return sum - span->minusPerYearBefore2150 * (2150 - year);
}

}  // namespace ephemeris
