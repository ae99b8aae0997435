#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "display/raster.h"

// Angles in radians, 0 pointing right, counter-clockwise on the screen.
struct ArcAngles {
    double start = 0;
    double end = 0;
    bool operator==(const ArcAngles&) const = default;
};

inline constexpr double defaultAspect = 187.0 / 256.0;

// An ellipse (or an arc of it) whose horizontal semi-axis is the radius when aspect < 1 and
// whose vertical semi-axis is the radius otherwise; aspect is taken to the nearest 1/256.
void drawCircle(Raster& raster, double cx, double cy, double radius, int attribute,
                std::optional<ArcAngles> arc, double aspect);

// Where in the raster's pixels drawCircle lights them, only those on the screen, a pixel
// perhaps more than once: what a curve drawn again with the same arguments can replay.
std::vector<std::int32_t> circlePixels(double cx, double cy, double radius,
                                       std::optional<ArcAngles> arc, double aspect);
void lightPixels(Raster& raster, const std::vector<std::int32_t>& pixels, int attribute);
