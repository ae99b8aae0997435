#include "core/precise_model.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "core/calendar.h"
#include "core/initialise_state.h"
#include "core/moon_placement.h"
#include "core/satellite_model.h"
#include "tests/ephemeris/reference/astronomy_engine.h"

namespace {

constexpr double jupiterRadiusKm = 71492;  // the unit of the reference's offsets

// The state at a UT moment given as a Julian day, to the whole second, its days counted as
// in a pass. The calendar date by Meeus, Astronomical Algorithms, chapter 7.
ProgramState stateAt(double julianDay) {
    ProgramState s;
    initialiseState(s);
    deriveScale(s);
    const double z = std::floor(julianDay + 0.5), f = julianDay + 0.5 - z;
    const double alpha = std::floor((z - 1867216.25) / 36524.25);
    const double b = z + 1 + alpha - std::floor(alpha / 4) + 1524;
    const double c = std::floor((b - 122.1) / 365.25), d = std::floor(365.25 * c);
    const double e = std::floor((b - d) / 30.6001);
    s.utDay = float(b - d - std::floor(30.6001 * e));
    s.utMonth = float(e < 14 ? e - 1 : e - 13);
    s.utYear = float(s.utMonth > 2 ? c - 4716 : c - 4715);
    const double seconds = std::floor(f * 86400);
    s.utHour = float(std::floor(seconds / 3600));
    s.utMinute = float(std::floor(std::fmod(seconds, 3600) / 60));
    s.utSecond = float(std::fmod(seconds, 60));
    computeDaysInMonth(s);
    computeDayNumber(s);
    computeDayCount(s);
    return s;
}

}  // namespace

TEST(PreciseModel, CountsTheMomentsJulianDayToTheSecond) {
    struct Case {
        float month, day, year, hour, minute, second;
        double julianDay;
    };
    const Case cases[] = {
        {1, 1, 2000, 12, 0, 0, 2451545.0},
        {7, 16, 1994, 20, 13, 30, 2449550.5 - 4 / 24.0 + 13.5 / 1440},
        // 2000 January 1.0 is JD 2451544.5; 400 Gregorian years are 146097 days.
        {3, 1, 1600, 0, 0, 1, 2451544.5 - 146097 + 31 + 29 + 1 / 86400.0},
        {12, 31, 2399, 23, 59, 59, 2451544.5 + 146097 - 1 / 86400.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        ProgramState s;
        initialiseState(s);
        s.utMonth = c.month, s.utDay = c.day, s.utYear = c.year;
        s.utHour = c.hour, s.utMinute = c.minute, s.utSecond = c.second;
        computeDayCount(s);
        EXPECT_NEAR(utJulianDay(s), c.julianDay, 1e-6);
    }
}

// Every moon within a pixel of where astronomy-engine's apparent offsets put it, projected
// at the Earth view's scales: 1.4 times wider across the screen, south up.
TEST(PreciseModel, PlacesEveryMoonWithinAPixelOfAstronomyEngine) {
    for (const astronomy_engine::Apparent& want : astronomy_engine::apparent) {
        ProgramState s = stateAt(want.utJulianDay);
        SCOPED_TRACE(testing::Message() << "UT JD " << want.utJulianDay << ", " << s.utYear);
        preciseModel.computePass(s);
        for (int i = 1; i <= 4; ++i) {
            SCOPED_TRACE(s.moonName[i]);
            placeMoon(s, i, preciseModel.placeInKm(s, i));
            const double* offset = want.fromEarth[i - 1];
            const double kmPerPixel = s.kmPerPixel;
            EXPECT_NEAR(s.moonX, 200 + offset[0] * jupiterRadiusKm * 1.4 / kmPerPixel, 1);
            EXPECT_NEAR(s.moonEarthY, 20.444445 + offset[1] * jupiterRadiusKm / kmPerPixel, 0.1);
            EXPECT_NEAR(s.moonDepth, offset[4] * jupiterRadiusKm / kmPerPixel, 1);
            EXPECT_EQ(s.moonAboveY, s.aboveCenterY - s.moonDepth);
        }
    }
}

TEST(PreciseModel, TakesTheSunAngleFromJupitersPhaseAngle) {
    for (const astronomy_engine::Apparent& want : astronomy_engine::apparent) {
        ProgramState s = stateAt(want.utJulianDay);
        SCOPED_TRACE(testing::Message() << "UT JD " << want.utJulianDay << ", " << s.utYear);
        preciseModel.computeSunAngle(s);
        // Counted for the moment's date, as the screen build counts it; Jupiter's phase
        // angle moves less than a fifth of a degree a day.
        EXPECT_NEAR(s.sunEarthAngle, -want.phaseAngleDegrees * std::numbers::pi / 180, 0.004);
    }
}

// The program's own Keplerian orbits give the angle to about a degree, with the same sign.
TEST(PreciseModel, AgreesWithTheProgramsOwnSunAngleAtTheWorkedExample) {
    ProgramState s = stateAt(2449550.5 - 4 / 24.0);
    preciseModel.computeSunAngle(s);
    EXPECT_NEAR(s.sunEarthAngle, -0.18499590, 0.02);
}
