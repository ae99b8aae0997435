/*
 * Checks the altitude of Jupiter and of the Sun above the horizon for sites in both hemispheres
 * and dates from 1700 to 2390. Each case takes a body's place on the sky at a moment and turns it
 * into an altitude at the same moment and site.
 */
#include "events/site_altitude.h"

#include <gtest/gtest.h>

#include "ephemeris/jupiter_sky.h"
#include "ephemeris/sky_place.h"

namespace {

// Altitudes by astronomy-engine 2.1.19 (Equator of date with aberration, then Horizon
// without refraction), from tools/events_reference's node_modules.
TEST(AltitudeDegrees, AgreesWithAstronomyEngineForJupiterAndTheSun) {
    struct Case {
        double utJulianDay;
        events::Site site;
        double jupiter, sun;
    };
    // A site is latitude, then longitude, in degrees, with north and east positive: Sydney is
    // {-33.87, 151.21}. Negative altitudes are below the horizon.
    const Case cases[] = {
        {2457389.0922106, {48.85, 2.35}, -27.826, 11.741},    // 2016-01-01 14:12:47, Paris
        {2457389.7324421, {48.85, 2.35}, 43.631, -20.203},    // 2016-01-02 05:34:43
        {2457390.1831713, {48.85, 2.35}, -37.175, -3.419},    // 2016-01-02 16:23:46
        {2461411.3430903, {-33.87, 151.21}, 21.904, 14.999},  // 2027-01-05 20:14:03, Sydney
        {2342123.5, {0, -75}, -37.020, -14.547},              // 1700-06-01 00:00, Quito
        {2594347.0, {70, 25}, 8.967, -5.104},                 // 2390-12-24 12:00, Hammerfest
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "UT JD " << c.utJulianDay);
        const ephemeris::SkyPlace jupiter = ephemeris::jupiterSkyAt(c.utJulianDay).place;
        // The tolerance of 0.02 degrees is 72 arcseconds, wider than the 40 that nutation may take
        // up in the place.
        EXPECT_NEAR(events::altitudeDegrees(jupiter, c.utJulianDay, c.site), c.jupiter, 0.02);
        EXPECT_NEAR(
            events::altitudeDegrees(ephemeris::sunPlaceAt(c.utJulianDay), c.utJulianDay, c.site),
            c.sun, 0.02);
    }
}

}  // namespace
