#include "display/flood_fill.h"

#include <vector>

#include "display/pixel_coordinate.h"

namespace {

struct Seed {
    int x, y;
};

}  // namespace

// Row by row: each seed grows into the whole run of its row, then seeds the runs above and
// below it. A pixel is painted once and seeded at most twice (from the runs above and below),
// so the work and the memory are bounded by the screen, whatever its picture.
void floodFill(Raster& raster, double x, double y, int fillAttribute, int borderAttribute) {
    if (!allFinite(x, y)) return;
    x = nearestPixel(x);
    y = nearestPixel(y);
    if (!isOnScreen(x, y)) return;

    // Pixels already painted are remembered apart: the fill goes on over pixels that had the
    // fill attribute before, and may itself be the border attribute.
    std::vector<std::uint8_t> painted(raster.pixels.size());
    auto open = [&](int px, int py) {
        const int at = py * screenWidth + px;
        return !painted[at] && raster.pixels[at] != borderAttribute;
    };
    std::vector<Seed> seeds{{static_cast<int>(x), static_cast<int>(y)}};
    while (!seeds.empty()) {
        const Seed seed = seeds.back();
        seeds.pop_back();
        if (!open(seed.x, seed.y)) continue;
        int left = seed.x, right = seed.x;
        while (left > 0 && open(left - 1, seed.y)) --left;
        while (right < screenWidth - 1 && open(right + 1, seed.y)) ++right;
        for (int px = left; px <= right; ++px) {
            painted[seed.y * screenWidth + px] = 1;
            raster.set(px, seed.y, fillAttribute);
        }
        for (const int py : {seed.y - 1, seed.y + 1}) {
            if (py < 0 || py >= screenHeight) continue;
            bool inRun = false;
            for (int px = left; px <= right; ++px) {
                const bool fillable = open(px, py);
                if (fillable && !inRun) seeds.push_back({px, py});
                inRun = fillable;
            }
        }
    }
}
