#include <benchmark/benchmark.h>
#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <time.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "chart/month_chart.h"
#include "chart/write_chart.h"
#include "common/release.h"
#include "core/precise_chart_moons.h"

using namespace chart;

namespace {

using SurfaceHandle = std::unique_ptr<cairo_surface_t, Release<cairo_surface_destroy>>;
using ContextHandle = std::unique_ptr<cairo_t, Release<cairo_destroy>>;

constexpr double pointsPerMm = 72 / 25.4;

// A month's chart written as moonscope-chart writes it: the curves and the events searched,
// the page drawn, its file synced and put in place.
double writeMonth(int year, int month, ChartFormat format, const std::filesystem::path& file) {
    OutputFile out(file);
    const ChartPage page =
        monthChart({year, month, {}, Paper::a4, View::westLeft}, preciseChartMoons());
    writeChart(page, out, format, 150);
    return double(std::filesystem::file_size(file));
}

cairo_status_t writeBytes(void* file, const unsigned char* bytes, unsigned int length) {
    return static_cast<OutputFile*>(file)->write(bytes, length) ? CAIRO_STATUS_SUCCESS
                                                                : CAIRO_STATUS_WRITE_ERROR;
}

// One page of the chart's own drawing, recorded once: what the floor replays. A recording
// hints its texts' metrics, which the PDF and SVG surfaces do not: it takes their options, so
// that it places each glyph where the chart's file does.
SurfaceHandle recorded(const ChartPage& page, void (*draw)(cairo_t*, const ChartPage&)) {
    const cairo_rectangle_t extents{0, 0, page.layout.widthMm * pointsPerMm,
                                    page.layout.heightMm * pointsPerMm};
    SurfaceHandle recording{cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents)};
    const ContextHandle cr{cairo_create(recording.get())};
    const std::unique_ptr<cairo_font_options_t, Release<cairo_font_options_destroy>> options{
        cairo_font_options_create()};
    const SurfaceHandle vector{cairo_svg_surface_create_for_stream(nullptr, nullptr, 1, 1)};
    cairo_surface_get_font_options(vector.get(), options.get());
    cairo_set_font_options(cr.get(), options.get());
    cairo_scale(cr.get(), pointsPerMm, pointsPerMm);
    draw(cr.get(), page);
    return recording;
}

// January 2027's pages as the chart draws them: the events' second page too, where there is
// one.
std::vector<SurfaceHandle> recordedMonth() {
    const ChartPage page =
        monthChart({2027, 1, {}, Paper::a4, View::westLeft}, preciseChartMoons());
    std::vector<SurfaceHandle> pages;
    pages.push_back(recorded(page, drawChartPage));
    if (hasSecondPage(page)) pages.push_back(recorded(page, drawSecondPage));
    return pages;
}

// The floor of a month's file: the recordings replayed onto the format's surface, the PDF a
// page each and the SVG one under the other as the chart sets them, and the file written,
// synced and put in place as the chart's is, with nothing worked out.
double replayMonth(const std::vector<SurfaceHandle>& pages, ChartFormat format,
                   const std::filesystem::path& file) {
    OutputFile out(file);
    cairo_rectangle_t extents;
    cairo_recording_surface_get_extents(pages.front().get(), &extents);
    const double height = extents.height * (format == ChartFormat::pdf ? 1 : double(pages.size()));
    const SurfaceHandle surface{
        format == ChartFormat::pdf
            ? cairo_pdf_surface_create_for_stream(writeBytes, &out, extents.width, height)
            : cairo_svg_surface_create_for_stream(writeBytes, &out, extents.width, height)};
    {
        const ContextHandle cr{cairo_create(surface.get())};
        for (std::size_t k = 0; k < pages.size(); ++k) {
            if (k > 0 && format == ChartFormat::pdf) cairo_show_page(cr.get());
            const double top = format == ChartFormat::pdf ? 0 : double(k) * extents.height;
            cairo_set_source_surface(cr.get(), pages[k].get(), 0, top);
            cairo_paint(cr.get());
        }
    }
    cairo_surface_finish(surface.get());
    if (const cairo_status_t status = cairo_surface_status(surface.get()))
        throw ChartDrawingFailed(cairo_status_to_string(status));
    out.commit();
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

// The floor of each: the chart's own drawing of the month replayed from a recording. The
// goal: the month within 1.3 times its floor, in either format.
static void replayFloor(benchmark::State& state, ChartFormat format, const char* ending) {
    const std::filesystem::path file = benchFile(ending);
    const std::vector<SurfaceHandle> pages = recordedMonth();
    double bytes = 0;
    for (auto _ : state) bytes = replayMonth(pages, format, file);
    state.counters["kB"] = bytes / 1000;
    std::filesystem::remove(file);
}

static void BM_MonthPdfFloor(benchmark::State& state) {
    replayFloor(state, ChartFormat::pdf, "_floor.pdf");
}
BENCHMARK(BM_MonthPdfFloor)->Unit(benchmark::kMillisecond);

static void BM_MonthSvgFloor(benchmark::State& state) {
    replayFloor(state, ChartFormat::svg, "_floor.svg");
}
BENCHMARK(BM_MonthSvgFloor)->Unit(benchmark::kMillisecond);

// The goal's ratio as one figure: the month's file and its floor written in turn, each timed
// by the process's processor clock, so that both meet the same load however it changes over
// the run. The benchmark's own time is that of the pair.
double processorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

static void monthAgainstFloor(benchmark::State& state, ChartFormat format, const char* ending) {
    const std::filesystem::path file = benchFile(ending);
    const std::vector<SurfaceHandle> pages = recordedMonth();
    double month = 0, floor = 0;
    for (auto _ : state) {
        const double start = processorSeconds();
        writeMonth(2027, 1, format, file);
        const double between = processorSeconds();
        replayMonth(pages, format, file);
        month += between - start;
        floor += processorSeconds() - between;
    }
    state.counters["ratio"] = month / floor;
    std::filesystem::remove(file);
}

static void BM_MonthPdfAgainstFloor(benchmark::State& state) {
    monthAgainstFloor(state, ChartFormat::pdf, "_pair.pdf");
}
BENCHMARK(BM_MonthPdfAgainstFloor)->Unit(benchmark::kMillisecond);

static void BM_MonthSvgAgainstFloor(benchmark::State& state) {
    monthAgainstFloor(state, ChartFormat::svg, "_pair.svg");
}
BENCHMARK(BM_MonthSvgAgainstFloor)->Unit(benchmark::kMillisecond);

// The SVG's drawing and writing alone, its page worked out once before: beside the floor, what
// the drawing itself costs beyond a replay of it.
static void BM_MonthSvgDrawing(benchmark::State& state) {
    const std::filesystem::path file = benchFile("_drawing.svg");
    const ChartPage page =
        monthChart({2027, 1, {}, Paper::a4, View::westLeft}, preciseChartMoons());
    for (auto _ : state) {
        OutputFile out(file);
        writeChart(page, out, ChartFormat::svg, 150);
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_MonthSvgDrawing)->Unit(benchmark::kMillisecond);

// The page's figures alone, before any drawing: the curves, the month's events, the layout.
static void BM_MonthPage(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            monthChart({2027, 1, {}, Paper::a4, View::westLeft}, preciseChartMoons()));
}
BENCHMARK(BM_MonthPage)->Unit(benchmark::kMillisecond);

// The twelve PDFs of 2027, one after another.
static void BM_YearOfPdfs(benchmark::State& state) {
    const std::filesystem::path file = benchFile(".pdf");
    for (auto _ : state)
        for (int month = 1; month <= 12; ++month) writeMonth(2027, month, ChartFormat::pdf, file);
    std::filesystem::remove(file);
}
BENCHMARK(BM_YearOfPdfs)->Unit(benchmark::kMillisecond);
