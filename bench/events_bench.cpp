#include <benchmark/benchmark.h>

#include "events/event_search.h"

// All four moons' events of a year, and of a century, as moonscope-events searches them.
// The goals: a year under 20 ms on one core, a century under 2 s.
static void BM_EventsOfAYear(benchmark::State& state) {
    const double from = 2461406.5;  // 2027-01-01
    for (auto _ : state) benchmark::DoNotOptimize(events::findEvents(from, from + 365));
}
BENCHMARK(BM_EventsOfAYear)->Unit(benchmark::kMillisecond);

static void BM_EventsOfACentury(benchmark::State& state) {
    const double from = 2451544.5;  // 2000-01-01
    for (auto _ : state) benchmark::DoNotOptimize(events::findEvents(from, from + 36525));
}
BENCHMARK(BM_EventsOfACentury)->Unit(benchmark::kMillisecond)->Iterations(1);
