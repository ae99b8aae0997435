#include "display/curve_memory.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CurveCase {
    double cx, cy, radius;
    std::optional<ArcAngles> arc;
    double aspect;
};

}  // namespace

// Forty curves, more than the memory holds, drawn in rounds and out of order: each is what
// it would be computed anew, whether it was remembered, forgotten, or never seen.
TEST(CurveMemory, GivesEveryCurveItsOwnPixelsWhateverItRemembers) {
    std::vector<CurveCase> curves;
    for (int k = 0; k < 40; ++k) {
        const std::optional<ArcAngles> arc =
            k % 2 == 0 ? std::nullopt : std::optional(ArcAngles{0.1 * k, 6.0 - 0.1 * k});
        curves.push_back(
            {200.0 + k, 194.44444, 10.0 + 5 * k, arc, k % 3 == 0 ? 0.7 : defaultAspect});
    }
    // The same centre and radius with other angles or another aspect is another curve.
    curves.push_back({200, 194.44444, 10, ArcAngles{0.2, 1}, 0.7});
    curves.push_back({200, 194.44444, 10, std::nullopt, 0.5});

    CurveMemory memory;
    for (int round = 0; round < 3; ++round) {
        for (std::size_t k = 0; k < curves.size(); ++k) {
            // The first round in order, then with some curves drawn again at once.
            const CurveCase& c = curves[round == 0 ? k : (k * 7 + round) % curves.size()];
            SCOPED_TRACE("round " + std::to_string(round) + " radius " + std::to_string(c.radius));
            Raster want, lit;
            drawCircle(want, c.cx, c.cy, c.radius, 9, c.arc, c.aspect);
            memory.light(lit, c.cx, c.cy, c.radius, c.arc, c.aspect, 9);
            EXPECT_EQ(lit.pixels, want.pixels);
            // Drawn over and lit again, the curve is whole again.
            lit.pixels.fill(0);
            lit.noteChanged(0, screenHeight);
            memory.light(lit, c.cx, c.cy, c.radius, c.arc, c.aspect, 9);
            EXPECT_EQ(lit.pixels, want.pixels);
        }
    }
}

// A curve lit again is skipped only while the raster holds it as lit: after any change to a
// pixel, in another attribute, or in another raster it is lit anew.
TEST(CurveMemory, LightsACurveAgainWheneverTheRasterMayNoLongerHoldIt) {
    const double cx = 200, cy = 194.44444, radius = 111;
    const std::int32_t onCurve = circlePixels(cx, cy, radius, std::nullopt, defaultAspect)[40];
    CurveMemory memory;
    Raster raster;
    memory.light(raster, cx, cy, radius, std::nullopt, defaultAspect, 9);

    // A mark drawn over a pixel of the curve.
    raster.put(std::size_t(onCurve), 12);
    memory.light(raster, cx, cy, radius, std::nullopt, defaultAspect, 9);
    EXPECT_EQ(raster.pixels[std::size_t(onCurve)], 9);

    memory.light(raster, cx, cy, radius, std::nullopt, defaultAspect, 4);
    EXPECT_EQ(raster.pixels[std::size_t(onCurve)], 4);

    Raster other;
    memory.light(other, cx, cy, radius, std::nullopt, defaultAspect, 4);
    EXPECT_EQ(other.pixels[std::size_t(onCurve)], 4);

    // Lit again with nothing changed, it changes nothing and notes no row.
    raster.changedRows = {};
    const std::uint64_t changes = raster.changeCount;
    memory.light(raster, cx, cy, radius, std::nullopt, defaultAspect, 4);
    EXPECT_EQ(raster.changeCount, changes);
    EXPECT_TRUE(raster.changedRows.empty());
}
