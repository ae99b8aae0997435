#include "app/window_options.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "core/ut_offset.h"
#include "display/devices/local_zone.h"

namespace {

struct Option {
    std::string_view name;
    std::string_view value;  // empty for an option without one
    std::string_view help;
    void (*take)(WindowOptions& options, const std::string& value);
};

void takeUtOffset(WindowOptions& options, const std::string& value) {
    // Once stored, an empty value would reach the prompt as a bare Enter, so it is refused without
    // asking parseUtOffset. The word auto skips the parse too, since its offset is worked out
    // later.
    if (value != "auto" && (value.empty() || !parseUtOffset(value)))
        throw std::invalid_argument(
            "--ut-offset needs hours such as 5, -1, -5.5 or -5:30, or auto, "
            "not \"" +
            value + "\"");
    options.utOffset = value;
}

// One line an option: its name, its value's name, what --help says of it, what it sets.
const Option options[] = {
    {"--ut-offset", "H",
     "answers the title screen's offset prompt with H hours, as\n"
     "typed: UT = local time + H (5, -1, -5.5 or -5:30); auto\n"
     "answers with the offset of this computer's time zone now",
     takeUtOffset},
    {"--fullscreen", "", "starts in full screen (F11 or Alt+Enter switch back)",
     [](WindowOptions& o, const std::string&) { o.fullScreen = true; }},
    {"--fast", "", "draws the forecast at full speed instead of an hour a frame",
     [](WindowOptions& o, const std::string&) { o.fast = true; }},
    {"--version", "", "prints the version and ends",
     [](WindowOptions& o, const std::string&) { o.showVersion = true; }},
    {"--help", "", "prints this help and ends",
     [](WindowOptions& o, const std::string&) { o.showHelp = true; }},
};

const Option* optionNamed(std::string_view name) {
    for (const Option& option : options)
        if (option.name == name) return &option;
    return nullptr;
}

}  // namespace

WindowOptions parseWindowOptions(const std::vector<std::string>& arguments) {
    WindowOptions result;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const Option* option = optionNamed(arguments[i]);
        if (!option) {
            throw std::invalid_argument(
                (arguments[i].rfind('-', 0) == 0 ? "unknown option " : "unexpected argument ") +
                arguments[i] + " (see --help)");
        }
        std::string value;
        if (!option->value.empty()) {
            if (i + 1 == arguments.size())
                throw std::invalid_argument(std::string(option->name) +
                                            " needs a value (see --help)");
            value = arguments[++i];
        }
        option->take(result, value);
    }
    return result;
}

std::string windowUsage() {
    std::string usage =
        "Usage: moonscope [options]\n"
        "Shows where Jupiter's four large moons stand, in a window: as seen in a\n"
        "telescope, as curves over the coming seven days, and as seen from above Jupiter.\n\n";
    constexpr std::size_t helpColumn = 20;
    for (const Option& option : options) {
        std::string head = "  ";
        head += option.name;
        if (!option.value.empty()) {
            head += ' ';
            head += option.value;
        }
        head.resize(std::max(head.size() + 2, helpColumn), ' ');
        usage += head;
        for (const char c : option.help) {
            usage += c;
            if (c == '\n') usage.append(helpColumn, ' ');
        }
        usage += '\n';
    }
    usage +=
        "\nThe impact-time file MOONSCOP.SL9 (its name in any case) is looked for in the\n"
        "current folder, then in the installed data folder (share/moonscope).\n\n"
        "Exit status: 0 after the exit screen or when the window is closed, 1 after a\n"
        "fatal report or when no window can be opened, 2 for a bad command line.\n";
    return usage;
}

std::string typedUtOffset(const WindowOptions& options) {
    if (!options.utOffset) return "";
    // The time zone is read at this call, not when the arguments are parsed. Other values pass
    // unchanged: 5 gives the character 5 and then Enter.
    const std::string answer =
        *options.utOffset == "auto" ? utOffsetAnswer(localUtOffsetMinutes()) : *options.utOffset;
    return answer + "\r";
}
