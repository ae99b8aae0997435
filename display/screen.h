#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/block.h"
#include "display/clock_texts.h"
#include "display/curve_memory.h"
#include "display/draw_circle.h"
#include "display/draw_line.h"
#include "display/field_reader.h"
#include "display/flood_fill.h"
#include "display/number_format.h"
#include "display/raster.h"
#include "display/text_screen.h"

class Device;

// The one face through which the program draws, prints, reads keys and replies, reads the
// clock and reads the impact file. The same code runs under every device.
//
// The raster reaches the device only through show(): every key read shows it first, and
// the top-level loop shows it after every stage, so no picture is drawn and never seen.
class Screen {
public:
    // The impact file is looked for in the data folders, in their order.
    Screen(Device& device, std::vector<std::filesystem::path> dataFolders)
        : device_(device), dataFolders_(std::move(dataFolders)) {}
    Screen(Device& device, std::filesystem::path dataFolder)
        : Screen(device, std::vector{std::move(dataFolder)}) {}

    // Modes and colours.
    void setGraphicsMode();
    void clearScreen();
    void setTextColor(int attribute, int backgroundColourValue);
    void setPalette(int attribute, int colourValue);

    // Text.
    void moveTextCursor(int row, int column);
    void printText(std::string_view text, bool lineEnd);
    void printNumber(float value, bool lineEnd);
    void printTab(int column);
    void printUsing(std::string_view format, const std::vector<PrintItem>& items, bool lineEnd);
    std::string inputLine(std::string_view prompt);
    float inputNumber(std::string_view prompt);
    // What inputLine and inputNumber show of a refused reply before asking again: after an
    // overflow "Überlauf" first, on its own row.
    void refuseReply(bool overflow = false);

    // Keys: shows the raster, then reads without waiting; "" when no key waits. The break key
    // ends the program.
    std::string readKey();
    // Tells the device which keys the screen in front takes, for a device that shows them.
    void offerKeys(std::string_view keys);

    // Drawing.
    void drawLine(double x1, double y1, double x2, double y2, int attribute,
                  std::uint16_t styleMask = solidLine, LineForm form = LineForm::Line);
    void drawCircle(double cx, double cy, double radius, int attribute,
                    std::optional<ArcAngles> arc = std::nullopt, double aspect = defaultAspect);
    void floodFill(double x, double y, int fillAttribute, int borderAttribute);
    Block getBlock(double x1, double y1, double x2, double y2) const;
    void putBlock(double x, double y, const Block& block);

    // The local date and time texts of one reading of the device's clock.
    ClockTexts clockReading();

    // The impact file, looked up in the data folder, read field by field.
    void openInputFile(std::string_view name);
    std::string readTextField();
    float readNumberField();
    void closeFiles();

    // For the devices, the tests and the replay tool.
    const Raster& raster() const { return raster_; }
    const TextScreen& text() const { return text_; }
    // Hands the raster to the device, which shows it if it changed.
    void show();

private:
    // Reads keys with echo and editing up to Enter, then ends the line.
    std::string readReply();

    Device& device_;
    std::vector<std::filesystem::path> dataFolders_;
    Raster raster_;
    CurveMemory curves_;
    FillMarks fillMarks_;
    TextScreen text_;
    FieldReader file_;
    bool graphicsMode_ = false;
};
