#pragma once

#include <array>
#include <cstdint>

inline constexpr int glyphWidth = 8;
inline constexpr int glyphHeight = 14;

using Glyph = std::array<std::uint8_t, glyphHeight>;  // one byte a row, bit 7 leftmost

// The glyph of a Latin-1 character; control characters have a blank glyph.
const Glyph& glyphOf(unsigned char latin1);
