#include <benchmark/benchmark.h>

#include "events/event_listing.h"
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

// The same century handed over as moonscope-events lists it, a stretch of days at a time,
// each stretch searched a day beyond its ends: what holding no more than a stretch costs.
static void BM_EventsOfACenturyInStretches(benchmark::State& state) {
    const double from = 2451544.5;  // 2000-01-01
    for (auto _ : state) {
        long count = 0;
        events::searchedEvents(from, from + 36525)([&](const events::Event&) { ++count; });
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_EventsOfACenturyInStretches)->Unit(benchmark::kMillisecond)->Iterations(1);
