// moonscope-replay: the program on the headless device, driven by a key script and a set
// clock, leaving a picture, the screen's text and a trace of the main loop behind.
#include <cerrno>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <utility>

#include "app/common/data_folders.h"
#include "app/common/option_table.h"
#include "app/common/print_whole.h"
#include "app/replay/replay_keys.h"
#include "app/replay/replay_options.h"
#include "app/replay/replay_trace.h"
#include "common/output_files.h"
#include "control/run_program.h"
#include "core/program_state.h"
#include "display/devices/headless_device.h"
#include "display/devices/local_clock.h"
#include "display/devices/png_io.h"
#include "display/devices/sharp_scaling.h"
#include "display/latin1.h"
#include "display/screen.h"
#include "display/seen_text.h"

namespace {

const char* const programName = "moonscope-replay";

OutputFile* openOutput(OutputFiles& outputs, const std::optional<std::filesystem::path>& path) {
    return path ? &outputs.open(*path) : nullptr;
}

// A folder that cannot be looked up is named with the system's reason.
void checkFolder(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        throw std::invalid_argument("no folder " + quotedValue(folder.string()) + ": " +
                                    (error ? error.message() : std::strerror(ENOTDIR)));
}

// A bad command line: one line, status 2, no run.
int refused(const std::exception& e) {
    std::cerr << programName << ": " << e.what() << '\n';
    return 2;
}

// The screen as a person reads it: a cell that shows no character is written as a shade.
void writeScreenText(OutputFile& out, const Screen& screen) {
    for (int row = 1; row <= textRows; ++row) {
        std::string line;
        for (const std::optional<char>& cell : seenRow(screen.raster(), row))
            line += cell ? utf8FromLatin1(std::string(1, *cell)) : drawnCellMark;
        out.write(line + '\n');
    }
}

}  // namespace

int main(int argc, char** argv) {
    ReplayOptions options;
    std::deque<Key> keys;
    OutputFiles outputs;
    OutputFile *png = nullptr, *screenText = nullptr, *trace = nullptr;
    try {
        options = parseReplayOptions({argv + 1, argv + argc});
        if (options.showHelp) return printWhole(programName, replayUsage());
        if (options.showVersion)
            return printWhole(programName, "moonscope-replay " MOONSCOPE_VERSION "\n");
        keys = parseKeyScript(options.keyScriptFile ? readKeyScriptFile(*options.keyScriptFile)
                                                    : options.keyScript);
        if (options.dataDir) checkFolder(*options.dataDir);
        png = openOutput(outputs, options.pngFile);
        screenText = openOutput(outputs, options.screenTextFile);
        trace = openOutput(outputs, options.traceFile);
    } catch (const std::invalid_argument& e) {
        return refused(e);
    } catch (const OutputFileError& e) {
        return refused(e);
    }

    HeadlessDevice device(std::move(keys), options.clock.value_or(readLocalClock()),
                          options.clockStepSeconds, options.idlePolls);
    ProgramState s;
    Screen screen(device, options.dataDir ? std::vector{*options.dataDir} : defaultDataFolders());
    std::optional<PassTrace> passes;
    if (trace) passes.emplace(trace->stream());
    int status = 0;
    try {
        status = runProgram(s, screen, passes ? passes->observer() : PassObserver{}, options.moons);
    } catch (const EndOfRun&) {
        // The script's keys and idle polls are used up: the run stops where it is.
    }
    if (passes) passes->endRun(s);
    if (screenText) writeScreenText(*screenText, screen);
    // All the run's files or none: one that cannot be written leaves every target as it was.
    try {
        if (png && options.pngScale)
            writePng(scaleSharply(imageOf(screen.raster()), screenWidth * options.pngScale,
                                  shownScreenHeight * options.pngScale),
                     *png);
        else if (png)
            writePng(screen.raster(), *png);
        outputs.commit();
    } catch (const std::exception& e) {
        std::cerr << programName << ": " << e.what() << '\n';
        return 1;
    }
    return status;
}
