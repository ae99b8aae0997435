#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench/running_program.h"
#include "display/devices/png_io.h"

// What --png adds to a replay: the main display, as the sweep leaves it, written to a file.
static void BM_PngOfMainDisplay(benchmark::State& state) {
    RunningProgram program;
    program.sweep();
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("moonscope_bench_" + std::to_string(getpid()) + ".png");
    for (auto _ : state) writePng(program.screen.raster(), file);
    std::filesystem::remove(file);
}
BENCHMARK(BM_PngOfMainDisplay)->Unit(benchmark::kMillisecond);
