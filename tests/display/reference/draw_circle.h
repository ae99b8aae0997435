/*
 * Plots an ellipse or arc by walking its outline twice, by columns where it runs flat and by rows
 * where it runs steep, so that neither part has gaps. drawCircle turns radius and aspect into two
 * semi-axes, forEachEllipsePixel hands candidate pixels to a callback, and for an arc the callback
 * keeps those whose angle lies within the sweep.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "display/draw_circle.h"
#include "tests/display/reference/pixel_rules.h"

// The ellipse and arc as first written: a square root and a rounding call at every column
// and row, an arctangent and a remainder at every pixel of an arc. The program's drawer
// must light the same pixels.
namespace reference {

inline constexpr double fullTurn = 2 * std::numbers::pi;

inline double spanAt(double offset, double semiAxis, double otherSemiAxis) {
    if (semiAxis == 0) return otherSemiAxis;
    const double t = offset / semiAxis;
    // Clamping at 0 keeps the root real when a rounded centre or limit puts the offset beyond the
    // semi-axis.
    return otherSemiAxis * std::sqrt(std::max(0.0, 1 - t * t));
}

template <class Visit>
void forEachEllipsePixel(double cx, double cy, double h, double v, Visit visit) {
    // The outline has slope 1 at h * h / diagonal across and v * v / diagonal up. Rounding both up
    // makes the two passes meet: for h = v = 10 the point is 7.07, so each pass reaches 8.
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

inline double parameterAngle(double dx, double dyUp, double h, double v) {
    if (h == 0 || v == 0) return std::atan2(dyUp, dx);
    // Dividing by the semi-axes gives the angle on the unstretched circle, the same measure that
    // the cosine and sine of the arc's end points use below.
    return std::atan2(dyUp / v, dx / h);
}

inline void drawCircle(Raster& raster, double cx, double cy, double radius, int attribute,
                       std::optional<ArcAngles> arc, double aspect) {
    if (!allFinite(cx, cy, radius, aspect)) return;
    if (arc && !allFinite(arc->start, arc->end)) return;
    const double r = nearestPixel(radius);
    // The aspect is held in steps of 1/256: 0.7 becomes 179/256, so radius 100 gives h = 100 and v
    // = 69.92.
    const double quantised = std::nearbyint(aspect * 256) / 256;
    if (r < 0 || quantised < 0) return;
    const double h = quantised < 1 ? r : r / quantised;
    const double v = quantised < 1 ? r * quantised : r;
    cx = nearestPixel(cx);
    cy = nearestPixel(cy);

    if (!arc) {
        forEachEllipsePixel(cx, cy, h, v,
                            [&](double x, double y) { plotPixel(raster, x, y, attribute); });
        return;
    }
    double sweep = arc->end - arc->start;
    // An arc from 6 to 1 passes through angle 0: the difference of -5 becomes a sweep of about
    // 1.28.
    if (sweep < 0) sweep += fullTurn;
    sweep = std::clamp(sweep, 0.0, fullTurn);
    forEachEllipsePixel(cx, cy, h, v, [&](double x, double y) {
        double along = std::fmod(parameterAngle(x - cx, cy - y, h, v) - arc->start, fullTurn);
        // The remainder takes the sign of its dividend, so angles before the start come out
        // negative and need one more turn.
        if (along < 0) along += fullTurn;
        if (along <= sweep) plotPixel(raster, x, y, attribute);
    });
    // The end pixels are plotted separately, since rounding to whole pixels can push their angles
    // just outside the sweep.
    for (const double end : {arc->start, arc->end}) {
        plotPixel(raster, cx + nearestPixel(h * std::cos(end)),
                  cy - nearestPixel(v * std::sin(end)), attribute);
    }
}

}  // namespace reference
