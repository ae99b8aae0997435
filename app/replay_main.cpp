// moonscope-replay: the program on the headless device, driven by a key script and a set
// clock, leaving a picture, the screen's text and a trace of the main loop behind.
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <utility>

#include "app/data_folders.h"
#include "app/replay_keys.h"
#include "app/replay_options.h"
#include "app/replay_trace.h"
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

const char* const programName = "moonscope-replay: ";

// Opened before the run, so that a wrong path is a bad command line and not a lost run.
std::ofstream openOutput(const std::optional<std::filesystem::path>& path) {
    std::ofstream out;
    if (!path) return out;
    out.open(*path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::invalid_argument("cannot write " + path->string());
    return out;
}

// The screen as a person reads it: a cell that shows no character is written as a shade.
bool writeScreenText(std::ofstream& out, const Screen& screen) {
    for (int row = 1; row <= textRows; ++row) {
        for (const std::optional<char>& cell : seenRow(screen.raster(), row))
            out << (cell ? utf8FromLatin1(std::string(1, *cell)) : drawnCellMark);
        out << '\n';
    }
    out.close();
    return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
    ReplayOptions options;
    std::deque<Key> keys;
    std::ofstream pngOut, screenTextOut, traceOut;
    try {
        options = parseReplayOptions({argv + 1, argv + argc});
        if (options.showHelp) {
            std::cout << replayUsage();
            return 0;
        }
        if (options.showVersion) {
            std::cout << "moonscope-replay " MOONSCOPE_VERSION "\n";
            return 0;
        }
        keys = parseKeyScript(options.keyScriptFile ? readKeyScriptFile(*options.keyScriptFile)
                                                    : options.keyScript);
        if (options.dataDir && !std::filesystem::is_directory(*options.dataDir))
            throw std::invalid_argument("no folder " + options.dataDir->string());
        pngOut = openOutput(options.pngFile);
        screenTextOut = openOutput(options.screenTextFile);
        traceOut = openOutput(options.traceFile);
    } catch (const std::invalid_argument& e) {
        std::cerr << programName << e.what() << '\n';
        return 2;
    }
    pngOut.close();

    HeadlessDevice device(std::move(keys), options.clock.value_or(readLocalClock()),
                          options.clockStepSeconds, options.idlePolls);
    ProgramState s;
    Screen screen(device, options.dataDir ? std::vector{*options.dataDir} : defaultDataFolders());
    PassTrace trace(traceOut);
    int status = 0;
    try {
        status = runProgram(s, screen, options.traceFile ? trace.observer() : PassObserver{});
    } catch (const EndOfRun&) {
        // The script's keys and idle polls are used up: the run stops where it is.
    }
    if (options.traceFile) trace.endRun(s);

    bool written = true;
    if (options.traceFile) {
        traceOut.close();
        written = written && bool(traceOut);
    }
    if (options.screenTextFile) written = writeScreenText(screenTextOut, screen) && written;
    if (options.pngFile) {
        try {
            if (options.pngScale)
                writePng(scaleSharply(imageOf(screen.raster()), screenWidth * options.pngScale,
                                      shownScreenHeight * options.pngScale),
                         *options.pngFile);
            else
                writePng(screen.raster(), *options.pngFile);
        } catch (const std::exception& e) {
            std::cerr << programName << e.what() << '\n';
            written = false;
        }
    }
    if (!written) {
        std::cerr << programName << "an output file could not be written in full\n";
        return 1;
    }
    return status;
}
