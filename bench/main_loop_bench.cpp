#include <benchmark/benchmark.h>

#include "bench/running_program.h"

// The screen build and the 169 forecast passes, the loop never waiting between them.
static void BM_ForecastSweep(benchmark::State& state) {
    RunningProgram program;
    for (auto _ : state) program.sweep();
}
BENCHMARK(BM_ForecastSweep)->Unit(benchmark::kMillisecond);

// One pass of the sweep, a forecast stroke for each moon; once the sweep is drawn the screen
// is built again, untimed, so that every timed pass is one of a sweep.
static void BM_ForecastPass(benchmark::State& state) {
    RunningProgram program;
    int passes = 0;
    for (auto _ : state) {
        if (passes == forecastPasses) {
            state.PauseTiming();
            program.buildScreen();
            passes = 0;
            state.ResumeTiming();
        }
        program.pass();
        ++passes;
    }
}
BENCHMARK(BM_ForecastPass)->Unit(benchmark::kMicrosecond);

// A live pass on a clock that stands still: the display does not change.
static void BM_LivePass(benchmark::State& state) {
    RunningProgram program;
    program.sweep();
    program.pass();
    for (auto _ : state) program.pass();
}
BENCHMARK(BM_LivePass)->Unit(benchmark::kMicrosecond);

// Forward and back by 30 minutes in turn, so that every round shows one of two moments.
static void BM_DateStep(benchmark::State& state) {
    RunningProgram program;
    program.enterDateMode();
    bool forward = true;
    for (auto _ : state) {
        program.dateStep(forward ? "f" : "b");
        forward = !forward;
    }
}
BENCHMARK(BM_DateStep)->Unit(benchmark::kMicrosecond);

static void BM_HelpViewAndReturn(benchmark::State& state) {
    RunningProgram program;
    for (auto _ : state) program.helpViewAndReturn();
}
BENCHMARK(BM_HelpViewAndReturn)->Unit(benchmark::kMicrosecond);
