/*
 * Looks a curve up by its exact values, computes its pixels only when it is not held, and skips
 * lighting when the raster is unchanged since.
 */
#include "display/curve_memory.h"

#include <algorithm>

CurveMemory::Entry& CurveMemory::entryOf(const Curve& curve) {
    ++uses_;
    for (Entry& entry : entries_) {
        if (entry.lastUse >= 0 && entry.curve == curve) {
            entry.lastUse = uses_;
            return entry;
        }
    }
    Entry& oldest =
        *std::min_element(entries_.begin(), entries_.end(),
                          [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
    // Unused entries, at -1, are taken first. The assignment also clears litIn, so the new curve
    // is surely lit.
    oldest = {curve, circlePixels(curve.cx, curve.cy, curve.radius, curve.arc, curve.aspect),
              uses_};
    return oldest;
}

void CurveMemory::light(Raster& raster, double cx, double cy, double radius,
                        std::optional<ArcAngles> arc, double aspect, int attribute) {
    Entry& entry = entryOf({cx, cy, radius, arc, aspect});
    if (entry.litIn == &raster && entry.litAttribute == attribute &&
        entry.litAtChange == raster.changeCount)
        return;
    lightPixels(raster, entry.pixels, attribute);
    entry.litIn = &raster;
    entry.litAttribute = attribute;
    // Read after lighting, so changes counted by the lighting itself do not count against the next
    // call.
    entry.litAtChange = raster.changeCount;
}
