#include "chart/curve_labels.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <memory>

#include "chart/chart_page.h"
#include "chart/month_chart.h"
#include "common/release.h"
#include "core/precise_chart_moons.h"

using namespace chart;

TEST(Crosses, TellsASegmentThroughABoxFromOneBesideIt) {
    const Box box{0, 0, 2, 1};
    struct Case {
        double x0, y0, x1, y1;
        bool crosses;
    };
    const Case cases[] = {
        {-1, 0.5, 3, 0.5, true},                                // straight through
        {1, 0.5, 1, 0.6, true},                                 // wholly inside
        {-1, -1, 3, 2, true},                                   // corner to corner
        {-1, 0.5, -0.1, 0.5, false}, {2.1, -1, 2.1, 2, false},  // beside, upright
        {-1, 1, 0.5, 3, false},                                 // past the lower left corner
        {3, 0, 2.5, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x0 << ',' << c.y0 << " to " << c.x1 << ',' << c.y1);
        EXPECT_EQ(crosses(box, c.x0, c.y0, c.x1, c.y1), c.crosses);
    }
}

// On both views of a month with mutual events: each curve named at least once a week, every
// numeral clear of every curve (its own too), of the other numerals and of the mutual
// events' marks.
TEST(PlaceCurveLabels, NamesEachCurveEveryWeekOverNoCurveNorLabel) {
    using SurfaceHandle = std::unique_ptr<cairo_surface_t, Release<cairo_surface_destroy>>;
    using ContextHandle = std::unique_ptr<cairo_t, Release<cairo_destroy>>;
    const SurfaceHandle surface{cairo_image_surface_create(CAIRO_FORMAT_RGB24, 10, 10)};
    const ContextHandle cr{cairo_create(surface.get())};
    for (const View view : {View::westLeft, View::eastLeft}) {
        SCOPED_TRACE(view == View::westLeft ? "west left" : "east left");
        const ChartPage page = monthChart({2027, 1, {}, Paper::a4, view}, preciseChartMoons());
        ASSERT_FALSE(page.mutual.empty());
        const std::vector<Box> marks = mutualMarkBoxes(cr.get(), page);
        const std::vector<CurveLabel> labels = curveLabelsOf(cr.get(), page);

        const double from = page.bands.starts.front(), to = page.bands.starts.back();
        for (int m = 0; m < 4; ++m)
            for (double week = from; week < to; week += 7) {
                SCOPED_TRACE(testing::Message() << "moon " << m << ", week from " << week);
                const double top = yOnPage(page.layout, page.bands, week),
                             bottom = yOnPage(page.layout, page.bands, std::min(to, week + 7));
                EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](const CurveLabel& l) {
                    return l.moon == m && l.box.top >= top && l.box.top < bottom;
                }));
            }
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const Box& box = labels[i].box;
            SCOPED_TRACE(testing::Message() << "label " << i << " of moon " << labels[i].moon);
            EXPECT_GT(box.right - box.left, 0.5);
            for (std::size_t j = i + 1; j < labels.size(); ++j)
                EXPECT_FALSE(box.overlaps(labels[j].box)) << "over label " << j;
            for (const Box& mark : marks) EXPECT_FALSE(box.overlaps(mark));
            for (int m = 0; m < 4; ++m)
                for (const TrackPiece& piece : page.tracks[m])
                    for (std::size_t k = 0; k + 1 < piece.size(); ++k)
                        EXPECT_FALSE(
                            crosses(box, xOnPage(page.layout, view, piece[k].alongRadii),
                                    yOnPage(page.layout, page.bands, piece[k].utJulianDay),
                                    xOnPage(page.layout, view, piece[k + 1].alongRadii),
                                    yOnPage(page.layout, page.bands, piece[k + 1].utJulianDay)))
                            << "over the curve of moon " << m;
        }
    }
}
