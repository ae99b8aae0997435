#include "control/run_program.h"

int runProgram(ProgramState&, Screen& screen, const PassObserver&) {
    screen.setGraphicsMode();
    screen.printText("Moonscope Plotter", true);
    while (screen.readKey().empty()) {
    }
    return 0;
}
