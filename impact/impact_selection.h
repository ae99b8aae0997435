#pragma once

#include "core/program_state.h"
#include "display/screen.h"

// Entry into the impact mode: clears the screen, frames the table, reads the impact file
// and prints the headings.
void beginImpactSelection(ProgramState& s, Screen& screen);

// How the fragment selection ended: a fragment's moment is set, or the user left.
enum class FragmentChoice { Fragment, Leave };
// The fragment table and the wait for a fragment letter or X: a letter sets the moment to
// that fragment's impact time in July 1994, X leaves the impact mode.
FragmentChoice selectFragment(ProgramState& s, Screen& screen);
