#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "common/output_file.h"
#include "display/raster.h"

// A picture in true colour, rows top to bottom.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;
};

// The raster as it shows through its palette.
Image imageOf(const Raster& raster);
// The picture's bytes into the file, which its owner commits; or into a file of its own,
// put in place whole.
void writePng(const Image& image, OutputFile& out);
void writePng(const Image& image, const std::filesystem::path& path);
// The raster as it shows through its palette, written as an indexed picture: its
// attributes are the indices, so no pixel is converted.
void writePng(const Raster& raster, OutputFile& out);
void writePng(const Raster& raster, const std::filesystem::path& path);
std::optional<Image> readPng(const std::filesystem::path& path);
