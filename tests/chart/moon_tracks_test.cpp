#include "chart/moon_tracks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "chart/day_bands.h"
#include "chart/page_layout.h"
#include "core/precise_chart_moons.h"
#include "ephemeris/jupiter_sky.h"
#include "events/event_search.h"
#include "tests/chart/hidden_by_ephemeris.h"

using namespace chart;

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
        const double from = bands.starts.front(), to = bands.starts.back();
        const events::JupiterTrack track = events::searchTrack(from, to);
        const MoonTracks tracks =
            moonTracks(preciseOffsetsOver(track, from, to),
                       preciseHiddenSpans(events::findEvents(track, from, to), from, to), from, to);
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

// A small sky: the offsets are the time, and the spans cover each case of how they lie.
TEST(MoonTracks, BreaksEachCurveExactlyAtItsSpansHoweverTheyLie) {
    constexpr double from = 100, to = 101, minute = 1.0 / 1440;
    const OffsetModel offsets = [](double t) { return MoonOffsets{t, -t, 2 * t, 0}; };
    const HiddenSpans hidden = {
        std::vector<Span>{{100.5, 100.5 + 2 * minute}},       // a graze, shorter than a step
        std::vector<Span>{{100.25, 100.3}, {100.2, 100.26}},  // overlapping, out of order
        std::vector<Span>{{99.5, 100.1}, {100.9, 101.5}},     // over the span's edges
        std::vector<Span>{},
    };
    const MoonTracks tracks = moonTracks(offsets, hidden, from, to);
    const std::vector<std::vector<Span>> wantPieces = {
        {{100, 100.5}, {100.5 + 2 * minute, 101}},
        {{100, 100.2}, {100.3, 101}},
        {{100.1, 100.9}},
        {{100, 101}},
    };
    for (int m = 0; m < 4; ++m) {
        SCOPED_TRACE(m);
        ASSERT_EQ(tracks[m].size(), wantPieces[m].size());
        for (std::size_t k = 0; k < tracks[m].size(); ++k) {
            const TrackPiece& piece = tracks[m][k];
            EXPECT_EQ(piece.front().utJulianDay, wantPieces[m][k].from);
            EXPECT_EQ(piece.back().utJulianDay, wantPieces[m][k].to);
            for (std::size_t j = 0; j < piece.size(); ++j) {
                EXPECT_EQ(piece[j].alongRadii, offsets(piece[j].utJulianDay)[m]);
                if (j > 0) {
                    EXPECT_GT(piece[j].utJulianDay, piece[j - 1].utJulianDay);
                    EXPECT_LE(piece[j].utJulianDay - piece[j - 1].utJulianDay,
                              trackStepDays + 1e-9);
                }
            }
        }
    }
}

// Where the chart breaks a precise curve, the ephemeris itself has the moon's centre behind
// the disc or in the shadow (reckoned here the plain way, with Jupiter's oblate figure):
// at each gap's middle, and not a minute before or after it.
TEST(MoonTracks, BreaksThePreciseCurvesWhereTheEphemerisHidesTheMoon) {
    const double from = julianDayOf(2027, 1, 1), to = julianDayOf(2027, 1, 15);
    const events::JupiterTrack track = events::searchTrack(from, to);
    const MoonTracks tracks =
        moonTracks(preciseOffsetsOver(track, from, to),
                   preciseHiddenSpans(events::findEvents(track, from, to), from, to), from, to);
    const double minute = 1.0 / 1440;
    for (int m = 0; m < 4; ++m) {
        SCOPED_TRACE(m);
        for (std::size_t k = 1; k < tracks[m].size(); ++k) {
            const double end = tracks[m][k - 1].back().utJulianDay;
            const double start = tracks[m][k].front().utJulianDay;
            EXPECT_TRUE(hiddenByEphemeris(m, (end + start) / 2));
            EXPECT_FALSE(hiddenByEphemeris(m, end - minute));
            EXPECT_FALSE(hiddenByEphemeris(m, start + minute));
        }
    }
    // In those two weeks Io is hidden eight times, behind the disc or in the shadow.
    EXPECT_GE(tracks[0].size(), 8u);
}
