#pragma once

#include "core/program_state.h"
#include "display/screen.h"

inline constexpr const char* impactFileName = "MOONSCOP.SL9";

// Reads the impact file from its beginning into fragmentCount and the fragment tables: nine
// header fields, the count among them, then one five-field record per fragment. Nothing read
// is checked; entries beyond the count keep what an earlier reading left in them.
void loadImpactFile(ProgramState& s, Screen& screen);

// How many records the tables hold for the count read: its whole part, at most 22.
int fragmentsInTable(const ProgramState& s);
