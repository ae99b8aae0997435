#include "display/draw_circle.h"

void drawCircle(Raster&, double, double, double, int, std::optional<ArcAngles>, double) {}
