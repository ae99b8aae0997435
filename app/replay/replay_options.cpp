#include "app/replay/replay_options.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "app/common/exact_number.h"
#include "app/common/moons_option.h"
#include "app/common/option_table.h"
#include "display/scan_codes.h"

namespace {

// A day a reading lets a script walk across centuries; more is no clock.
constexpr double largestClockStep = 86400;
constexpr long largestIdlePolls = 1'000'000'000;
constexpr int largestPngScale = 8;

// The digits of text[from, from + count) as a number, or -1.
int digitsAt(const std::string& text, std::size_t from, std::size_t count) {
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

const std::string_view valueOptions[] = {
    "--clock",     "--clock-step",  "--keys",  "--keys-file", "--idle-polls", "--png",
    "--png-scale", "--screen-text", "--trace", "--dir",       "--moons"};

}  // namespace

std::optional<LocalTime> parseClockSetting(const std::string& text) {
    if (text.size() != 19 || text[2] != '-' || text[5] != '-' || text[10] != ' ' ||
        text[13] != ':' || text[16] != ':')
        return std::nullopt;
    const LocalTime t{digitsAt(text, 6, 4),  digitsAt(text, 0, 2),  digitsAt(text, 3, 2),
                      digitsAt(text, 11, 2), digitsAt(text, 14, 2), digitsAt(text, 17, 2)};
    using namespace std::chrono;
    const year_month_day date{year{t.year}, month(unsigned(t.month)), day(unsigned(t.day))};
    if (t.year < 1 || t.month < 1 || t.day < 1 || !date.ok() || t.hour < 0 || t.hour > 23 ||
        t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 59)
        return std::nullopt;
    return t;
}

ReplayOptions parseReplayOptions(const std::vector<std::string>& arguments) {
    ReplayOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (name == "--help" || name == "-h") {
            options.showHelp = true;
            continue;
        }
        if (name == "--version") {
            options.showVersion = true;
            continue;
        }
        if (name.rfind("--", 0) != 0)
            throw std::invalid_argument("unexpected argument " + quotedValue(name) +
                                        " (see --help)");
        if (std::find(std::begin(valueOptions), std::end(valueOptions), name) ==
            std::end(valueOptions))
            throw std::invalid_argument("unknown option " + quotedValue(name) + " (see --help)");
        if (i + 1 == arguments.size())
            throw std::invalid_argument(name + " needs a value (see --help)");
        const std::string& value = arguments[++i];
        if (name == "--clock") {
            options.clock = parseClockSetting(value);
            if (!options.clock)
                throw std::invalid_argument("--clock needs \"MM-DD-YYYY hh:mm:ss\", not " +
                                            quotedValue(value));
        } else if (name == "--clock-step") {
            const auto step = exactNumberOf<double>(value);
            if (!step || !std::isfinite(*step) || std::fabs(*step) > largestClockStep)
                throw std::invalid_argument(
                    "--clock-step needs seconds from -86400 to 86400, not " + quotedValue(value));
            options.clockStepSeconds = *step;
        } else if (name == "--keys") {
            options.keyScript = value;
        } else if (name == "--keys-file") {
            options.keyScriptFile = value;
        } else if (name == "--idle-polls") {
            options.idlePolls = wholeNumberOf(name, value, 0L, largestIdlePolls, "a count");
        } else if (name == "--png") {
            options.pngFile = value;
        } else if (name == "--png-scale") {
            options.pngScale = wholeNumberOf(name, value, 1, largestPngScale, "a whole number");
        } else if (name == "--screen-text") {
            options.screenTextFile = value;
        } else if (name == "--trace") {
            options.traceFile = value;
        } else if (name == "--moons") {
            options.moons = moonModelNamed(value);
        } else {  // --dir
            options.dataDir = value;
        }
    }
    if (!options.keyScript.empty() && options.keyScriptFile)
        throw std::invalid_argument("give the keys with --keys or with --keys-file, not both");
    return options;
}

std::string replayUsage() {
    return R"(Usage: moonscope-replay [options]
Runs Moonscope Plotter without a window, on typed-ahead keys and a set clock.

  --clock "MM-DD-YYYY hh:mm:ss"  the local clock at start (default: the machine's clock)
  --clock-step S      seconds the clock moves at each reading (default 0)
  --keys TEXT         the keys typed ahead: characters, \r Enter, \e Esc, \b Backspace,
                      \\ a backslash, {wait N} N key polls that find no key,
                      {key NAME} )" +
           namedKeyList() + R"(,
                      {break} the break key; line ends in the text are not keys
  --keys-file F       the same keys from a file
  --idle-polls N      key polls without a key after the last key before the run
                      stops (default 2000)
  --png F             the screen when the run stops, as a PNG picture of the raw
                      640 x 350 raster, a pixel a screen pixel, for tests and tools
  --png-scale N       the picture as the window shows it, 640N x 480N: 1 for people
  --screen-text F     the 25 text rows when the run stops, as UTF-8 text, read off
                      the screen: a cell that shows no character (a drawing, or text
                      drawn over) is ▒
  --trace F           one JSON object a line for every pass the picture shows
  --dir D             the one folder the impact-time file is looked for in (default:
                      the current folder, then the installed data folder, then for a
                      build the source tree's data/)
  --moons MODEL       pinned places the moons by the program's own model (the
                      default); precise places them where they really are
  --help              prints this help and ends
  --version           prints the version and ends

An option given twice takes its last value.

Each file is written beside its target and put in place only when whole: a run that
fails or is ended leaves what was there as it was. A link is followed; a target that
is not a regular file, or in a folder that cannot be written, is refused.

Exit status: 0 when the run stopped or the program ended, 1 after a fatal report or
when a file could not be written, 2 for a bad command line.
)";
}
