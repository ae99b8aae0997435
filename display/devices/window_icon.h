#pragma once

#include <cstdint>

// The program's icon, a part of its own screen made into a table at build time: rows top to
// bottom, each pixel 0xAARRGGBB.
struct WindowIcon {
    int width;
    int height;
    const std::uint32_t* argb;
};

extern const WindowIcon windowIcon;
