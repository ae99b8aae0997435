/*
 * Runs the day counts and angle formulas for a trial moment and checks their results for infinity
 * and NaN.
 */
#include "core/computable_moment.h"

#include <cmath>

#include "core/calendar.h"
#include "core/satellite_model.h"

bool isComputableMoment(ProgramState s) {
    computeDayNumber(s);
    computeSunEarthGeometry(s);
    // Must precede computeMoonAngles, which reads dayCount.
    computeDayCount(s);
    computeMoonAngles(s);
    bool finite =
        std::isfinite(s.dayNumber) && std::isfinite(s.dayCount) && std::isfinite(s.sunEarthAngle);
    for (int i = 1; i <= s.moonCount; ++i) finite = finite && std::isfinite(s.moonAngle[i]);
    return finite;
}
