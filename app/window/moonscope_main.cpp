// moonscope: the program in a desktop window.
#include <csignal>
#include <iostream>
#include <stdexcept>

#include "app/common/data_folders.h"
#include "app/common/option_table.h"
#include "app/common/print_whole.h"
#include "app/common/unusable_tz.h"
#include "app/window/program_icon.h"
#include "app/window/window_options.h"
#include "control/run_program.h"
#include "core/program_state.h"
#include "display/devices/ending_signals.h"
#include "display/devices/typed_ahead_device.h"
#include "display/devices/window_device.h"
#include "display/screen.h"

int main(int argc, char** argv) {
    WindowOptions options;
    try {
        options = parseWindowOptions({argv + 1, argv + argc});
    } catch (const std::invalid_argument& e) {
        std::cerr << "moonscope: " << e.what() << '\n';
        return 2;
    }
    if (options.showHelp) return printWhole("moonscope", windowUsage());
    if (options.showVersion) return printWhole("moonscope", "moonscope " MOONSCOPE_VERSION "\n");
    if (options.utOffset == "auto")
        if (const auto tz = unusableTz())
            std::cerr << "moonscope: TZ " << quotedValue(*tz, '\'')
                      << " not understood, offset 0 (UT)\n";
    try {
        WindowDevice window({.title = windowTitle(options),
                             .fullScreen = options.fullScreen,
                             .pacing = options.fast ? Pacing::Fast : Pacing::Frames,
                             .icon = programIcon});
        TypedAheadDevice device(window, typedUtOffset(options));
        ProgramState s;
        Screen screen(device, defaultDataFolders());
        return runProgram(s, screen, {}, options.moons);
    } catch (const WindowUnavailable& e) {
        std::cerr << "moonscope: cannot open a window: " << e.what() << '\n';
        return 1;
    } catch (const EndOfRun&) {
        return 0;
    } catch (const EndedBySignal& ended) {
        // The window is closed by now; the signal's own ending tells the caller what happened.
        std::signal(ended.signal, SIG_DFL);
        std::raise(ended.signal);
        return 128 + ended.signal;
    }
}
