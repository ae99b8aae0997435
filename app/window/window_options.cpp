#include "app/window/window_options.h"

#include <stdexcept>
#include <string_view>

#include "app/common/moons_option.h"
#include "app/common/option_table.h"
#include "core/precise_model.h"
#include "core/ut_offset.h"
#include "display/devices/local_zone.h"

namespace {

void takeUtOffset(WindowOptions& options, const std::string& value) {
    if (value != "auto" && (value.empty() || !parseUtOffset(value)))
        throw std::invalid_argument(
            "--ut-offset needs hours such as 5, -1, -5.5 or -5:30, or auto, not " +
            quotedValue(value));
    options.utOffset = value;
}

// One line an option: its name, its value's name, what --help says of it, what it sets.
const Option<WindowOptions> options[] = {
    {"--ut-offset", "H",
     "answers the title screen's offset prompt with H hours, as\n"
     "typed: UT = local time + H (5, -1, -5.5 or -5:30); auto\n"
     "answers with the offset of this computer's time zone now",
     takeUtOffset},
    {"--moons", "MODEL",
     "pinned places the moons by the program's own model (the\n"
     "default); precise places them where they really are",
     [](WindowOptions& o, const std::string& value) { o.moons = moonModelNamed(value); }},
    {"--fullscreen", "", "starts in full screen (F11 or Alt+Enter switch back)",
     [](WindowOptions& o, const std::string&) { o.fullScreen = true; }},
    {"--fast", "", "draws the forecast at full speed instead of an hour a frame",
     [](WindowOptions& o, const std::string&) { o.fast = true; }},
    {"--version", "", "prints the version and ends",
     [](WindowOptions& o, const std::string&) { o.showVersion = true; }},
    {"--help", "", "prints this help and ends",
     [](WindowOptions& o, const std::string&) { o.showHelp = true; }},
};

}  // namespace

WindowOptions parseWindowOptions(const std::vector<std::string>& arguments) {
    WindowOptions result;
    takeOptions<WindowOptions>(options, arguments, result);
    return result;
}

std::string windowUsage() {
    std::string usage =
        "Usage: moonscope [options]\n"
        "Shows where Jupiter's four large moons stand, in a window: as seen in a\n"
        "telescope, as curves over the coming seven days, and as seen from above Jupiter.\n\n";
    constexpr std::size_t helpColumn = 20;
    usage += optionsHelp<WindowOptions>(options, helpColumn);
    usage +=
        "\nAn option given twice takes its last value.\n"
        "\nThe impact-time file MOONSCOP.SL9 (its name in any case) is looked for in the\n"
        "current folder, then in the installed data folder (share/moonscope).\n\n"
        "Exit status: 0 after the exit screen or when the window is closed, 1 after a\n"
        "fatal report or when no window can be opened, 2 for a bad command line.\n";
    return usage;
}

std::string typedUtOffset(const WindowOptions& options) {
    if (!options.utOffset) return "";
    const std::string answer =
        *options.utOffset == "auto" ? utOffsetAnswer(localUtOffsetMinutes()) : *options.utOffset;
    return answer + "\r";
}

const char* windowTitle(const WindowOptions& options) {
    return options.moons.placeInKm == preciseModel.placeInKm ? "Moonscope Plotter (precise)"
                                                             : "Moonscope Plotter";
}
