#pragma once

#include "control/pass_observer.h"
#include "control/stage.h"
#include "core/moon_model.h"
#include "core/program_state.h"
#include "core/satellite_model.h"
#include "display/screen.h"

// Runs the program from its title screen to its end; returns the exit status: 0 after the
// exit screen, 1 after a fatal report (also when the run ends while the report waits for
// its key). Otherwise a device's EndOfRun passes through. The moons come from the model.
int runProgram(ProgramState& s, Screen& screen, const PassObserver& observer = {},
               const MoonModel& model = pinnedModel);

// One stage of that loop, the moons from the model; returns the stage that runs next. The
// loop shows the screen after each.
Stage runStage(Stage stage, ProgramState& s, Screen& screen, const MoonModel& model = pinnedModel,
               const PassObserver& observer = {});
