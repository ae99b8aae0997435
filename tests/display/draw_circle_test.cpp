/*
 * Draws ellipses and arcs on blank rasters and judges them by the pixels lit: the extremes on the
 * centre row and column, the number of connected groups, whether a flood fill stays inside, and
 * the total count. Arcs are checked against the whole ellipse and against expected end pixels,
 * with angles in radians growing anticlockwise from the right while y grows downward. Some tests
 * also use the line and fill primitives, so a failure there can stem from those.
 */
#include "display/draw_circle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "display/draw_line.h"
#include "display/flood_fill.h"
#include "tests/display/raster_picture.h"

namespace {

std::vector<int> litInRow(const Raster& raster, int y) {
    std::vector<int> xs;
    for (int x = 0; x < screenWidth; ++x)
        if (raster.at(x, y) != 0) xs.push_back(x);
    return xs;
}

std::vector<int> litInColumn(const Raster& raster, int x) {
    std::vector<int> ys;
    for (int y = 0; y < screenHeight; ++y)
        if (raster.at(x, y) != 0) ys.push_back(y);
    return ys;
}

// The number of 8-connected groups of lit pixels.
int litGroups(const Raster& raster) {
    std::vector<bool> seen(raster.pixels.size());
    int groups = 0;
    for (int start = 0; start < int(raster.pixels.size()); ++start) {
        if (raster.pixels[start] == 0 || seen[start]) continue;
        ++groups;
        std::vector<int> pending{start};
        seen[start] = true;
        while (!pending.empty()) {
            const int at = pending.back();
            pending.pop_back();
            const int x = at % screenWidth, y = at / screenWidth;
            for (int ny = y - 1; ny <= y + 1; ++ny)
                for (int nx = x - 1; nx <= x + 1; ++nx) {
                    // Without the column test, x = 640 would turn into column 0 of the next row
                    // and join shapes at opposite edges.
                    if (nx < 0 || nx >= screenWidth || ny < 0 || ny >= screenHeight) continue;
                    const int next = ny * screenWidth + nx;
                    if (raster.pixels[next] == 0 || seen[next]) continue;
                    // Marking a pixel when it is queued, not when it is taken out, keeps it from
                    // entering the stack once per lit neighbour.
                    seen[next] = true;
                    pending.push_back(next);
                }
        }
    }
    return groups;
}

constexpr double pi = 3.14159265358979323846;

}  // namespace

TEST(DrawCircle, ReachesTheRoundedSemiAxesOnItsCentreRowAndColumn) {
    struct Case {
        const char* name;
        double cx, cy, radius, aspect;
        std::vector<int> wantRow, wantColumn;  // lit pixels on the centre row and column
    };
    // The expected ends need the radius rounded before the aspect scales it, and the aspect held
    // in 256ths: 7.8485599 becomes 8, then 8 * 179 / 256 = 5.59 gives 6 rows, where the unrounded
    // radius would give 5. Likewise 5 * 179 / 256 = 3.496 gives 3, where 0.7 itself would give 3.5
    // and so 4.
    const Case cases[] = {
        {"Callisto's orbit", 200, 194.44444, 195, defaultAspect, {5, 395}, {52, 336}},
        {"radius and centre halves go to even", 10.5, 11.5, 2.5, 1, {8, 12}, {10, 14}},
        {"radius half goes up to even", 20, 20, 3.5, 1, {16, 24}, {16, 24}},
        {"0.7 acts as 179/256", 50, 50, 5, 0.7, {45, 55}, {47, 53}},
        {"aspect above 1 narrows the width", 80, 50, 10, 1 / 0.7, {73, 87}, {40, 60}},
        {"Jupiter in the Earth view", 200, 19.444445, 5.8485599, 0.7, {194, 206}, {15, 23}},
        {"Jupiter from above", 200, 194.44444, 7.8485599, 0.7, {192, 208}, {188, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Raster raster;
        drawCircle(raster, c.cx, c.cy, c.radius, 9, std::nullopt, c.aspect);
        const int x = int(std::nearbyint(c.cx)), y = int(std::nearbyint(c.cy));
        EXPECT_EQ(litInRow(raster, y), c.wantRow);
        EXPECT_EQ(litInColumn(raster, x), c.wantColumn);
    }
}

TEST(DrawCircle, DrawsAClosedCurveThatHoldsAFill) {
    FillMarks marks;
    const double aspects[] = {0.35, 0.7, defaultAspect, 1, 1.5, 3};
    for (const double aspect : aspects) {
        // Radii rise by 1 up to 40 and by 13 from there to 170, which still fits: the top is then
        // at row 175 - 170 = 5 or lower. A clipped curve could fall into several groups.
        for (int radius = 3; radius <= 170; radius += radius < 40 ? 1 : 13) {
            SCOPED_TRACE("radius " + std::to_string(radius) + " aspect " + std::to_string(aspect));
            Raster raster;
            drawCircle(raster, 320, 175, radius, 1, std::nullopt, aspect);
            EXPECT_EQ(litGroups(raster), 1);
            floodFill(raster, marks, 320, 175, 2, 1);
            EXPECT_EQ(raster.at(320, 175), 2);
            EXPECT_EQ(raster.at(0, 0), 0) << "the fill leaked out";
        }
    }
}

TEST(DrawCircle, QuarterArcsTogetherMakeTheWholeEllipse) {
    Raster whole, quarters;
    drawCircle(whole, 100, 100, 20, 9, std::nullopt, defaultAspect);
    for (int quarter = 0; quarter < 4; ++quarter) {
        // Neighbouring quarters share an end angle, so a pixel lost or shifted at a joint makes
        // the rasters differ.
        drawCircle(quarters, 100, 100, 20, 9, ArcAngles{quarter * pi / 2, (quarter + 1) * pi / 2},
                   defaultAspect);
    }
    EXPECT_EQ(quarters.pixels, whole.pixels);

    Raster first;
    drawCircle(first, 100, 100, 20, 9, ArcAngles{0, pi / 2}, defaultAspect);
    for (int y = 0; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x)
            if (first.at(x, y) != 0) {
                EXPECT_GE(x, 100);
                EXPECT_LE(y, 100);
            }
    EXPECT_EQ(first.at(120, 100), 9);
    EXPECT_EQ(first.at(100, 85), 9);  // 20 * 187 / 256 = 14.6 above the centre
}

TEST(DrawCircle, RunsAnArcAcrossZeroFromEndToEndPixel) {
    // The motion arc: radius 150, vertical semi-axis 150 * 187 / 256 = 109.57. Its end at
    // angle 6.0 lies at (144.03, -30.62) from the centre, its end at 0.3 at (143.30, 32.38).
    Raster raster;
    // A start greater than the end sends the arc through angle 0, at (350, 194), instead of the
    // long way round by pi.
    drawCircle(raster, 200, 194.44444, 150, 9, ArcAngles{6.0, 0.3}, defaultAspect);
    EXPECT_EQ(raster.at(344, 225), 9);
    EXPECT_EQ(raster.at(343, 162), 9);
    EXPECT_EQ(raster.at(350, 194), 9);
    EXPECT_EQ(litGroups(raster), 1);
    for (int y = 0; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x)
            if (raster.at(x, y) != 0) {
                SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
                EXPECT_GE(x, 343);
                EXPECT_GE(y, 162);
                EXPECT_LE(y, 225);
            }

    Raster rest;
    drawCircle(rest, 200, 194.44444, 150, 9, ArcAngles{0.3, 6.0}, defaultAspect);
    EXPECT_EQ(rest.at(350, 194), 0);
    EXPECT_EQ(rest.at(50, 194), 9);
}

// Jupiter from above: a grey disc whose half toward the Sun is bounded by a chord and an arc
// of the rim and filled in light red. The arc's end pixels must meet the chord's, or the fill
// runs out through the grey rim over the whole screen.
TEST(DrawCircle, ArcEndsMeetTheChordOfAHalfDisc) {
    FillMarks marks;
    const double cx = 200, cy = 194.44444, radius = 5.8485599, pi = 3.1415927f;
    const double angles[] = {-0.21, -0.18499590, -0.05, -1e-7, 0, 1e-7, 0.05, 0.21};
    for (const double psi : angles) {
        SCOPED_TRACE(psi);
        const double s = std::sin(psi), c = std::cos(psi);
        // The lit arc is the lower half, from psi + pi to psi. For psi = 0.05 it runs from 3.19
        // across zero to 0.05; for psi at or below zero a turn is added, so that -0.05 runs from
        // 3.09 to 6.23 without crossing.
        const float litArcEnd = float(psi > 0 ? psi : psi + 2 * pi);
        Raster raster;
        drawCircle(raster, cx, cy, radius + 2, 8, std::nullopt, 0.7);
        floodFill(raster, marks, cx, cy - 2, 8, 8);
        // At psi = 0 the chord ends 1.4 * 5.85 = 8.19 from the centre, in the same columns 192 and
        // 208 as the rim, whose radius of 7.85 rounds to 8.
        drawLine(raster, cx + 1.4 * radius * c, cy - radius * s, cx - 1.4 * radius * c,
                 cy + radius * s, 12, solidLine, LineForm::Line);
        drawCircle(raster, cx, cy, radius + 2, 12, ArcAngles{psi + pi, litArcEnd}, 0.7);
        floodFill(raster, marks, cx, cy + 2, 12, 12);

        EXPECT_EQ(raster.at(200, 191), 8);
        EXPECT_EQ(raster.at(200, 197), 12);
        Raster outside = raster;
        // Blacks out the disc's bounding box, 8 columns and 6 rows to each side of (200, 194), so
        // that anything still lit must have leaked.
        drawLine(outside, 192, 188, 208, 200, 0, solidLine, LineForm::FilledBox);
        EXPECT_EQ(countNonZero(outside), 0);
    }
}

TEST(DrawCircle, DrawsOnlyWhatFitsForHugeOrNonFiniteValues) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        double cx, cy, radius, aspect;
        std::optional<ArcAngles> arc;
        int wantLit;
    };
    // At aspect 1e300 the width shrinks to zero, leaving one column of 350 pixels. The huge circle
    // has its top at row 100 and drops only 320 * 320 / 2e9 = 0.00005 rows by the screen's edge,
    // so it lights one full row of 640.
    const Case cases[] = {
        {"NaN centre", nan, 100, 10, defaultAspect, std::nullopt, 0},
        {"infinite radius", 100, 100, inf, defaultAspect, std::nullopt, 0},
        {"NaN aspect", 100, 100, 10, nan, std::nullopt, 0},
        {"NaN angle", 100, 100, 10, defaultAspect, ArcAngles{0, nan}, 0},
        {"negative radius", 100, 100, -10, defaultAspect, std::nullopt, 0},
        {"centre far away", 1e30, 100, 10, defaultAspect, std::nullopt, 0},
        {"radius far beyond the screen", 320, 175, 1e30, defaultAspect, std::nullopt, 0},
        {"huge aspect: a thin upright ellipse", 320, 175, 1e30, 1e300, std::nullopt, 350},
        {"huge circle crossing the screen", 320, 1e9 + 100, 1e9, 1, std::nullopt, 640},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Raster raster;
        drawCircle(raster, c.cx, c.cy, c.radius, 9, c.arc, c.aspect);
        EXPECT_EQ(countNonZero(raster), c.wantLit);
        // The count alone would accept 640 pixels scattered over several rows.
        if (c.wantLit == screenWidth) {
            EXPECT_EQ(litInRow(raster, 100).size(), 640u);
        }
        if (c.wantLit == screenHeight) {
            EXPECT_EQ(litInColumn(raster, 320).size(), 350u);
        }
    }
}
