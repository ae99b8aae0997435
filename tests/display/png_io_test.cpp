#include "display/png_io.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

namespace {

// A file of the test's own, removed when the test ends.
struct TempFile {
    explicit TempFile(const char* name)
        : path(std::filesystem::temp_directory_path() /
               (std::string("moonscope_") + std::to_string(::getpid()) + "_" + name)) {}
    ~TempFile() { std::filesystem::remove(path); }
    std::filesystem::path path;
};

}  // namespace

TEST(Png, RoundTripsTheScreenThroughThePalette) {
    Raster raster;
    for (int y = 0; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x) raster.set(x, y, (x / 8 + y) % 16);
    raster.set(639, 0, 14);
    raster.palette[9] = 32;  // red at one third: the palette in force, not the default
    const Image image = imageOf(raster);
    TempFile file("round_trip.png");
    writePng(image, file.path);

    const std::optional<Image> back = readPng(file.path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 640);
    EXPECT_EQ(back->height, 350);
    EXPECT_TRUE(back->pixels == image.pixels);
    // Rows run top to bottom: the last pixel of the first row is yellow, colour value 62.
    EXPECT_EQ(back->pixels[639], (Rgb{0xFF, 0xFF, 0x55}));
    // (8, 1) has attribute 2 and (0, 9) attribute 9, shown as the colour value 32.
    EXPECT_EQ(back->pixels[640 + 8], (Rgb{0, 0xAA, 0}));
    EXPECT_EQ(back->pixels[9 * 640], (Rgb{0x55, 0, 0}));
}

TEST(Png, ReadingAnythingButAPictureGivesNothing) {
    TempFile good("good.png");
    writePng(imageOf(Raster{}), good.path);
    std::ifstream in(good.path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};

    const std::string contents[] = {
        "", "not a picture at all\n", bytes.substr(0, 8),  // the signature alone
        bytes.substr(0, bytes.size() / 2),                 // cut off in the middle of the pixels
    };
    TempFile bad("bad.png");
    for (const std::string& content : contents) {
        SCOPED_TRACE(content.size());
        std::ofstream(bad.path, std::ios::binary) << content;
        EXPECT_FALSE(readPng(bad.path));
    }
    EXPECT_FALSE(readPng(bad.path.string() + ".missing"));
}

TEST(Png, WritingWhereNoFileCanBeThrows) {
    EXPECT_THROW(writePng(imageOf(Raster{}), "/nonexistent-folder/screen.png"), std::runtime_error);
    EXPECT_THROW(writePng(Image{2, 2, {Rgb{}}}, "/tmp/never.png"), std::invalid_argument);
}
