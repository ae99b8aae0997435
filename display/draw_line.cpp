#include "display/draw_line.h"

void drawLine(Raster&, double, double, double, double, int, std::uint16_t, LineForm) {}
