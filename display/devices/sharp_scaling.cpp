#include "display/devices/sharp_scaling.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "display/raster.h"

namespace {

// One output pixel's two neighbours in the whole-factor picture and the second one's weight,
// sampled at the pixel's centre with the edges clamped, as a graphics card filters a texture.
struct Tap {
    int first, second;
    double weight;
};

// The taps of each output pixel along one axis, given as source pixels (the whole-factor
// picture repeats each source pixel `factor` times).
std::vector<Tap> tapsAlong(int outputSize, int sourceSize, int factor) {
    const int enlarged = sourceSize * factor;
    std::vector<Tap> taps(outputSize);
    for (int i = 0; i < outputSize; ++i) {
        const double at = (i + 0.5) * enlarged / outputSize - 0.5;
        const double below = std::floor(at);
        const int first = std::clamp(int(below), 0, enlarged - 1);
        const int second = std::clamp(int(below) + 1, 0, enlarged - 1);
        taps[i] = {first / factor, second / factor, at - below};
    }
    return taps;
}

}  // namespace

SharpScaling sharpScalingFor(int width, int height) {
    SharpScaling s;
    // 4:3, as the monitor the screen was made for.
    s.areaWidth = std::min(width, height * 4 / 3);
    s.areaHeight = std::min(height, width * 3 / 4);
    s.areaX = (width - s.areaWidth) / 2;
    s.areaY = (height - s.areaHeight) / 2;
    s.factorX = std::max(1, (s.areaWidth + screenWidth - 1) / screenWidth);
    s.factorY = std::max(1, (s.areaHeight + screenHeight - 1) / screenHeight);
    return s;
}

Image scaleSharply(const Image& screen, int width, int height) {
    const SharpScaling s = sharpScalingFor(width, height);
    Image out{width, height, std::vector<Rgb>(std::size_t(width) * height, Rgb{0, 0, 0})};
    const std::vector<Tap> columns = tapsAlong(s.areaWidth, screen.width, s.factorX);
    const std::vector<Tap> rows = tapsAlong(s.areaHeight, screen.height, s.factorY);
    const auto source = [&](int x, int y) {
        return screen.pixels[std::size_t(y) * screen.width + x];
    };
    for (int y = 0; y < s.areaHeight; ++y) {
        const Tap& row = rows[y];
        for (int x = 0; x < s.areaWidth; ++x) {
            const Tap& column = columns[x];
            const Rgb a = source(column.first, row.first), b = source(column.second, row.first);
            const Rgb c = source(column.first, row.second), d = source(column.second, row.second);
            const auto blend = [&](std::uint8_t Rgb::*channel) {
                const double top = a.*channel + (b.*channel - a.*channel) * column.weight;
                const double bottom = c.*channel + (d.*channel - c.*channel) * column.weight;
                return std::uint8_t(std::lround(top + (bottom - top) * row.weight));
            };
            out.pixels[std::size_t(s.areaY + y) * width + s.areaX + x] = {
                blend(&Rgb::red), blend(&Rgb::green), blend(&Rgb::blue)};
        }
    }
    return out;
}
