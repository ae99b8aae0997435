#pragma once

#include "display/raster.h"

// Paints every pixel connected to the point, over any attribute but the border attribute.
void floodFill(Raster& raster, double x, double y, int fillAttribute, int borderAttribute);
