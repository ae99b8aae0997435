// Writes the ephemeris' own positions on a grid of TT, for the reference search of the
// mutual events to work from: each line the TT Julian day, TT - UT in seconds, the Earth's
// and Jupiter's centres from the Sun's and the four moons from Jupiter's (km, J2000
// equatorial), all geometric. The first line gives Jupiter's pole.
// Usage: mutual_positions FROM_TT_JD TO_TT_JD STEP_DAYS > positions.csv
#include <cstdio>
#include <cstdlib>

#include "ephemeris/galilean_moons.h"
#include "ephemeris/planets.h"
#include "ephemeris/time_scales.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: mutual_positions FROM_TT_JD TO_TT_JD STEP_DAYS\n");
        return 2;
    }
    const double from = std::atof(argv[1]), to = std::atof(argv[2]), step = std::atof(argv[3]);
    if (!(step > 0) || !(to > from)) {
        std::fprintf(stderr, "mutual_positions: a span and a step above zero\n");
        return 2;
    }
    const ephemeris::Vector pole = ephemeris::jupiterPole();
    std::printf("pole,%.12f,%.12f,%.12f\n", pole.x, pole.y, pole.z);
    const auto print = [](ephemeris::Vector v, double scale) {
        std::printf(",%.4f,%.4f,%.4f", scale * v.x, scale * v.y, scale * v.z);
    };
    for (long i = 0; from + double(i) * step <= to; ++i) {
        const double tt = from + double(i) * step;
        // TT - UT at the UT moment, found from TT by two rounds.
        double ut = tt;
        for (int round = 0; round < 2; ++round) ut = tt - ephemeris::deltaTSeconds(ut) / 86400;
        const double millennia = (tt - ephemeris::j2000JulianDay) / ephemeris::daysPerMillennium;
        std::printf("%.10f,%.4f", tt, (tt - ut) * 86400);
        print(ephemeris::earthFromSun(millennia), ephemeris::kmPerAu);
        print(ephemeris::jupiterFromSun(millennia), ephemeris::kmPerAu);
        for (int m = 0; m < ephemeris::moonCount; ++m)
            print(ephemeris::moonAroundJupiter(m, tt - ephemeris::l12EpochJulianDay), 1);
        std::printf("\n");
    }
}
