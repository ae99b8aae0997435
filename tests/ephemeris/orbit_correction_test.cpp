#include "ephemeris/orbit_correction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "ephemeris/galilean_moons.h"
#include "ephemeris/time_scales.h"
#include "tests/ephemeris/reference/horizons.h"

namespace {

using namespace ephemeris;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return (v[(v.size() - 1) / 2] + v[v.size() / 2]) / 2;
}

// At 60 of JPL's epochs of 1931-2068 (TDB, within 2 ms of TT) each moon stays as close to JPL
// as the fit measured over all 5001 (medians of 16, 44, 16 and 28 km on the years it did not
// see, at worst 38, 120, 69 and 122 km), where the theory alone is 95 to 150 km off at the
// median.
TEST(OrbitCorrection, BringsEachMoonWithinItsFittedDistanceOfJpl) {
    const char* names[moonCount] = {"Io", "Europa", "Ganymede", "Callisto"};
    const double medianBound[moonCount] = {30, 60, 30, 45},
                 worstBound[moonCount] = {50, 150, 90, 150};
    for (int m = 0; m < moonCount; ++m) {
        SCOPED_TRACE(names[m]);
        std::vector<double> corrected, theory;
        for (const horizons::Positions& jpl : horizons::positions) {
            const double t = jpl.tdbJulianDay - l12EpochJulianDay;
            const Vector want =
                kmPerAu * Vector{jpl.moonsAu[m][0], jpl.moonsAu[m][1], jpl.moonsAu[m][2]};
            corrected.push_back(length(moonAroundJupiter(m, t) - want));
            theory.push_back(length(moonMotionByTheory(m, t).position - want));
        }
        const double worst = *std::max_element(corrected.begin(), corrected.end());
        EXPECT_LT(median(corrected), medianBound[m]);
        EXPECT_LT(worst, worstBound[m]);
        EXPECT_GT(median(theory), 2 * median(corrected));
        std::printf("%s: %.0f km at the median, %.0f at worst (the theory alone %.0f)\n", names[m],
                    median(corrected), worst, median(theory));
    }
}

// Beyond JPL's years (1931-2068) no term of the correction grows further: over the whole span
// of the theory (1140-2760) it moves a moon by no more than it does within them, some 300 km.
TEST(OrbitCorrection, StopsGrowingBeyondJplsYears) {
    for (int m = 0; m < moonCount; ++m) {
        for (double t = -299000; t <= 296000; t += 369) {
            SCOPED_TRACE(testing::Message() << "moon " << m << ", t " << t);
            EXPECT_LT(length(moonAroundJupiter(m, t) - moonMotionByTheory(m, t).position), 350);
        }
    }
}

}  // namespace
