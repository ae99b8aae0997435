// The yardstick of a live pass: only the work no live pass can do without, each piece done
// the cheapest way, so that BM_LivePass is judged as a ratio to it in the same run. Its own
// plain loops light the pixels, so that it stays the same however the drawing changes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "bench/running_program.h"
#include "core/moon_placement.h"
#include "core/satellite_model.h"
#include "display/draw_circle.h"

namespace {

// The outline of the box from (0, 0) to (right, bottom), one pixel wide.
void outlineBox(Raster& raster, int right, int bottom, std::uint8_t attribute) {
    std::uint8_t* const pixels = raster.pixels.data();
    for (int x = 0; x <= right; ++x) {
        pixels[x] = attribute;
        pixels[bottom * screenWidth + x] = attribute;
    }
    for (int y = 1; y < bottom; ++y) {
        pixels[y * screenWidth] = attribute;
        pixels[y * screenWidth + right] = attribute;
    }
}

}  // namespace

// The Earth view's two box outlines, the model's terms and the moons' places, and a clock
// reading a moon. The orbits are lit once, before: on a display that does not change no
// orbit pixel changes, and a live pass lights none of their 2,100 (a moon that moves changes
// only the few it covers).
static void BM_LivePassFloor(benchmark::State& state) {
    RunningProgram program;
    program.sweep();
    ProgramState& s = program.s;
    Raster raster;
    for (int i = 1; i <= s.moonCount; ++i) {
        const double radius = std::floor(double(s.orbitRadiusKm[i]) * 1.4f / s.kmPerPixel);
        for (const std::int32_t at :
             circlePixels(s.jupiterX, s.aboveCenterY, radius, std::nullopt, defaultAspect))
            raster.pixels[std::size_t(at)] = 9;
    }
    const int stripBottom = int(2 * s.earthViewY + 5);
    for (auto _ : state) {
        outlineBox(raster, 639, stripBottom, 15);
        outlineBox(raster, 415, stripBottom, 15);
        pinnedModel.computePass(s);
        for (int i = 1; i <= s.moonCount; ++i) {
            placeMoon(s, i, pinnedModel.placeInKm(s, i));
            benchmark::DoNotOptimize(program.device.now());
        }
        benchmark::DoNotOptimize(raster.pixels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LivePassFloor)->Unit(benchmark::kMicrosecond);
