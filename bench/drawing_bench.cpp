#include <benchmark/benchmark.h>

#include "display/block_copy.h"
#include "display/draw_circle.h"
#include "display/draw_line.h"
#include "display/flood_fill.h"

// The four orbits of the view from above, drawn at every pass of the main loop.
static void BM_OrbitSet(benchmark::State& state) {
    Raster raster;
    for (auto _ : state) {
        for (const int radius : {43, 69, 111, 195})
            drawCircle(raster, 200, 194.44444, radius, 9, std::nullopt, defaultAspect);
        benchmark::DoNotOptimize(raster.pixels.data());
    }
}
BENCHMARK(BM_OrbitSet);

// A disc of radius 150 filled inside its outline, alternating the fill so that every round
// paints the whole inside again.
static void BM_FloodFillDisc(benchmark::State& state) {
    Raster raster;
    drawCircle(raster, 320, 175, 150, 1, std::nullopt, defaultAspect);
    FillMarks marks;
    int fill = 2;
    for (auto _ : state) {
        floodFill(raster, marks, 320, 175, fill, 1);
        fill = fill == 2 ? 3 : 2;
        benchmark::DoNotOptimize(raster.pixels.data());
    }
}
BENCHMARK(BM_FloodFillDisc);

static void BM_FilledBoxScreen(benchmark::State& state) {
    Raster raster;
    for (auto _ : state) {
        drawLine(raster, 0, 0, 639, 349, 4, solidLine, LineForm::FilledBox);
        benchmark::DoNotOptimize(raster.pixels.data());
    }
}
BENCHMARK(BM_FilledBoxScreen);

// A moon's erase and redraw: two 3 x 3 boxes and the copy of Jupiter's 13 x 12 picture.
static void BM_MoonMarkStep(benchmark::State& state) {
    Raster raster;
    const Block sprite = getBlock(raster, 194, 14, 206, 25);
    for (auto _ : state) {
        drawLine(raster, 316, 83.4, 318, 85.4, 0, solidLine, LineForm::FilledBox);
        drawLine(raster, 317, 84.4, 319, 86.4, 3, solidLine, LineForm::FilledBox);
        putBlock(raster, 194, 14, sprite);
        benchmark::DoNotOptimize(raster.pixels.data());
    }
}
BENCHMARK(BM_MoonMarkStep);

// A zone line from one edge of the view to the other with its dash mask.
static void BM_DashedLine(benchmark::State& state) {
    Raster raster;
    for (auto _ : state) {
        drawLine(raster, 169, 343, 246, 48, 9, 0xFF00, LineForm::Line);
        benchmark::DoNotOptimize(raster.pixels.data());
    }
}
BENCHMARK(BM_DashedLine);
