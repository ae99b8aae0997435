#pragma once

#include "display/block.h"
#include "display/raster.h"

// Saves the rectangle between two corners, both included.
Block getBlock(const Raster& raster, double x1, double y1, double x2, double y2);
// Puts a saved block back with its top left pixel at the point, replacing what is there.
void putBlock(Raster& raster, double x, double y, const Block& block);
