#pragma once

#include "display/devices/png_io.h"

// How the 640 x 350 screen fills a window or picture of some size: in the largest 4:3 area
// that fits, centred, first enlarged by whole factors, each pixel a block, to the next size at
// least as large as the area, then filtered linearly down to it. Every row and column so keeps
// its weight; at whole factors the linear step changes nothing.
inline constexpr int shownScreenHeight = 480;  // the 640 columns' height at 4:3

struct SharpScaling {
    int areaX = 0, areaY = 0, areaWidth = 0, areaHeight = 0;
    int factorX = 1, factorY = 1;  // of the whole-factor picture, 640 fx by 350 fy
};

SharpScaling sharpScalingFor(int width, int height);

// The screen's picture as a window of that size shows it, black around the area.
Image scaleSharply(const Image& screen, int width, int height);
