#include "display/curve_memory.h"

#include <algorithm>

const std::vector<std::int32_t>& CurveMemory::pixelsOf(double cx, double cy, double radius,
                                                       std::optional<ArcAngles> arc,
                                                       double aspect) {
    const Curve curve{cx, cy, radius, arc, aspect};
    ++uses_;
    for (Entry& entry : entries_) {
        if (entry.lastUse >= 0 && entry.curve == curve) {
            entry.lastUse = uses_;
            return entry.pixels;
        }
    }
    Entry& oldest =
        *std::min_element(entries_.begin(), entries_.end(),
                          [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
    oldest = {curve, circlePixels(cx, cy, radius, arc, aspect), uses_};
    return oldest.pixels;
}
