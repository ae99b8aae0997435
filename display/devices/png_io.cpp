#include "display/devices/png_io.h"

#include <png.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace {

// Pictures larger than this are refused on reading rather than allocated.
constexpr long long largestPixelCount = 1LL << 26;

// Speed before size: a picture of a few flat colours compresses well at any level. libpng
// encodes into memory, so that the file is written only through OutputFile, which never
// removes what it did not make.
void writeFast(png_image& png, OutputFile& out, const void* pixels, const void* colormap) {
    png.version = PNG_IMAGE_VERSION;
    png.flags = PNG_IMAGE_FLAG_FAST;
    // Room for the worst case, of which only the pages written are ever touched.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    const auto bytes = std::make_unique_for_overwrite<unsigned char[]>(size);
    if (!png_image_write_to_memory(&png, bytes.get(), &size, 0, pixels, 0, colormap))
        throw std::runtime_error("cannot write " + out.target().string() + ": " + png.message);
    out.write(bytes.get(), size);
}

template <typename Picture>
void writePngFile(const Picture& picture, const std::filesystem::path& path) {
    OutputFile out(path);
    writePng(picture, out);
    out.commit();
}

}  // namespace

Image imageOf(const Raster& raster) {
    Image image{screenWidth, screenHeight, std::vector<Rgb>(raster.pixels.size())};
    colourRows(raster, 0, screenHeight, image.pixels.data(), [](Rgb rgb) { return rgb; });
    return image;
}

void writePng(const Image& image, OutputFile& out) {
    static_assert(sizeof(Rgb) == 3, "Rgb rows are written as packed bytes");
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != std::size_t(image.width) * std::size_t(image.height))
        throw std::invalid_argument("writePng: the pixels do not fill the picture");
    png_image png{};
    png.width = png_uint_32(image.width);
    png.height = png_uint_32(image.height);
    png.format = PNG_FORMAT_RGB;
    writeFast(png, out, image.pixels.data(), nullptr);
}

void writePng(const Raster& raster, OutputFile& out) {
    const std::array<Rgb, 16> colormap = paletteColours(raster);
    png_image png{};
    png.width = screenWidth;
    png.height = screenHeight;
    png.format = PNG_FORMAT_RGB_COLORMAP;
    png.colormap_entries = colormap.size();
    writeFast(png, out, raster.pixels.data(), colormap.data());
}

void writePng(const Image& image, const std::filesystem::path& path) {
    writePngFile(image, path);
}

void writePng(const Raster& raster, const std::filesystem::path& path) {
    writePngFile(raster, path);
}

std::optional<Image> readPng(const std::filesystem::path& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return std::nullopt;
    if (png.width == 0 || png.height == 0 ||
        (long long)png.width * (long long)png.height > largestPixelCount) {
        png_image_free(&png);
        return std::nullopt;
    }
    png.format = PNG_FORMAT_RGB;
    Image image{int(png.width), int(png.height), {}};
    image.pixels.resize(std::size_t(png.width) * png.height);
    // Transparent pixels are composed over black, as the screen would show them.
    const png_color black{0, 0, 0};
    if (!png_image_finish_read(&png, &black, image.pixels.data(), 0, nullptr)) {
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}
