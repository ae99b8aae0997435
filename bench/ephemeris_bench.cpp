#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "bench/l12_75_terms.h"
#include "ephemeris/galilean_moons.h"
#include "ephemeris/jupiter_sky.h"
#include "ephemeris/planets.h"
#include "ephemeris/sky_place.h"
#include "ephemeris/time_scales.h"

namespace {

using namespace ephemeris;

// The moons as the program summed them before the whole theory: each of the 75 terms with
// a sine and a cosine of its own, no polynomials. Kept as the baseline of the cost.
Vector moonBy75Terms(int moon, double t) {
    const figures::MoonSeries& series = bench::l12Moons75Terms[moon];
    auto complexSum = [t](std::span<const figures::Term> terms, double& re, double& im) {
        re = im = 0;
        for (const figures::Term& term : terms) {
            re += term.amplitude * std::cos(term.phase + term.frequency * t);
            im += term.amplitude * std::sin(term.phase + term.frequency * t);
        }
    };
    double a = 0;
    for (const figures::Term& term : series.a)
        a += term.amplitude * std::cos(term.phase + term.frequency * t);
    double lambda = series.lambda0 + series.lambdaRate * t;
    for (const figures::Term& term : series.l)
        lambda += term.amplitude * std::sin(term.phase + term.frequency * t);
    lambda = std::remainder(lambda, 2 * std::numbers::pi);
    double k, h, q, p;
    complexSum(series.z, k, h);
    complexSum(series.zeta, q, p);
    double f = lambda, c, s;
    for (int round = 0; round < 10; ++round) {
        c = std::cos(f);
        s = std::sin(f);
        const double step = (lambda + k * s - h * c - f) / (1 - k * c - h * s);
        f += step;
        if (std::abs(step) < 1e-6) break;
    }
    c = std::cos(f);
    s = std::sin(f);
    const double phi = std::sqrt(1 - k * k - h * h), psi = 1 / (1 + phi), e = h * c - k * s;
    const double x1 = a * (c - k - psi * h * e), y1 = a * (s - h + psi * k * e);
    const Vector v = {x1 * (1 - 2 * p * p) + 2 * p * q * y1, 2 * p * q * x1 + y1 * (1 - 2 * q * q),
                      2 * std::sqrt(1 - p * p - q * q) * (q * y1 - p * x1)};
    const auto& m = figures::l12EquatorToJ2000;
    return kmPerAu * Vector{m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z,
                            m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
                            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

// jupiterSkyAt as it was with the 75 terms: the same steps, every series summed in full.
JupiterSky skyBy75Terms(double utJulianDay) {
    const double lightAuPerDay = lightKmPerDay / kmPerAu;
    const double tt = ttJulianDay(utJulianDay);
    const Vector earth = earthFromSun((tt - j2000JulianDay) / daysPerMillennium);
    const Motion now = jupiterMotionFromSun((tt - j2000JulianDay) / daysPerMillennium);
    JupiterSky sky;
    sky.lightTimeDays = 0;
    Vector jupiter = now.position;
    for (int round = 0; round < 3; ++round) {
        jupiter = now.position - sky.lightTimeDays * now.velocity;
        sky.lightTimeDays = length(jupiter - earth) / lightAuPerDay;
    }
    sky.earthToJupiterAu = jupiter - earth;
    sky.earthDistanceAu = length(sky.earthToJupiterAu);
    const SkyAxes fromEarth = skyAxesOf(sky.earthToJupiterAu, jupiterPole()),
                  fromSun = skyAxesOf(jupiter, jupiterPole());
    sky.poleAngleDegrees = fromEarth.poleAngleDegrees;
    for (int m = 0; m < moonCount; ++m) {
        const Vector moon = moonBy75Terms(m, tt - sky.lightTimeDays - l12EpochJulianDay);
        sky.fromEarth[m] = offsetOn(fromEarth, moon);
        sky.fromSun[m] = offsetOn(fromSun, moon);
    }
    const double phase = std::acos(dot(unit(-1 * jupiter), unit(-1 * sky.earthToJupiterAu)));
    sky.phaseAngleDegrees =
        (dot(cross(jupiter, earth), eclipticPole()) < 0 ? -phase : phase) * 180 / std::numbers::pi;
    sky.place = placeOfDate(sky.earthToJupiterAu, tt);
    return sky;
}

}  // namespace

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

// The same by the 75 terms, summed as before: BM_JupiterSkyAt is to be no slower.
static void BM_JupiterSkyAtBy75Terms(benchmark::State& state) {
    double utJulianDay = 2461000.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(skyBy75Terms(utJulianDay));
        utJulianDay += 1.0 / 48;
    }
}
BENCHMARK(BM_JupiterSkyAtBy75Terms)->Unit(benchmark::kMicrosecond);

// The libm calls that BM_JupiterSkyAt makes for a moment, counted over 4800 of its moments
// half an hour apart (a library that counts each call, put before libm): 33 sine and cosine
// pairs, 5 cosines, 4 remainders, 5 floors, 3 arctangents, an arc cosine and an arc sine,
// the sums at the nodes of the moons' and the planets' series shared out among the moments
// between. The goal of BM_JupiterSkyAt, 3 us, is some 4 times these on this kind of
// machine: the ratio of the two in one run is the goal on a loaded machine.
static void BM_LibmCallsOfJupiterSkyAt(benchmark::State& state) {
    double x = 1000.5;
    for (auto _ : state) {
        double sum = 0;
        for (int i = 0; i < 33; ++i) sum += std::sin(x + i) * std::cos(x + i);
        for (int i = 0; i < 5; ++i) sum += std::cos(x - i);
        for (int i = 0; i < 4; ++i) sum += std::remainder(x * (i + 1), 2 * std::numbers::pi);
        for (int i = 0; i < 5; ++i) sum += std::floor(x / (i + 1));
        for (int i = 0; i < 3; ++i) sum += std::atan2(x - i, 0.5 * x);
        sum += std::acos(1 / x) + std::asin(1 / x);
        benchmark::DoNotOptimize(sum);
        x += 1.0 / 48;
    }
}
BENCHMARK(BM_LibmCallsOfJupiterSkyAt)->Unit(benchmark::kMicrosecond);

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
