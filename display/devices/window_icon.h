#pragma once

#include <cstdint>

// An icon for the window: rows top to bottom, each pixel 0xAARRGGBB. The program hands its
// own to the window; without one the desktop shows one of its own.
struct WindowIcon {
    int width = 0;
    int height = 0;
    const std::uint32_t* argb = nullptr;
};
