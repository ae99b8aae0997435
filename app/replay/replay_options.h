#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/moon_model.h"
#include "core/satellite_model.h"
#include "display/device.h"
#include "display/devices/headless_device.h"

// The command line of moonscope-replay.
struct ReplayOptions {
    std::optional<LocalTime> clock;  // absent: the machine's clock
    double clockStepSeconds = 0;
    std::string keyScript;
    std::optional<std::filesystem::path> keyScriptFile;
    long idlePolls = defaultIdlePolls;
    std::optional<std::filesystem::path> pngFile;
    int pngScale = 0;  // 0: the screen's own 640 x 350; N: as the window shows it, 640N x 480N
    std::optional<std::filesystem::path> screenTextFile;
    std::optional<std::filesystem::path> traceFile;
    std::optional<std::filesystem::path> dataDir;  // absent: the default data folders
    MoonModel moons = pinnedModel;
    bool showHelp = false;
    bool showVersion = false;
};

// The arguments after the program's name. Throws std::invalid_argument with a one-line
// message for anything that is not a valid command line.
ReplayOptions parseReplayOptions(const std::vector<std::string>& arguments);

// "MM-DD-YYYY hh:mm:ss", a real date and time of day; nullopt otherwise.
std::optional<LocalTime> parseClockSetting(const std::string& text);

// What --help prints.
std::string replayUsage();

// What --screen-text writes for a cell that shows no character: a drawing, or text drawn over.
inline constexpr const char* drawnCellMark = "\u2592";
