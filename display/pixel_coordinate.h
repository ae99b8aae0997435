#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "display/raster.h"

// Coordinates reach the primitives as doubles that may have a fraction, be huge or not be
// finite. They are rounded and compared as doubles, and only a value known to be in range is
// ever made an integer.

// Farther than this from the screen nothing can be drawn, so a coordinate may be held here.
inline constexpr double farPixel = 1 << 28;

template <class... Values>
bool allFinite(Values... values) {
    return (std::isfinite(values) && ...);
}

// The nearest pixel, halves to the even one: the default rounding mode, never changed here.
// The library's call (one instruction where the processor has it) is quicker than adding and
// taking away 2^52 inline, which needs the sign and the range kept apart.
inline double nearestPixel(double value) {
    return std::nearbyint(value);
}

// A finite coordinate, rounded and held within farPixel: safe to use as an integer.
inline std::int64_t heldPixel(double value) {
    return static_cast<std::int64_t>(std::clamp(nearestPixel(value), -farPixel, farPixel));
}

inline bool isOnScreen(double x, double y) {
    return x >= 0 && x < screenWidth && y >= 0 && y < screenHeight;
}

// The whole numbers from low to high, both included, that index an axis of this size.
struct PixelSpan {
    int first = 0;
    int last = -1;
    bool empty() const { return first > last; }
};

inline PixelSpan spanOnAxis(double low, double high, int size) {
    low = std::ceil(low);
    high = std::floor(high);
    if (!(low <= high) || high < 0 || low > size - 1) return {};
    return {static_cast<int>(std::max(low, 0.0)), static_cast<int>(std::min(high, size - 1.0))};
}
