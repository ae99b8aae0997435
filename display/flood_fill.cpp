#include "display/flood_fill.h"

void floodFill(Raster&, double, double, int, int) {}
