#include "control/run_program.h"

#include "core/start_up.h"

int runProgram(ProgramState& s, Screen& screen, const PassObserver&) {
    runStartUp(s, screen);
    while (screen.readKey().empty()) {
    }
    return 0;
}
