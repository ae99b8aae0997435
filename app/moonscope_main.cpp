// moonscope: the program in a desktop window.
#include <iostream>

#include "app/data_folders.h"
#include "control/run_program.h"
#include "core/program_state.h"
#include "display/devices/window_device.h"
#include "display/screen.h"

int main() {
    try {
        WindowDevice device;
        ProgramState s;
        Screen screen(device, defaultDataFolders());
        return runProgram(s, screen);
    } catch (const WindowUnavailable& e) {
        std::cerr << "moonscope: cannot open a window: " << e.what() << '\n';
        return 1;
    } catch (const EndOfRun&) {
        return 0;
    }
}
