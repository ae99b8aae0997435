#include "ephemeris/time_scales.h"

#include <algorithm>
#include <iterator>

#include "ephemeris/figures/delta_t.h"

namespace ephemeris {
namespace {

using figures::deltaTRecord;

// The decimal year as the polynomials' authors count it.
double yearOf(double utJulianDay) {
    return 2000 + (utJulianDay - j2000JulianDay - 14) / 365.24217;
}

struct Seconds {
    double value, perYear;
};

Seconds polynomialAt(double year) {
    const figures::DeltaTSpan* span = std::begin(figures::deltaTSpans);
    while (span + 1 != std::end(figures::deltaTSpans) && year >= span->toYear) ++span;
    const double u = (year - span->origin) / span->scale;
    double sum = 0, derivative = 0;
    for (int i = 7; i >= 0; --i) {
        derivative = derivative * u + sum;
        sum = sum * u + span->c[i];
    }
    return {sum - span->minusPerYearBefore2150 * (2150 - year),
            derivative / span->scale + span->minusPerYearBefore2150};
}

// Past the record the Earth's rotation is not known: ΔT goes on from where the record leaves
// it, at its pace of the last two years, and bends to the long-term trend by 2050.
constexpr double trendYear = 2050;

double beyondTheRecord(double year) {
    const figures::DeltaTMonth &last = std::end(deltaTRecord)[-1],
                               &before = std::end(deltaTRecord)[-25];
    const double fromYear = yearOf(last.utJulianDay), span = trendYear - fromYear;
    const double slope = (last.seconds - before.seconds) / (fromYear - yearOf(before.utJulianDay));
    const Seconds trend = polynomialAt(trendYear);
    // The cubic of Hermite on [0, 1] with those values and slopes at its ends.
    const double s = (year - fromYear) / span, s2 = s * s, s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * last.seconds + (s3 - 2 * s2 + s) * span * slope +
           (3 * s2 - 2 * s3) * trend.value + (s3 - s2) * span * trend.perYear;
}

}  // namespace

double deltaTSeconds(double utJulianDay) {
    const double year = yearOf(utJulianDay);
    if (utJulianDay < deltaTRecord[0].utJulianDay || year >= trendYear)
        return polynomialAt(year).value;
    const auto after = std::upper_bound(
        std::begin(deltaTRecord), std::end(deltaTRecord), utJulianDay,
        [](double day, const figures::DeltaTMonth& month) { return day < month.utJulianDay; });
    if (after == std::end(deltaTRecord)) return beyondTheRecord(year);
    const figures::DeltaTMonth& before = after[-1];
    const double f = (utJulianDay - before.utJulianDay) / (after->utJulianDay - before.utJulianDay);
    return before.seconds + f * (after->seconds - before.seconds);
}

}  // namespace ephemeris
