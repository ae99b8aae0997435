#pragma once

#include "control/pass_observer.h"
#include "control/stage.h"
#include "core/moon_model.h"
#include "core/program_state.h"
#include "display/screen.h"

// Re-entry point A: a cleared screen and a new sweep from 00:00:00 of the clock's date.
Stage rebuildScreen(ProgramState& s, Screen& screen);
// Re-entry point B: everything that depends on the moment already set, then the passes.
Stage prepareMoment(ProgramState& s, Screen& screen, const MoonModel& model);
// One pass: the moons at one moment in the three views, then the mode's key handling.
Stage runPass(ProgramState& s, Screen& screen, const MoonModel& model,
              const PassObserver& observer);
