#include "display/block_copy.h"

Block getBlock(const Raster&, double, double, double, double) { return {}; }
void putBlock(Raster&, double, double, const Block&) {}
