#pragma once

#include "core/program_state.h"
#include "display/screen.h"

inline constexpr const char* impactFileName = "MOONSCOP.SL9";

// The records give the day and time of an impact in this month.
inline constexpr float impactYear = 1994;
inline constexpr float impactMonth = 7;

// Reads the impact file from its beginning into fragmentCount and the fragment tables: nine
// header fields, the count among them, then one five-field record per fragment. The values
// are taken as read; only the reader's faults, a record beyond the tables' 22 and a record
// whose moment overflows single precision end in the fatal report. Entries beyond the count
// keep what an earlier reading left in them.
void loadImpactFile(ProgramState& s, Screen& screen);

// How many records the tables hold for the count read: its whole part, at most 22.
int fragmentsInTable(const ProgramState& s);
