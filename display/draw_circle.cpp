#include "display/draw_circle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "display/pixel_coordinate.h"

namespace {

constexpr double fullTurn = 2 * std::numbers::pi;

// The other coordinate of the quarter ellipse at this offset along one semi-axis.
double spanAt(double offset, double semiAxis, double otherSemiAxis) {
    if (semiAxis == 0) return otherSemiAxis;
    const double t = offset / semiAxis;
    return otherSemiAxis * std::sqrt(std::max(0.0, 1 - t * t));
}

// Visits the pixels of the ellipse with semi-axes h and v around the whole-pixel centre: one
// pixel per column where the curve is flatter than 45 degrees and one per row where it is
// steeper, each pass running one step past the 45-degree point so that they overlap. Only
// columns and rows of the screen are visited, so the cost does not grow with the radius.
template <class Visit>
void forEachEllipsePixel(double cx, double cy, double h, double v, Visit visit) {
    const double diagonal = std::hypot(h, v);
    const double columnReach = diagonal == 0 ? 0 : std::ceil(h * h / diagonal);
    const double rowReach = diagonal == 0 ? 0 : std::ceil(v * v / diagonal);

    const PixelSpan columns =
        spanOnAxis(cx - std::min(h, columnReach), cx + std::min(h, columnReach), screenWidth);
    for (int x = columns.first; x <= columns.last; ++x) {
        const double dy = nearestPixel(spanAt(std::abs(x - cx), h, v));
        visit(x, cy - dy);
        visit(x, cy + dy);
    }
    const PixelSpan rows =
        spanOnAxis(cy - std::min(v, rowReach), cy + std::min(v, rowReach), screenHeight);
    for (int y = rows.first; y <= rows.last; ++y) {
        const double dx = nearestPixel(spanAt(std::abs(y - cy), v, h));
        visit(cx - dx, y);
        visit(cx + dx, y);
    }
}

// The ellipse's parameter a at a pixel, the angle it has once the ellipse is scaled to a
// circle: the point (h cos a, v sin a) lies in its direction from the centre, up positive.
double parameterAngle(double dx, double dyUp, double h, double v) {
    if (h == 0 || v == 0) return std::atan2(dyUp, dx);
    return std::atan2(dyUp / v, dx / h);
}

// Whether a pixel lies on the arc, decided as the remainder of its parameter angle less the
// start, taken within a full turn, compares with the sweep. Away from the arc's edges and
// their opposites the signs of two cross products decide it; within a hair of them the
// remainder itself is taken, so that its own rounding decides there, as it always has.
class ArcTest {
public:
    ArcTest(ArcAngles arc, double h, double v) : start_(arc.start), h_(h), v_(v) {
        sweep_ = arc.end - arc.start;
        if (sweep_ < 0) sweep_ += fullTurn;
        sweep_ = std::clamp(sweep_, 0.0, fullTurn);
        wide_ = sweep_ > std::numbers::pi;
        startX_ = std::cos(start_);
        startY_ = std::sin(start_);
        endX_ = std::cos(start_ + sweep_);
        endY_ = std::sin(start_ + sweep_);
        // Far wider than the remainder's rounding, which grows with the angles' size.
        margin_ = 1e-9 * std::max({1.0, std::abs(arc.start), std::abs(arc.end)});
        scaleX_ = h == 0 || v == 0 ? 1 : 1 / h;
        scaleY_ = h == 0 || v == 0 ? 1 : 1 / v;
    }

    bool holds(double dx, double dyUp) const {
        const double px = dx * scaleX_, py = dyUp * scaleY_;
        const double fromStart = startX_ * py - startY_ * px;
        const double toEnd = px * endY_ - py * endX_;
        const double margin = margin_ * (std::abs(px) + std::abs(py));
        if (!wide_) {
            if (fromStart > margin && toEnd > margin) return true;
            if (fromStart < -margin || toEnd < -margin) return false;
        } else {
            if (fromStart > margin || toEnd > margin) return true;
            if (fromStart < -margin && toEnd < -margin) return false;
        }
        double along = std::fmod(parameterAngle(dx, dyUp, h_, v_) - start_, fullTurn);
        if (along < 0) along += fullTurn;
        return along <= sweep_;
    }

private:
    double start_, h_, v_;
    double sweep_ = 0;
    bool wide_ = false;
    double startX_ = 0, startY_ = 0, endX_ = 0, endY_ = 0;
    double margin_ = 0;
    double scaleX_ = 1, scaleY_ = 1;
};

// Visits where in the raster's pixels the ellipse or arc lights them, those on the screen.
template <class Visit>
void forEachCirclePixel(double cx, double cy, double radius, std::optional<ArcAngles> arc,
                        double aspect, Visit visit) {
    if (!allFinite(cx, cy, radius, aspect)) return;
    if (arc && !allFinite(arc->start, arc->end)) return;
    const double r = nearestPixel(radius);
    const double quantised = std::nearbyint(aspect * 256) / 256;
    if (r < 0 || quantised < 0) return;
    const double h = quantised < 1 ? r : r / quantised;
    const double v = quantised < 1 ? r * quantised : r;
    cx = nearestPixel(cx);
    cy = nearestPixel(cy);

    auto keep = [&](double x, double y) {
        if (isOnScreen(x, y)) visit(static_cast<std::int32_t>(y * screenWidth + x));
    };
    if (!arc) {
        forEachEllipsePixel(cx, cy, h, v, keep);
        return;
    }
    const ArcTest onArc(*arc, h, v);
    forEachEllipsePixel(cx, cy, h, v, [&](double x, double y) {
        if (onArc.holds(x - cx, cy - y)) keep(x, y);
    });
    // The pixels nearest the two ends belong to the arc, so that it meets what is drawn to
    // them (the chord of a half disc) even where the curve's own pixel there is a hair
    // outside the angles.
    for (const double end : {arc->start, arc->end})
        keep(cx + nearestPixel(h * std::cos(end)), cy - nearestPixel(v * std::sin(end)));
}

}  // namespace

std::vector<std::int32_t> circlePixels(double cx, double cy, double radius,
                                       std::optional<ArcAngles> arc, double aspect) {
    std::vector<std::int32_t> pixels;
    forEachCirclePixel(cx, cy, radius, arc, aspect, [&](std::int32_t at) { pixels.push_back(at); });
    return pixels;
}

void lightPixels(Raster& raster, const std::vector<std::int32_t>& pixels, int attribute) {
    for (const std::int32_t at : pixels)
        raster.put(std::size_t(at), static_cast<std::uint8_t>(attribute));
}

void drawCircle(Raster& raster, double cx, double cy, double radius, int attribute,
                std::optional<ArcAngles> arc, double aspect) {
    forEachCirclePixel(cx, cy, radius, arc, aspect, [&](std::int32_t at) {
        raster.put(std::size_t(at), static_cast<std::uint8_t>(attribute));
    });
}
