// moonscope: the program in a desktop window, reading the impact-time file from the folder
// it is started in.
#include <iostream>

#include "control/run_program.h"
#include "core/program_state.h"
#include "display/devices/window_device.h"
#include "display/screen.h"

int main() {
    try {
        WindowDevice device;
        ProgramState s;
        Screen screen(device, ".");
        return runProgram(s, screen);
    } catch (const WindowUnavailable& e) {
        std::cerr << "moonscope: cannot open a window: " << e.what() << '\n';
        return 1;
    } catch (const EndOfRun&) {
        return 0;
    }
}
