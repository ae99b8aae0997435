#pragma once

#include <functional>

#include "core/program_state.h"

// What the replay tool's trace sees of the main loop: each moon right after it is placed,
// and the state at the end of every pass, with the key it read but before that key acts.
// Either may be empty.
struct PassObserver {
    std::function<void(const ProgramState&, int moon)> onMoonPlaced;
    std::function<void(const ProgramState&)> onPassEnd;
};
