#pragma once

#include "core/program_state.h"
#include "display/screen.h"

inline constexpr const char* impactFileName = "MOONSCOP.SL9";

// Reads the impact file from its beginning into fragmentCount and the fragment tables: nine
// header fields, the count among them, then one five-field record per fragment. The values
// are taken as read; only the reader's faults and a record beyond the tables' 22 end in the
// fatal report. Entries beyond the count keep what an earlier reading left in them.
void loadImpactFile(ProgramState& s, Screen& screen);

// How many records the tables hold for the count read: its whole part, at most 22.
int fragmentsInTable(const ProgramState& s);
