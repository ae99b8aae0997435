#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "display/draw_circle.h"

// The pixels of the ellipses and arcs drawn lately, so that one drawn again with the same
// centre, radius, angles and aspect (the orbits at every pass, the arc of their sense at
// every build) is replayed rather than computed anew. It holds a few curves and forgets the
// one used longest ago, so it never grows with the work.
class CurveMemory {
public:
    // Lights the curve's pixels in the raster. A curve lit again in the same attribute with
    // no pixel of the raster changed since finds every one of them lit already: it costs
    // nothing, as the orbits at every pass of an unchanged display.
    void light(Raster& raster, double cx, double cy, double radius, std::optional<ArcAngles> arc,
               double aspect, int attribute);

private:
    struct Curve {
        double cx, cy, radius;
        std::optional<ArcAngles> arc;
        double aspect;
        bool operator==(const Curve&) const = default;
    };
    struct Entry {
        Curve curve{};
        std::vector<std::int32_t> pixels;
        long lastUse = -1;  // never used: holds no curve
        // Where and in which attribute it was last lit, and the raster's change count then.
        const Raster* litIn = nullptr;
        int litAttribute = -1;
        std::uint64_t litAtChange = 0;
    };
    Entry& entryOf(const Curve& curve);

    std::array<Entry, 16> entries_;
    long uses_ = 0;
};
