#include "display/flood_fill.h"

#include <algorithm>
#include <vector>

#include "display/pixel_coordinate.h"

namespace {

struct Seed {
    int x, y;
};

}  // namespace

void FillMarks::beginFill() {
    if (marks_.empty()) marks_.resize(std::size_t(screenWidth) * screenHeight);
    if (++current_ == 0) {
        std::fill(marks_.begin(), marks_.end(), 0);
        current_ = 1;
    }
}

// Row by row: each seed grows into the whole run of its row, then seeds the runs above and
// below it. A pixel is painted once and seeded at most twice (from the runs above and below),
// so the work and the memory are bounded by the screen, whatever its picture.
void floodFill(Raster& raster, FillMarks& marks, double x, double y, int fillAttribute,
               int borderAttribute) {
    if (!allFinite(x, y)) return;
    x = nearestPixel(x);
    y = nearestPixel(y);
    if (!isOnScreen(x, y)) return;

    // Pixels already painted are remembered apart: the fill goes on over pixels that had the
    // fill attribute before, and may itself be the border attribute.
    marks.beginFill();
    auto open = [&](int px, int py) {
        const int at = py * screenWidth + px;
        return !marks.isPainted(at) && raster.pixels[at] != borderAttribute;
    };
    std::vector<Seed> seeds{{static_cast<int>(x), static_cast<int>(y)}};
    while (!seeds.empty()) {
        const Seed seed = seeds.back();
        seeds.pop_back();
        if (!open(seed.x, seed.y)) continue;
        int left = seed.x, right = seed.x;
        while (left > 0 && open(left - 1, seed.y)) --left;
        while (right < screenWidth - 1 && open(right + 1, seed.y)) ++right;
        for (int at = seed.y * screenWidth + left; at <= seed.y * screenWidth + right; ++at) {
            marks.paint(at);
            raster.pixels[std::size_t(at)] = static_cast<std::uint8_t>(fillAttribute);
        }
        raster.noteChanged(seed.y, seed.y + 1);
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
