#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/moon_model.h"
#include "core/satellite_model.h"

// The command line of moonscope, the window program.
struct WindowOptions {
    bool showHelp = false;
    bool showVersion = false;
    // Typed at the title screen's offset prompt; "auto" stands for the local time zone's.
    std::optional<std::string> utOffset;
    bool fullScreen = false;
    bool fast = false;  // the loop unpaced, each picture shown once it stops changing
    MoonModel moons = pinnedModel;
};

// The arguments after the program's name. Throws std::invalid_argument with a one-line
// message naming the option or value that is not valid.
WindowOptions parseWindowOptions(const std::vector<std::string>& arguments);

// What --ut-offset types at the title screen, Enter included; nothing without it.
std::string typedUtOffset(const WindowOptions& options);

// The window's title: the program's name, saying "precise" when the moons come from the
// precise ephemeris, so that a screen of real places is not taken for the program's own.
const char* windowTitle(const WindowOptions& options);

// What --help prints.
std::string windowUsage();
