#pragma once

#include "common/fatal_error.h"
#include "display/screen.h"

// Shows the failure where the cursor is and, with its reason, on standard error; then waits
// for any key.
void showFatalReport(Screen& screen, const FatalError& failure);
