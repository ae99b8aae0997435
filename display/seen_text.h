#pragma once

#include <array>
#include <optional>

#include "display/raster.h"
#include "display/text_screen.h"

// What a person sees in each cell of a text row (1 to 25), read off the raster through the
// palette: the character whose glyph the cell shows in two colours, a blank where it shows
// only the background colour, and nothing where it shows anything else (a drawing, or a
// glyph drawn over). Of two characters with the same glyph, the lower code is seen.
using SeenRow = std::array<std::optional<char>, textColumns>;
SeenRow seenRow(const Raster& raster, int row);
