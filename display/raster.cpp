#include "display/raster.h"

Rgb rgbOfColourValue(int colourValue) {
    // Two thirds of full intensity for the primary bits, one third for the secondary ones.
    auto channel = [colourValue](int primaryBit, int secondaryBit) {
        const int level =
            ((colourValue >> primaryBit) & 1) * 2 + ((colourValue >> secondaryBit) & 1);
        return static_cast<std::uint8_t>(level * 0x55);
    };
    return {channel(2, 5), channel(1, 4), channel(0, 3)};
}

Rgb rgbOfPixel(const Raster& raster, int x, int y) {
    return rgbOfColourValue(raster.palette[raster.at(x, y)]);
}
