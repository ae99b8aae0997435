#pragma once

#include "common/block.h"
#include "display/raster.h"

// Saves the rectangle between two corners, both included; only its part on the screen.
Block getBlock(const Raster& raster, double x1, double y1, double x2, double y2);
// Puts a saved block back with its rectangle's top left corner at the point, replacing what
// is there; what would fall off the screen is left out.
void putBlock(Raster& raster, double x, double y, const Block& block);
