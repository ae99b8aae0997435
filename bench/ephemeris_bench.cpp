#include <benchmark/benchmark.h>

#include "ephemeris/galilean_moons.h"
#include "ephemeris/jupiter_sky.h"

// One moment of all four moons with the light time, from the Earth and from the Sun: what
// a precise screen asks once a pass. Each round a new moment, half an hour on.
static void BM_JupiterSkyAt(benchmark::State& state) {
    double utJulianDay = 2461000.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ephemeris::jupiterSkyAt(utJulianDay));
        utJulianDay += 1.0 / 48;
    }
}
BENCHMARK(BM_JupiterSkyAt)->Unit(benchmark::kMicrosecond);

// One moon at one TT moment, no light time: the events search's inner step.
static void BM_MoonAroundJupiter(benchmark::State& state) {
    double t = 27000;
    for (auto _ : state) {
        for (int m = 0; m < ephemeris::moonCount; ++m)
            benchmark::DoNotOptimize(ephemeris::moonAroundJupiter(m, t));
        t += 1.0 / 48;
    }
}
BENCHMARK(BM_MoonAroundJupiter);
