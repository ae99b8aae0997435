#include "display/devices/png_io.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/support/temp_folder.h"

TEST(Png, RoundTripsTheScreenThroughThePalette) {
    Raster raster;
    for (int y = 0; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x) raster.set(x, y, (x / 8 + y) % 16);
    raster.set(639, 0, 14);
    raster.palette[9] = 32;  // red at one third: the palette in force, not the default
    raster.palette[12] = raster.palette[4];  // two attributes showing one colour
    const Image image = imageOf(raster);
    // Rows run top to bottom: the last pixel of the first row is yellow, colour value 62.
    EXPECT_EQ(image.pixels[639], (Rgb{0xFF, 0xFF, 0x55}));
    // (8, 1) has attribute 2 and (0, 9) attribute 9, shown as the colour value 32.
    EXPECT_EQ(image.pixels[640 + 8], (Rgb{0, 0xAA, 0}));
    EXPECT_EQ(image.pixels[9 * 640], (Rgb{0x55, 0, 0}));

    // Written in true colour or as the raster's own indices, it reads back as it shows.
    const TempFolder folder;
    for (const bool indexed : {false, true}) {
        SCOPED_TRACE(indexed ? "indexed" : "true colour");
        const std::filesystem::path file = folder.path() / (indexed ? "indexed.png" : "rgb.png");
        if (indexed)
            writePng(raster, file);
        else
            writePng(image, file);
        const std::optional<Image> back = readPng(file);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->width, 640);
        EXPECT_EQ(back->height, 350);
        EXPECT_TRUE(back->pixels == image.pixels);
    }
}

TEST(Png, ReadingAnythingButAPictureGivesNothing) {
    const TempFolder folder;
    const std::filesystem::path good = folder.path() / "good.png";
    writePng(imageOf(Raster{}), good);
    std::ifstream in(good, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};

    const std::string contents[] = {
        "", "not a picture at all\n", bytes.substr(0, 8),  // the signature alone
        bytes.substr(0, bytes.size() / 2),                 // cut off in the middle of the pixels
    };
    for (const std::string& content : contents) {
        SCOPED_TRACE(content.size());
        EXPECT_FALSE(readPng(folder.write("bad.png", content)));
    }
    EXPECT_FALSE(readPng(folder.path() / "missing.png"));
}

TEST(Png, WritingWhereNoFileCanBeThrows) {
    EXPECT_THROW(writePng(imageOf(Raster{}), "/nonexistent-folder/screen.png"), std::runtime_error);
    EXPECT_THROW(writePng(Raster{}, "/nonexistent-folder/screen.png"), std::runtime_error);
    EXPECT_THROW(writePng(Image{2, 2, {Rgb{}}}, "/tmp/never.png"), std::invalid_argument);
}
