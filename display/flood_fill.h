#pragma once

#include <cstdint>
#include <vector>

#include "display/raster.h"

// Which pixels a fill has painted, kept from one fill to the next so that a small fill
// neither allocates nor clears a screen's worth of marks: each fill marks with a number of
// its own, and the marks are cleared only when the numbers run out.
class FillMarks {
public:
    void beginFill();
    bool isPainted(int at) const { return marks_[std::size_t(at)] == current_; }
    void paint(int at) { marks_[std::size_t(at)] = current_; }

private:
    std::vector<std::uint8_t> marks_;
    std::uint8_t current_ = 0;
};

// Paints every pixel connected to the point, over any attribute but the border attribute.
void floodFill(Raster& raster, FillMarks& marks, double x, double y, int fillAttribute,
               int borderAttribute);
