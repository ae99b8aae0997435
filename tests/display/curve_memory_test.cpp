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
            const auto want = circlePixels(c.cx, c.cy, c.radius, c.arc, c.aspect);
            EXPECT_EQ(memory.pixelsOf(c.cx, c.cy, c.radius, c.arc, c.aspect), want);
            EXPECT_EQ(memory.pixelsOf(c.cx, c.cy, c.radius, c.arc, c.aspect), want);
        }
    }
}
