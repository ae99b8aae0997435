// Prints each moon's place by our ephemeris at the TT (or TDB) Julian days read from standard
// input, one a line, for tools/fit_orbit_correction.py to set beside JPL's: a line a day with
// the day and, for Io .. Callisto, x y z in km (J2000 equatorial, from Jupiter's centre, no
// light time). The first line gives the theory's frame: its x, y and z axes (Jupiter's pole)
// in the same frame. With --theory, the theory alone, without the orbit correction.
#include <cstdio>
#include <cstring>

#include "ephemeris/figures/l12.h"
#include "ephemeris/galilean_moons.h"
#include "ephemeris/time_scales.h"

int main(int argc, char** argv) {
    const bool theoryAlone = argc == 2 && std::strcmp(argv[1], "--theory") == 0;
    if (argc > 2 || (argc == 2 && !theoryAlone)) {
        std::fprintf(stderr, "usage: jpl_residuals [--theory] < julian-days\n");
        return 2;
    }
    const auto& axes = ephemeris::figures::l12EquatorToJ2000;
    std::printf("axes");
    for (const auto& axis : axes) std::printf(" %.17g %.17g %.17g", axis[0], axis[1], axis[2]);
    std::printf("\n");
    double julianDay;
    while (std::scanf("%lf", &julianDay) == 1) {
        std::printf("%.9f", julianDay);
        for (int m = 0; m < ephemeris::moonCount; ++m) {
            const double t = julianDay - ephemeris::l12EpochJulianDay;
            const ephemeris::Vector v = theoryAlone ? ephemeris::moonMotionByTheory(m, t).position
                                                    : ephemeris::moonAroundJupiter(m, t);
            std::printf(" %.6f %.6f %.6f", v.x, v.y, v.z);
        }
        std::printf("\n");
    }
}
