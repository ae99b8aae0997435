#pragma once

#include <ostream>

#include "control/pass_observer.h"

// Writes one JSON object a line for every pass of the main loop: the step, the mode, the
// moment and its day count, and each moon as it was placed in that pass. Floats are
// written so that they read back exactly; the stream must outlive the observer.
PassObserver traceTo(std::ostream& out);
