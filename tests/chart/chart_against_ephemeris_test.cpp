// The month's page rendered to PNG and read back: every curve stands where the ephemeris puts
// its moon, and is broken where the moon is hidden.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "chart/chart_page.h"
#include "chart/month_chart.h"
#include "chart/moon_styles.h"
#include "chart/write_chart.h"
#include "common/release.h"
#include "core/precise_chart_moons.h"
#include "display/devices/png_io.h"
#include "ephemeris/jupiter_sky.h"
#include "tests/chart/hidden_by_ephemeris.h"
#include "tests/support/temp_folder.h"

using namespace chart;

namespace {

constexpr int dotsPerInch = 200;
constexpr double pxPerMm = dotsPerInch / 25.4;
const double moonHues[4] = {0, 224, 131, 290};  // of the curves' colours, in degrees

// A pixel's hue in degrees and its colour's strength (0 white or grey, 255 full colour).
struct Tint {
    double hue, strength;
};
Tint tintOf(const Rgb& p) {
    const int high = std::max({p.red, p.green, p.blue}), low = std::min({p.red, p.green, p.blue});
    const double c = high - low;
    if (c == 0) return {0, 0};
    double hue = high == p.red     ? std::fmod((p.green - p.blue) / c + 6, 6)
                 : high == p.green ? (p.blue - p.red) / c + 2
                                   : (p.red - p.green) / c + 4;
    return {hue * 60, c};
}

// Whether the pixel shows moon m's curve: its hue, in a colour clearly stronger than a blend.
double moonWeight(const Rgb& p, int m) {
    const Tint tint = tintOf(p);
    const double off = std::fabs(std::remainder(tint.hue - moonHues[m], 360));
    return tint.strength >= 25 && off < 22 ? tint.strength : 0;
}

bool isNeutral(const Rgb& p) {
    return p.red == p.green && p.green == p.blue;
}

// What the picture shows of the bands, in pixels: the disc's centre and half width (one of
// Jupiter's radii) from its grey band, and the frame's upper and lower edges.
struct SeenBands {
    double centre, radius, top, bottom;
};

SeenBands seenBands(const Image& image) {
    // The frame: the black lines of the column a few millimetres inside its left edge.
    const int quarter = image.width / 4;
    int left = 0;
    const Rgb* row = &image.pixels[image.height / 2 * image.width];
    for (int x = 0; x < quarter; ++x)
        if (isNeutral(row[x]) && row[x].red < 90) left = x;  // the last dark one, the frame
    // Its left line's ends, roughly, as the longest dark run of its column; then its upper
    // and lower lines, a little to the right.
    int runStart = 0, bestStart = 0, bestLength = 0;
    for (int y = 0; y < image.height; ++y) {
        const Rgb& p = image.pixels[y * image.width + left];
        if (!isNeutral(p) || p.red >= 90) {
            runStart = y + 1;
        } else if (y + 1 - runStart > bestLength) {
            bestStart = runStart;
            bestLength = y + 1 - runStart;
        }
    }
    EXPECT_GT(bestLength, image.height / 2);
    // A line's centre: the middle of its darkness over the rows about it, in a column a few
    // millimetres into the frame where no curve crosses it.
    const auto lineCentre = [&](int near) {
        for (int column = left + int(3 * pxPerMm); column < left + int(20 * pxPerMm); ++column) {
            double weight = 0, moment = 0;
            bool clean = true;
            for (int y = near - 4; y <= near + 4; ++y) {
                const Rgb& p = image.pixels[y * image.width + column];
                clean = clean && isNeutral(p);
                weight += 255 - p.red;
                moment += (255 - p.red) * (y + 0.5);
            }
            if (clean) return moment / weight;
        }
        ADD_FAILURE() << "no clean column";
        return 0.0;
    };
    SeenBands seen{};
    seen.top = lineCentre(bestStart + 1);
    seen.bottom = lineCentre(bestStart + bestLength - 2);

    // The disc's band, first roughly, by its grey; then, in the rows where nothing crosses it,
    // its coverage summed.
    std::vector<int> grey;
    for (int y = int(seen.top) + 4; y < int(seen.bottom) - 4; ++y)
        for (int x = left; x < image.width * 0.6; ++x)
            if (image.pixels[y * image.width + x] == Rgb{217, 217, 217}) grey.push_back(x);
    if (grey.empty()) {
        ADD_FAILURE() << "no band";
        return seen;
    }
    std::nth_element(grey.begin(), grey.begin() + grey.size() / 2, grey.end());
    const int roughCentre = grey[grey.size() / 2], reach = int(4 * pxPerMm);
    std::vector<double> centres, widths;
    for (int y = int(seen.top) + 4; y < int(seen.bottom) - 4; ++y) {
        const Rgb* r = &image.pixels[y * image.width];
        double covered = 0, moment = 0;
        bool clean = true;
        for (int x = roughCentre - reach; x <= roughCentre + reach && clean; ++x) {
            clean = isNeutral(r[x]) && r[x].red >= 200;
            const double c = (255 - r[x].red) / (255.0 - 217);
            covered += c;
            moment += c * (x + 0.5);
        }
        if (clean && covered > 2) {
            centres.push_back(moment / covered);
            widths.push_back(covered);
        }
    }
    EXPECT_GE(centres.size(), 20u);
    std::nth_element(centres.begin(), centres.begin() + centres.size() / 2, centres.end());
    std::nth_element(widths.begin(), widths.begin() + widths.size() / 2, widths.end());
    seen.centre = centres[centres.size() / 2];
    seen.radius = widths[widths.size() / 2] / 2;
    return seen;
}

// A run of moon m's colour in a pixel row: the middle of its colour and how many pixels of
// full colour it adds up to.
struct StrokeRun {
    double centre, area;
};

// Moon m's run in row y nearest to x, within 3 mm; none where the curve is not drawn there.
std::optional<StrokeRun> runNear(const Image& image, int m, int y, double x) {
    const MoonStyle& style = moonStyles[m];
    const double full = 255 * (std::max({style.red, style.green, style.blue}) -
                               std::min({style.red, style.green, style.blue}));
    const int reach = int(3 * pxPerMm);
    std::optional<StrokeRun> best;
    double weight = 0, moment = 0;
    const auto endRun = [&] {
        if (weight > 0) {
            const StrokeRun run{moment / weight, weight / full};
            if (!best || std::fabs(run.centre - x) < std::fabs(best->centre - x)) best = run;
        }
        weight = moment = 0;
    };
    for (int k = std::max(0, int(x) - reach); k <= std::min(image.width - 1, int(x) + reach); ++k) {
        const double w = moonWeight(image.pixels[y * image.width + k], m);
        if (w == 0) endRun();
        weight += w;
        moment += w * (k + 0.5);
    }
    endRun();
    return best;
}

struct Case {
    const char* what;
    ChartRequest request;
};

}  // namespace

TEST(ChartAgainstEphemeris, EachCurveStandsWhereTheMoonIsAndBreaksWhereItIsHidden) {
    const Case cases[] = {
        {"2027-01, Io and Europa behind the disc, Callisto in its shadow, west left",
         {2027, 1, {}, Paper::a4, View::westLeft}},
        {"2025-04, Callisto passing just clear of the disc, east left",
         {2025, 4, {}, Paper::a4, View::eastLeft}},
        {"2026-07 on letter paper, days at UT+5:30",
         {2026, 7, {DayZone::Kind::fixedOffset, -5.5}, Paper::letter, View::westLeft}},
    };
    const char* const names[] = {"Io", "Europa", "Ganymede", "Callisto"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const ChartPage page = monthChart(c.request, preciseChartMoons());
        {
            OutputFile out(folder.path() / "chart.png");
            writeChart(page, out, ChartFormat::png, dotsPerInch);
        }
        std::optional<Image> image = readPng(folder.path() / "chart.png");
        ASSERT_TRUE(image);
        // The first page alone: the events that run on stand on a second under it.
        image->height = std::min(image->height, int(std::lround(page.layout.heightMm * pxPerMm)));
        image->pixels.resize(std::size_t(image->width) * std::size_t(image->height));
        const SeenBands seen = seenBands(*image);
        // A curve's numeral beside it, in its colour, is not its stroke: its rows are not read.
        const std::unique_ptr<cairo_surface_t, Release<cairo_surface_destroy>> surface{
            cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1)};
        const std::unique_ptr<cairo_t, Release<cairo_destroy>> cr{cairo_create(surface.get())};
        const std::vector<CurveLabel> labels = curveLabelsOf(cr.get(), page);
        const auto besideNumeral = [&](int m, int row) {
            return std::any_of(labels.begin(), labels.end(), [&](const CurveLabel& l) {
                return l.moon == m && row + 1 >= l.box.top * pxPerMm &&
                       row <= l.box.bottom * pxPerMm;
            });
        };
        // The band is two radii of the scale the title gives, about 2 mm a radius.
        EXPECT_NEAR(seen.radius / pxPerMm, page.layout.mmPerRadius, 0.03);

        const int days = page.bands.days();
        const double first =
            julianDayOf(c.request.year, c.request.month, 1) + c.request.zone.utOffsetHours / 24;
        const double east = c.request.view == View::westLeft ? 1 : -1;
        std::mt19937 random(c.request.year * 100 + c.request.month);
        std::uniform_real_distribution<double> moment(first, first + days);
        for (int m = 0; m < 4; ++m) {
            SCOPED_TRACE(names[m]);
            int seenCount = 0, hiddenCount = 0;
            double worst = 0;
            for (int k = 0; k < 200; ++k) {
                // The moment of the middle of a pixel row, where a stroke's middle crosses it.
                const int row =
                    int(seen.top + (moment(random) - first) / days * (seen.bottom - seen.top));
                const double t = first + (row + 0.5 - seen.top) / (seen.bottom - seen.top) * days;
                const auto alongAt = [&](double moment) {
                    return ephemeris::jupiterSkyAt(moment).fromEarth[m].alongKm /
                           ephemeris::jupiterEquatorialRadiusKm;
                };
                const double x = seen.centre + east * alongAt(t) * seen.radius;
                // Hidden, by the ephemeris, for 40 minutes on either side: no stroke there.
                bool hidden = true;
                for (double dt = -40; dt <= 40 && hidden; dt += 10)
                    hidden = hiddenByEphemeris(m, t + dt / 1440);
                const std::optional<StrokeRun> run = runNear(*image, m, row, x);
                if (hidden) {
                    ++hiddenCount;
                    EXPECT_FALSE(run && std::fabs(run->centre - x) < 0.5 * pxPerMm)
                        << "drawn while hidden at JD " << t;
                    continue;
                }
                // A whole stroke crosses the row over its width times sqrt(1 + slope^2),
                // the slope in pixels across for one down; a run cut by a dash's gap, a
                // crossing curve or a piece's end is not read.
                const double rowDays = days / (seen.bottom - seen.top);
                const double slope =
                    (alongAt(t + rowDays / 2) - alongAt(t - rowDays / 2)) * seen.radius;
                const double stroke = moonStyles[m].widthMm * pxPerMm;
                if (!run || std::fabs(run->area / (stroke * std::hypot(1, slope)) - 1) > 0.12 ||
                    std::fabs(slope) > 8 || besideNumeral(m, row))
                    continue;
                ++seenCount;
                worst = std::max(worst, std::fabs(run->centre - x) / pxPerMm);
            }
            std::printf("%s %s: %d moments read, worst %.3f mm; %d hidden\n", c.what, names[m],
                        seenCount, worst, hiddenCount);
            EXPECT_LE(worst, 0.2) << "mm from the ephemeris' offset";
            // The rest fall in a dash's gap, on another curve, where a curve runs nearly
            // across the page, or close to a hidden stretch.
            EXPECT_GE(seenCount, 60);
            if (c.request.month == 1 && m < 2) {
                EXPECT_GT(hiddenCount, 0);
            }
            if (c.request.month == 4 && m == 3) {
                EXPECT_EQ(hiddenCount, 0);
                EXPECT_EQ(page.tracks[3].size(), 1u) << "Callisto's curve is broken";
            }
        }
    }
}
