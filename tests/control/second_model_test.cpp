#include <gtest/gtest.h>

#include "tests/control/session.h"

namespace {

// A model of its own: each moon stands still at a set place, the Sun a tenth of a radian to
// the east. With 13428.571 km a pixel, 1.4 times wider across the screen, Jupiter at
// (200, 19.444445) in the Earth view and (200, 194.44444) in the view from above.
struct StillMoon {
    MoonKm place;
    int x;       // 200 + round(alongKm x 1.4 / 13428.571)
    int earthY;  // 19.444445 + 1 + acrossKm / 13428.571, or less the depth's tilt, rounded
    int aboveY;  // 194.44444 - round(depthKm / 13428.571), rounded
    int curveX;  // 420 + 0.45 x
};

const StillMoon stillMoons[moonTableSize] = {
    {},
    // 10.43 px right, 14.89 px nearer, 2.23 px down.
    {{100000, -200000, 30000}, 210, 23, 209, 514},
    // 31.28 px left, 18.62 px beyond, 3.72 px up.
    {{-300000, 250000, -50000}, 169, 17, 175, 496},
    // 72.98 px right, 37.23 px beyond, no offset across: 37 x sin 1.8 degrees = 1.16 px up.
    {{700000, 500000, std::nullopt}, 273, 19, 157, 543},
    // 156.38 px left, 74.47 px nearer, on the equator.
    {{-1500000, -1000000, 0}, 44, 20, 268, 440},
};

MoonModel stillModel() {
    return {[](ProgramState& s) { s.sunEarthAngle = 0.1f; }, [](ProgramState&) {},
            [](ProgramState&, int i) { return stillMoons[i].place; }};
}

}  // namespace

TEST(SecondModel, DrivesTheThreeViewsThroughTheSameKilometres) {
    Session session(Script().type("\r"), july16At15h, 175);
    session.model = stillModel();
    session.run();
    ASSERT_GE(session.passes.size(), 170u);
    const Raster& raster = session.screen.raster();
    for (int i = 1; i <= 4; ++i) {
        const StillMoon& moon = stillMoons[i];
        const int colour = int(session.state.moonColor[i]);
        SCOPED_TRACE(session.state.moonName[i]);
        EXPECT_EQ(session.passes.back().moonX[i], moon.x);
        // The Earth-view mark: 2 x 2 pixels with its lower right one at the place.
        for (const auto& [dx, dy] : {std::pair{0, 0}, {-1, 0}, {0, -1}, {-1, -1}})
            EXPECT_EQ(raster.at(moon.x + dx, moon.earthY + dy), colour) << dx << "," << dy;
        EXPECT_EQ(raster.at(moon.x + 1, moon.earthY), 0);
        EXPECT_EQ(raster.at(moon.x, moon.earthY + 1), 0);
        // The mark from above: 3 x 3 pixels with its upper left one at the place.
        for (int dx = 0; dx <= 2; ++dx)
            for (int dy = 0; dy <= 2; ++dy)
                EXPECT_EQ(raster.at(moon.x + dx, moon.aboveY + dy), colour) << dx << "," << dy;
        // A still moon's forecast curve runs straight down the days.
        EXPECT_EQ(raster.at(moon.curveX, 150), colour);
        EXPECT_EQ(raster.at(moon.curveX, 250), colour);
    }
    // The Sun arrow's tip: (200 + 182 sin 0.1, 194.44444 + 130 cos 0.1).
    EXPECT_EQ(raster.at(218, 324), 14);
}
