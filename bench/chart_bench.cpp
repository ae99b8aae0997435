#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "chart/month_chart.h"
#include "chart/write_chart.h"
#include "core/precise_chart_moons.h"

using namespace chart;

namespace {

// A month's chart written as moonscope-chart writes it: the curves and the events searched,
// the page drawn, its file synced and put in place.
double writeMonth(int year, int month, ChartFormat format, const std::filesystem::path& file) {
    OutputFile out(file);
    const ChartPage page =
        monthChart({year, month, {}, Paper::a4, View::westLeft}, preciseChartMoons());
    writeChart(page, out, format, 150);
    return double(std::filesystem::file_size(file));
}

std::filesystem::path benchFile(const char* name) {
    return std::filesystem::temp_directory_path() /
           ("moonscope_chart_bench_" + std::to_string(getpid()) + name);
}

}  // namespace

// January 2027 as a PDF and as an SVG.
static void BM_MonthPdf(benchmark::State& state) {
    const std::filesystem::path file = benchFile(".pdf");
    double bytes = 0;
    for (auto _ : state) bytes = writeMonth(2027, 1, ChartFormat::pdf, file);
    state.counters["kB"] = bytes / 1000;
    std::filesystem::remove(file);
}
BENCHMARK(BM_MonthPdf)->Unit(benchmark::kMillisecond);

static void BM_MonthSvg(benchmark::State& state) {
    const std::filesystem::path file = benchFile(".svg");
    double bytes = 0;
    for (auto _ : state) bytes = writeMonth(2027, 1, ChartFormat::svg, file);
    state.counters["kB"] = bytes / 1000;
    std::filesystem::remove(file);
}
BENCHMARK(BM_MonthSvg)->Unit(benchmark::kMillisecond);

// The twelve PDFs of 2027, one after another.
static void BM_YearOfPdfs(benchmark::State& state) {
    const std::filesystem::path file = benchFile(".pdf");
    for (auto _ : state)
        for (int month = 1; month <= 12; ++month) writeMonth(2027, month, ChartFormat::pdf, file);
    std::filesystem::remove(file);
}
BENCHMARK(BM_YearOfPdfs)->Unit(benchmark::kMillisecond);
