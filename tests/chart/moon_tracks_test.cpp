#include "chart/moon_tracks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "chart/day_bands.h"
#include "chart/page_layout.h"
#include "chart/precise_spots.h"
#include "ephemeris/jupiter_sky.h"

namespace {

// The page's millimetres of a point of the curve: along the band from its centre, and down.
struct Mm {
    double x, y;
};

double distanceToChord(Mm p, Mm a, Mm b) {
    const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
    if (length == 0) return std::hypot(p.x - a.x, p.y - a.y);
    const double along = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, length);
    return std::hypot(p.x - (a.x + along * dx / length), p.y - (a.y + along * dy / length));
}

}  // namespace

// Every chord of every curve, against the ephemeris at points between its ends: no chord
// strays 0.04 mm from the curve on an A4 page, in a month where Io rounds its turns tightest
// (the bands of February are the tallest, but the bend across them is what counts).
TEST(MoonTracks, NoChordStraysFromTheCurveByMoreThanFourHundredthsOfAMillimetre) {
    for (const int month : {1, 2}) {
        SCOPED_TRACE(month);
        const DayBands bands = dayBandsOf(2027, month, {});
        const PageLayout layout = pageLayoutOf(Paper::a4, bands.days());
        const MoonTracks tracks =
            moonTracks(preciseMoonSpots, bands.starts.front(), bands.starts.back());
        const auto onPage = [&](int m, double t) {
            const double along = ephemeris::jupiterSkyAt(t).fromEarth[m].alongKm /
                                 ephemeris::jupiterEquatorialRadiusKm;
            return Mm{xOnPage(layout, View::westLeft, along), yOnPage(layout, bands, t)};
        };
        for (int m = 0; m < 4; ++m) {
            double worst = 0;
            for (const TrackPiece& piece : tracks[m]) {
                ASSERT_GE(piece.size(), 2u);
                for (std::size_t k = 1; k < piece.size(); ++k) {
                    const Mm a{xOnPage(layout, View::westLeft, piece[k - 1].alongRadii),
                               yOnPage(layout, bands, piece[k - 1].utJulianDay)};
                    const Mm b{xOnPage(layout, View::westLeft, piece[k].alongRadii),
                               yOnPage(layout, bands, piece[k].utJulianDay)};
                    for (const double f : {0.25, 0.5, 0.75}) {
                        const double t = piece[k - 1].utJulianDay +
                                         f * (piece[k].utJulianDay - piece[k - 1].utJulianDay);
                        worst = std::max(worst, distanceToChord(onPage(m, t), a, b));
                    }
                }
            }
            EXPECT_LT(worst, 0.04) << "moon " << m;
            // Io's turns bend its chords measurably: the comparison sees the curve.
            if (m == 0) {
                EXPECT_GT(worst, 0.001);
            }
        }
    }
}

// Each piece ends where the moon goes out of sight: just before it is seen, just after it is
// hidden; and between pieces the moon is hidden all the time.
TEST(MoonTracks, BreaksEachCurveWithinASecondOfWhereItsMoonIsHidden) {
    const double from = julianDayOf(2027, 1, 1), to = julianDayOf(2027, 1, 8);
    const MoonTracks tracks = moonTracks(preciseMoonSpots, from, to);
    const double second = 1.0 / 86400;
    for (int m = 0; m < 4; ++m) {
        SCOPED_TRACE(m);
        for (std::size_t k = 0; k < tracks[m].size(); ++k) {
            const TrackPiece& piece = tracks[m][k];
            if (piece.front().utJulianDay > from) {
                EXPECT_FALSE(preciseMoonSpots(piece.front().utJulianDay)[m].hidden);
                EXPECT_TRUE(preciseMoonSpots(piece.front().utJulianDay - second)[m].hidden);
            }
            if (piece.back().utJulianDay < to) {
                EXPECT_FALSE(preciseMoonSpots(piece.back().utJulianDay)[m].hidden);
                EXPECT_TRUE(preciseMoonSpots(piece.back().utJulianDay + second)[m].hidden);
            }
            if (k == 0) continue;
            const double gapFrom = tracks[m][k - 1].back().utJulianDay;
            for (double t = gapFrom + second; t < piece.front().utJulianDay; t += 1.0 / 1440)
                EXPECT_TRUE(preciseMoonSpots(t)[m].hidden);
        }
    }
    // In that week Io is hidden three or four times (behind the disc, in the shadow).
    EXPECT_GE(tracks[0].size(), 4u);
}
