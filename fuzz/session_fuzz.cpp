// A whole session on the headless device, as the replay tool runs it, from one input:
//   MM-DD-YYYY hh:mm:ss      the clock at the start (otherwise 07-16-1994 15:00:00)
//   S                        the seconds the clock moves at each reading (otherwise 0)
//   the impact file, up to a line ====
//   the key script (if it is none, its bytes are the keys, one each)
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/replay/replay_keys.h"
#include "app/replay/replay_options.h"
#include "app/replay/replay_trace.h"
#include "control/run_program.h"
#include "display/devices/headless_device.h"
#include "display/screen.h"
#include "display/seen_text.h"
#include "fuzz/fuzz_folder.h"
#include "impact/impact_file.h"

namespace {

// Enough keys and polls for every screen the program has, few enough for a quick run.
constexpr std::size_t mostKeys = 400;
constexpr long idlePolls = 50;

std::string_view takeLine(std::string_view& input) {
    const std::size_t end = std::min(input.find('\n'), input.size());
    const std::string_view line = input.substr(0, end);
    input.remove_prefix(std::min(end + 1, input.size()));
    return line;
}

double clockStep(std::string_view line) {
    double step = 0;
    const auto [end, fault] = std::from_chars(line.data(), line.data() + line.size(), step);
    if (fault != std::errc() || !std::isfinite(step)) return 0;
    return std::clamp(step, -86400.0, 86400.0);
}

std::deque<Key> keysOf(std::string_view script) {
    std::deque<Key> keys;
    try {
        keys = parseKeyScript(script);
    } catch (const std::invalid_argument&) {
        for (const char c : script) keys.push_back({std::string(1, c)});
    }
    if (keys.size() > mostKeys) keys.resize(mostKeys);
    return keys;
}

}  // namespace

// The fatal reports' copy on standard error would bury the fuzzer's own output; the
// sanitizers write there directly and are still heard.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::cerr.setstate(std::ios::badbit);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const LocalTime clock = parseClockSetting(std::string(takeLine(input)))
                                .value_or(LocalTime{1994, 7, 16, 15, 0, 0, 0});
    const double step = clockStep(takeLine(input));
    const std::size_t split = std::min(input.find("\n====\n"), input.size());
    writeFuzzFile(impactFileName, input.substr(0, split));
    input.remove_prefix(std::min(split + 6, input.size()));

    HeadlessDevice device(keysOf(input), clock, step, idlePolls);
    Screen screen(device, fuzzFolder());
    ProgramState s;
    std::ostringstream traceOut;
    PassTrace trace(traceOut);
    try {
        runProgram(s, screen, trace.observer());
    } catch (const EndOfRun&) {
    }
    trace.endRun(s);
    for (int row = 1; row <= textRows; ++row) seenRow(screen.raster(), row);
    return 0;
}
