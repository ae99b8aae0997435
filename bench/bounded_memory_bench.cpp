#include <benchmark/benchmark.h>

#include "bench/running_program.h"
#include "tests/support/peak_resident.h"

namespace {

// A date entry, 40 date steps that come back to where they began, and a help view.
void runRound(RunningProgram& program) {
    program.enterDateMode();
    for (int step = 0; step < 10; ++step)
        for (const char* key : {"f", "b", "a", "w"}) program.dateStep(key);
    program.helpViewAndReturn();
}

benchmark::Counter kibibytes(long kib) {
    return benchmark::Counter(double(kib) * 1024, benchmark::Counter::kDefaults,
                              benchmark::Counter::OneK::kIs1024);
}

}  // namespace

// The peak resident size after many rounds, and how far it rose past the first round. It
// stays put however many rounds run: a rise with the rounds would show a stage that keeps
// something of every step or view.
static void BM_DateStepsAndHelpViews(benchmark::State& state) {
    for (auto _ : state) {
        RunningProgram program;
        runRound(program);
        const long afterFirstRound = peakResidentKiB();
        for (long round = 1; round < state.range(0); ++round) runRound(program);
        state.counters["peak"] = kibibytes(peakResidentKiB());
        state.counters["growth"] = kibibytes(peakResidentKiB() - afterFirstRound);
    }
}
BENCHMARK(BM_DateStepsAndHelpViews)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Live passes after a sweep, timed as passes a second, with the peak resident size and how
// far it rose past the first thousand passes: both stay put however many passes run.
static void BM_LivePasses(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        RunningProgram program;
        program.sweep();
        state.ResumeTiming();
        for (int pass = 0; pass < 1000; ++pass) program.pass();
        const long afterFirstThousand = peakResidentKiB();
        for (long pass = 1000; pass < state.range(0); ++pass) program.pass();
        state.counters["peak"] = kibibytes(peakResidentKiB());
        state.counters["growth"] = kibibytes(peakResidentKiB() - afterFirstThousand);
    }
    state.SetItemsProcessed(state.range(0));
}
BENCHMARK(BM_LivePasses)->Arg(1000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);
