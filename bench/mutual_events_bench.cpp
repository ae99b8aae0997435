#include <benchmark/benchmark.h>

#include "events/mutual_events.h"

// A season of mutual events, every pair, 500 days from 2026-07-01. The goal: under 200 ms
// on one core, read beside BM_EventsOfAYear as a ratio when the machine is shared.
static void BM_MutualEventsOfASeason(benchmark::State& state) {
    const double from = 2461222.5;
    for (auto _ : state) benchmark::DoNotOptimize(events::findMutualEvents(from, from + 500));
}
BENCHMARK(BM_MutualEventsOfASeason)->Unit(benchmark::kMillisecond);

// The span of January 2027's chart, the search's share of BM_MonthPage.
static void BM_MutualEventsOfAMonth(benchmark::State& state) {
    const double from = 2461406.5;
    for (auto _ : state) benchmark::DoNotOptimize(events::findMutualEvents(from, from + 31));
}
BENCHMARK(BM_MutualEventsOfAMonth)->Unit(benchmark::kMillisecond);
