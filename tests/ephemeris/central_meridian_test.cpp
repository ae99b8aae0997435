#include "ephemeris/central_meridian.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ephemeris/time_scales.h"
#include "tests/ephemeris/reference/ephem_cml.h"

namespace {

using namespace ephemeris;

// a - b within -180..180 degrees.
double apart(double a, double b) {
    return std::remainder(a - b, 360.0);
}

// python3-ephem follows Meeus' lower-accuracy method: its days count from J2000 less the light
// time (distance / 173 AU a day), as ours do, but in UT taken for TT, so it stands behind ours
// by the rotation over TT - UT (0.6-0.8 degrees over 2001-2039, up to 0.99 in all). With that
// taken off the rest, its shorter theory of the Earth and Jupiter, is at most 0.23 degrees
// (a mean of 0.14 in System I, 0.09 in II): half a minute of the disc's turning.
TEST(CentralMeridianAt, AgreesWithPython3EphemOnceItsDaysAreTakenForTt) {
    double worst = 0;
    for (const ephem::CentralMeridian& want : ephem::centralMeridians) {
        SCOPED_TRACE(testing::Message() << "UT JD " << want.utJulianDay);
        const CentralMeridian got = centralMeridianAt(want.utJulianDay);
        const double lag = deltaTSeconds(want.utJulianDay) / 86400;
        const double systemI = apart(got.systemI - systemIDegreesPerDay * lag, want.systemI),
                     systemII = apart(got.systemII - systemIIDegreesPerDay * lag, want.systemII);
        EXPECT_NEAR(systemI, 0, 0.3);
        EXPECT_NEAR(systemII, 0, 0.3);
        worst = std::max({worst, std::abs(systemI), std::abs(systemII)});
    }
    std::printf("largest difference, TT - UT taken off: %.3f degrees\n", worst);
}

// Over a day the central meridian turns by the system's rate less the sub-Earth point's slow
// drift along Jupiter's equator, which the Earth's and Jupiter's motions keep under 0.5 degrees
// a day; over a Jovian year that drift comes round to a whole turn less, so the mean over
// twelve years is the rate to a thousandth of a degree a day.
TEST(CentralMeridianAt, TurnsAtThePublishedRatesOfTheSystems) {
    struct Case {
        double utJulianDay;
        double days;
        double tolerance;  // degrees a day
    };
    const Case cases[] = {{2461410.5, 1, 0.5}, {2455349.0, 1, 0.5}, {2451545.0, 1, 0.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "UT JD " << c.utJulianDay);
        const CentralMeridian a = centralMeridianAt(c.utJulianDay),
                              b = centralMeridianAt(c.utJulianDay + c.days);
        // Whole turns apart: 877.90 a day is two turns and 157.90 degrees.
        EXPECT_NEAR(apart(b.systemI - a.systemI, systemIDegreesPerDay * c.days), 0, c.tolerance);
        EXPECT_NEAR(apart(b.systemII - a.systemII, systemIIDegreesPerDay * c.days), 0, c.tolerance);
    }
    EXPECT_EQ(systemIDegreesPerDay, 877.90);
    EXPECT_EQ(systemIIDegreesPerDay, 870.27);
}

}  // namespace
