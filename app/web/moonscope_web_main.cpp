// moonscope.js: the program on a web page. The page passes the address's ?ut-offset= and
// ?moons= as the window program's --ut-offset and --moons; the impact-time file lies in the page's
// own file system, in the folder the program starts in.
#include <emscripten/emscripten.h>

#include <stdexcept>

#include "app/common/data_folders.h"
#include "app/window/window_options.h"
#include "control/run_program.h"
#include "core/program_state.h"
#include "display/devices/typed_ahead_device.h"
#include "display/devices/web_device.h"
#include "display/screen.h"

// clang-format off
EM_JS(void, tellPageProgramEnded, (int status, const char* message), {
    if (Module.onProgramEnded) Module.onProgramEnded(status, UTF8ToString(message));
});
// clang-format on

int main(int argc, char** argv) {
    WindowOptions options;
    try {
        options = parseWindowOptions({argv + 1, argv + argc});
    } catch (const std::invalid_argument& e) {
        tellPageProgramEnded(2, e.what());
        return 2;
    }
    int status = 0;
    {
        WebDevice page;
        TypedAheadDevice device(page, typedUtOffset(options));
        ProgramState s;
        Screen screen(device, defaultDataFolders());
        status = runProgram(s, screen, {}, options.moons);
    }
    tellPageProgramEnded(status, "");
    return status;
}
