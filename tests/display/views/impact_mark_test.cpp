/*
 * Checks the line that runs outward from Jupiter's disc at the impact site, with its leader and
 * label. drawImpactMark erases the mark described by the ends stored in the state, then stores and
 * draws the new ones, so both tests call it repeatedly on one state.
 */
#include <gtest/gtest.h>

#include "core/initialise_state.h"
#include "core/moon_placement.h"
#include "display/devices/headless_device.h"
#include "display/views/impact_mark.h"

namespace {

class ImpactMark : public testing::Test {
protected:
    ImpactMark() {
        initialiseState(s_);
        deriveScale(s_);
    }

    ProgramState s_;
    // Members are built in the order they are declared, so the device has to stand before the
    // screen that is built on it.
    HeadlessDevice device_{{}, {1994, 7, 16, 15, 0, 0, 0}};
    Screen screen_{device_, "."};
};

TEST_F(ImpactMark, RunsOutwardFromTheDiscAtTheSiteAngle) {
    struct Case {
        const char* name;
        float siteAngle, sunEarthAngle;
        float x1, y1, x2, y2;
    };
    // The two angles add up to a direction t. An end at distance r lies at x = 200 - r * sin t and
    // y = 194.44 - r * cos t / 1.4, with r about 5.73 and 98. For the quarter turn sin t is -1, so
    // x2 is 298 and y stays 194.44.
    const Case cases[] = {
        {"opposite the Sun", 0, 0, 200, 190.350449f, 200, 124.444443f},
        {"a quarter turn on", -1.57079637f, 0, 205.731583f, 194.444443f, 298, 194.444443f},
        {"opposite a tilted Sun", 0, -0.184995905f, 201.054276f, 190.420303f, 218.026367f,
         125.638855f},
        {"70 degrees on", -1.22173047f, -0.184995905f, 205.654617f, 193.775757f, 296.683929f,
         183.011002f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s_.impactSiteAngle = c.siteAngle;
        s_.sunEarthAngle = c.sunEarthAngle;
        drawImpactMark(s_, screen_);
        EXPECT_EQ(s_.impactMarkX1, c.x1);
        EXPECT_EQ(s_.impactMarkY1, c.y1);
        EXPECT_EQ(s_.impactMarkX2, c.x2);
        EXPECT_EQ(s_.impactMarkY2, c.y2);
    }
}

TEST_F(ImpactMark, ErasesTheMarkDrawnBeforeAndDrawsTheNewOne) {
    screen_.drawLine(2, 2, 2, 2, 15);  // the first mark is erased from the start values (2, 2)
    drawImpactMark(s_, screen_);
    EXPECT_EQ(screen_.raster().at(2, 2), 0);
    EXPECT_EQ(screen_.raster().at(200, 190), 9);  // the mark, straight up from the disc
    EXPECT_EQ(screen_.raster().at(200, 124), 9);
    EXPECT_EQ(screen_.raster().at(200, 191), 0);
    EXPECT_EQ(screen_.raster().at(370, 86), 9);   // the leader to the label
    // The leader joins the mark's outer end (200, 124) to (370, 86), and their midpoint is (285,
    // 105).
    EXPECT_EQ(screen_.raster().at(285, 105), 9);  // half way along it

    s_.impactSiteAngle = -1.57079637f;
    drawImpactMark(s_, screen_);
    EXPECT_EQ(screen_.raster().at(200, 150), 0);
    EXPECT_EQ(screen_.raster().at(200, 124), 0);
    EXPECT_EQ(screen_.raster().at(285, 105), 0);  // the old leader, which no mark crosses
    EXPECT_EQ(screen_.raster().at(250, 194), 9);  // now to the right
    EXPECT_EQ(screen_.raster().at(298, 194), 9);
    // Index 41 is column 42, so the label fills columns 42 to 50.
    EXPECT_EQ(screen_.text().rowText(5).substr(41, 9), "   S-L 9 ");
}

}  // namespace
