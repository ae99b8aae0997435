#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "display/raster.h"

// The coordinate rules of the first, plainly written primitives, kept apart from the
// program's own so that the differential tests compare against code that cannot drift.
namespace reference {

inline constexpr double farPixel = 1 << 28;

template <class... Values>
bool allFinite(Values... values) {
    return (std::isfinite(values) && ...);
}

inline double nearestPixel(double value) {
    return std::nearbyint(value);
}

inline std::int64_t heldPixel(double value) {
    return static_cast<std::int64_t>(std::clamp(nearestPixel(value), -farPixel, farPixel));
}

inline bool isOnScreen(double x, double y) {
    return x >= 0 && x < screenWidth && y >= 0 && y < screenHeight;
}

inline void plotPixel(Raster& raster, double x, double y, int attribute) {
    if (isOnScreen(x, y)) raster.set(static_cast<int>(x), static_cast<int>(y), attribute);
}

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

}  // namespace reference
