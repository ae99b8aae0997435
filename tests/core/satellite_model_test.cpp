/*
 * Follows the satellite model stage by stage against worked examples. stateAt prepares constants,
 * scale, moment and day counts in that order; computeSunEarthGeometry and computeMoonAngles then
 * fill in angles, placeOnOrbit turns a moon's angle into kilometres, and placeMoon turns those
 * into screen fields. All stages share one ProgramState, so a stage run too early would work from
 * stale fields. The closing test sets the moon angles by hand to reach special points of the
 * orbit.
 */
#include "core/satellite_model.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "core/calendar.h"
#include "core/initialise_state.h"
#include "core/moon_placement.h"

namespace {

// The state as the start-up leaves it, at a moment of Universal Time.
ProgramState stateAt(float month, float day, float year, float hour) {
    ProgramState s;
    initialiseState(s);
    deriveScale(s);
    s.utMonth = month;
    s.utDay = day;
    s.utYear = year;
    s.utHour = hour;
    // The three counts are taken from the UT fields, so they come after all of those are set.
    computeDaysInMonth(s);
    computeDayNumber(s);
    computeDayCount(s);
    return s;
}

struct Named {
    const char* name;
    float got;
    float want;
};

void expectExactly(const Named& value) {
    SCOPED_TRACE(value.name);
    // EXPECT_EQ demands the very same float, where EXPECT_FLOAT_EQ would let a difference of four
    // steps pass.
    EXPECT_EQ(value.got, value.want);
}

}  // namespace

TEST(ComputeSunEarthGeometry, WorkedExampleOf1994July16) {
    ProgramState s = stateAt(7, 16, 1994, 20);
    // A wrong day number would upset all the values below, so the test stops here instead of
    // reporting each of them.
    ASSERT_EQ(s.dayNumber, 5311);
    computeSunEarthGeometry(s);
    // The longitudes are in degrees but their difference is in radians: 225.13751 - 293.03809 =
    // -67.90058 degrees, or -1.18509.
    for (const Named& value : {
             Named{"earthLongitude", s.earthLongitude, 293.03809f},
             Named{"jupiterLongitude", s.jupiterLongitude, 225.13751f},
             Named{"earthSunDistance", s.earthSunDistance, 1.0164318f},
             Named{"jupiterSunDistance", s.jupiterSunDistance, 5.4148808f},
             Named{"longitudeDifference", s.longitudeDifference, -1.1850886f},
         })
        expectExactly(value);
    // The listed -0.18499590 is one single-precision step from what the rules give; no pixel
    // depends on that last step.
    EXPECT_LE(std::abs(s.sunEarthAngle - -0.18499590f),
              std::nextafter(0.18499590f, 1.0f) - 0.18499590f);
}

TEST(ComputeMoonAngles, WorkedExampleOf1994July16At20hUt) {
    ProgramState s = stateAt(7, 16, 1994, 20);
    ASSERT_EQ(s.dayCount, 34530.332f);
    computeMoonAngles(s);
    // Units are mixed here too. The mean anomalies and trueLongitudeDifference are in radians, the
    // latter being (31385.891 - 0.378 + 2.969) x 0.017453292 = 547.832. The phase correction is
    // 10.888756 + 2.9685881 degrees. Moon angles are not reduced to one turn: Io's 7023765 is
    // 19510 turns and 165 degrees.
    for (const Named& value : {
             Named{"earthMeanAnomaly", s.earthMeanAnomaly, 600.24634f},
             Named{"jupiterMeanAnomaly", s.jupiterMeanAnomaly, 54.005566f},
             Named{"meanLongitudeDifference", s.meanLongitudeDifference, 31385.891f},
             Named{"earthCentreEquation", s.earthCentreEquation, -0.37760594f},
             Named{"jupiterCentreEquation", s.jupiterCentreEquation, -2.9685881f},
             Named{"trueLongitudeDifference", s.trueLongitudeDifference, 547.83234f},
             Named{"earthJupiterDistance", s.earthJupiterDistance, 4.9247270f},
             Named{"phaseAngle", s.phaseAngle, 10.888756f},
             Named{"lightTimeDayCount", s.lightTimeDayCount, 34530.305f},
             Named{"phaseCorrection", s.phaseCorrection, 13.857344f},
             Named{"moonAngle Io", s.moonAngle[1], 7023765},
             Named{"moonAngle Europa", s.moonAngle[2], 3497686.25f},
             Named{"moonAngle Ganymede", s.moonAngle[3], 1734737},
             Named{"moonAngle Callisto", s.moonAngle[4], 742176.75f},
         })
        expectExactly(value);
}

TEST(PlaceMoon, PlacesTheFourMoonsOf1994July16At20hUt) {
    struct Case {
        int moon;
        float x, depth, aboveY, earthY;
    };
    // Io at 165 degrees, 31.4 pixels out, gives x = 200 - 1.4 x 31.4 x sin 165 = 188.6, kept as
    // 189, and depth 30. From that depth, aboveY is 194.44444 - 30 and earthY is 20.444445 - 30 x
    // sin 2 degrees = 19.39746.
    const Case cases[] = {
        {1, 189, 30, 164.44444f, 19.397459f},
        {2, 267, -14, 208.44444f, 20.810923f},
        {3, 309, 18, 176.44444f, 19.879051f},
        {4, 316, 111, 83.444443f, 16.957851f},
    };
    ProgramState s = stateAt(7, 16, 1994, 20);
    computeMoonAngles(s);
    for (const Case& c : cases) {
        SCOPED_TRACE(s.moonName[c.moon]);
        // placeMoon writes the same few fields for whichever moon it is given, so each moon is
        // checked before the next is placed.
        placeMoon(s, c.moon, placeOnOrbit(s, c.moon));
        EXPECT_EQ(s.moonX, c.x);
        EXPECT_EQ(s.moonDepth, c.depth);
        EXPECT_EQ(s.moonAboveY, c.aboveY);
        EXPECT_EQ(s.moonEarthY, c.earthY);
    }
}

TEST(PlaceMoon, PlacesTheFourMoonsOf2000January1At12hUt) {
    struct Case {
        int moon;
        float x, depth;
    };
    // A negative depth is on the Earth side of Jupiter, as for Europa and Ganymede here.
    const Case cases[] = {{1, 190, 31}, {2, 195, -50}, {3, 175, -78}, {4, 355, 84}};
    ProgramState s = stateAt(1, 1, 2000, 12);
    ASSERT_EQ(s.dayCount, 36525);
    computeMoonAngles(s);
    for (const Case& c : cases) {
        SCOPED_TRACE(s.moonName[c.moon]);
        placeMoon(s, c.moon, placeOnOrbit(s, c.moon));
        EXPECT_EQ(s.moonX, c.x);
        EXPECT_EQ(s.moonDepth, c.depth);
    }
}

TEST(PlaceMoon, ConjunctionsAndCircularOrbits) {
    ProgramState s = stateAt(1, 1, 2000, 12);
    for (int moon = 1; moon <= 4; ++moon) {
        SCOPED_TRACE(s.moonName[moon]);
        const float radiusPx = float(s.orbitRadiusKm[moon] / double(s.kmPerPixel));

        // Inferior conjunction: in front of Jupiter, on the Earth side.
        s.moonAngle[moon] = 0;
        placeMoon(s, moon, placeOnOrbit(s, moon));
        EXPECT_EQ(s.moonX, s.jupiterX);
        // The bound leaves room for rounding to whole pixels: Io's 31.4 gives -30, so a depth of
        // -31 passes.
        EXPECT_LT(s.moonDepth, -std::floor(radiusPx) + 1);

        // A quarter turn on: the westernmost point, left of Jupiter and level with it.
        s.moonAngle[moon] = 90;
        placeMoon(s, moon, placeOnOrbit(s, moon));
        EXPECT_LT(s.moonX, s.jupiterX - radiusPx);
        EXPECT_EQ(s.moonDepth, 0);
    }
    // Only Io and Europa have eccentricity 0, so their distance must equal the orbit radius
    // exactly at whatever angle, even one of thousands of turns.
    for (int moon = 1; moon <= 2; ++moon) {
        for (const float angle : {0.0f, 37.0f, 180.0f, 7023765.0f}) {
            SCOPED_TRACE(std::string(s.moonName[moon]) + " at " + std::to_string(angle));
            s.moonAngle[moon] = angle;
            placeOnOrbit(s, moon);
            EXPECT_EQ(s.moonDistanceKm, s.orbitRadiusKm[moon]);
        }
    }
}
