#include "chart/curve_labels.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace chart {
namespace {

constexpr double gapMm = 0.5;     // between a label and its curve
constexpr int candidateStep = 3;  // places tried an hour apart along a curve
constexpr double discRadii = 1;

struct PagePoint {
    double x, y;
};

// Each curve's pieces on the page, for the boxes to be tested against.
using PagePieces = std::vector<std::vector<PagePoint>>;

bool clearOf(const Box& box, const std::array<PagePieces, 4>& curves) {
    for (const PagePieces& pieces : curves)
        for (const std::vector<PagePoint>& piece : pieces) {
            // The pieces run down the page: only the points near the box's height matter,
            // and none of a piece wholly above or below it.
            if (piece.back().y < box.top || piece.front().y > box.bottom) continue;
            const auto first =
                std::lower_bound(piece.begin(), piece.end(), box.top,
                                 [](const PagePoint& p, double y) { return p.y < y; });
            auto from = first == piece.begin() ? first : first - 1;
            for (auto p = from; p + 1 < piece.end() && p->y <= box.bottom; ++p)
                if (crosses(box, p->x, p->y, (p + 1)->x, (p + 1)->y)) return false;
        }
    return true;
}

}  // namespace

bool crosses(const Box& box, double x0, double y0, double x1, double y1) {
    // Liang and Barsky's clipping: the share of the segment inside each pair of edges.
    double low = 0, high = 1;
    const double dx = x1 - x0, dy = y1 - y0;
    const double p[4] = {-dx, dx, -dy, dy},
                 q[4] = {x0 - box.left, box.right - x0, y0 - box.top, box.bottom - y0};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0)
            low = std::max(low, t);
        else
            high = std::min(high, t);
        if (low > high) return false;
    }
    return true;
}

std::vector<CurveLabel> placeCurveLabels(const PageLayout& layout, View view, const DayBands& bands,
                                         const MoonTracks& tracks,
                                         const std::array<double, 4>& widths, double height,
                                         std::vector<Box> keepClear) {
    std::array<PagePieces, 4> curves;
    for (int m = 0; m < 4; ++m)
        for (const TrackPiece& piece : tracks[m]) {
            std::vector<PagePoint>& points = curves[m].emplace_back();
            for (const TrackPoint& t : piece)
                points.push_back(
                    {xOnPage(layout, view, t.alongRadii), yOnPage(layout, bands, t.utJulianDay)});
        }
    const double discLeft = xOnPage(layout, View::westLeft, -discRadii),
                 discRight = xOnPage(layout, View::westLeft, discRadii);
    const Box inside{layout.chartLeft + 3, layout.chartTop, layout.chartRight - 3,
                     layout.chartBottom};
    const auto fits = [&](const Box& b) {
        return b.left >= inside.left && b.right <= inside.right && b.top >= inside.top &&
               b.bottom <= inside.bottom && (b.right <= discLeft || b.left >= discRight) &&
               std::none_of(keepClear.begin(), keepClear.end(),
                            [&](const Box& k) { return k.overlaps(b); }) &&
               clearOf(b, curves);
    };

    // A place on a curve that a numeral may stand beside: its piece, its point, its moment
    // and how far out from Jupiter it lies. Each curve's, in order of time.
    struct Place {
        std::size_t piece, point;
        double utJulianDay, farOut;
    };
    std::array<std::vector<Place>, 4> candidates;
    for (int m = 0; m < 4; ++m)
        for (std::size_t i = 0; i < tracks[m].size(); ++i)
            for (std::size_t k = 0; k < tracks[m][i].size(); k += candidateStep) {
                const TrackPoint& t = tracks[m][i][k];
                candidates[m].push_back({i, k, t.utJulianDay, std::abs(t.alongRadii)});
            }
    std::array<std::size_t, 4> next{};
    std::vector<CurveLabel> labels;
    const double from = bands.starts.front(), to = bands.starts.back();
    for (double stretch = from; stretch < to; stretch += labelEveryDays)
        for (int m = 0; m < 4; ++m) {
            // The stretch's places farthest out first, of places as far out the earliest:
            // the first where a box fits is the one wanted, and the search ends there.
            const std::vector<Place>& all = candidates[m];
            while (next[m] < all.size() && all[next[m]].utJulianDay < stretch) ++next[m];
            std::vector<Place> places;
            for (; next[m] < all.size() && all[next[m]].utJulianDay < stretch + labelEveryDays;
                 ++next[m])
                places.push_back(all[next[m]]);
            std::stable_sort(places.begin(), places.end(),
                             [](const Place& a, const Place& b) { return a.farOut > b.farOut; });
            const auto labelAt = [&](const Place& place) -> std::optional<CurveLabel> {
                const auto [x, y] = curves[m][place.piece][place.point];
                // Beside the curve on the side away from Jupiter, else towards it; level
                // with the point, or above or below it where the curve slants away.
                const bool outRight = x > layout.centreX();
                for (const bool right : {outRight, !outRight})
                    for (const double shift : {0.0, -0.5, 0.5}) {
                        const double left = right ? x + gapMm : x - gapMm - widths[m],
                                     top = y - height / 2 + shift * (height + gapMm);
                        const Box box{left, top, left + widths[m], top + height};
                        if (fits(box)) return CurveLabel{m, box};
                    }
                return std::nullopt;
            };
            for (const Place& place : places)
                if (const std::optional<CurveLabel> label = labelAt(place)) {
                    labels.push_back(*label);
                    keepClear.push_back(label->box);
                    break;
                }
        }
    return labels;
}

}  // namespace chart
