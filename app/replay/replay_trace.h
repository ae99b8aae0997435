#pragma once

#include <array>
#include <optional>
#include <ostream>
#include <string>

#include "control/pass_observer.h"

// Writes one JSON object a line for every pass the picture shows: the step, the key read,
// the moment and its day count, and each moon as it was placed in that pass. Floats are
// written so that they read back exactly; the stream must outlive the trace.
class PassTrace {
public:
    explicit PassTrace(std::ostream& out) : out_(out) {}

    // The observer to run the program with; it must not outlive the trace.
    PassObserver observer();
    // A run cut off at a pass's key read, or inside a pass, has already drawn that pass's
    // moons: it is written as it stands, with no key read.
    void endRun(const ProgramState& s);

private:
    struct MoonPlacement {
        float moonX, moonDepth, moonAboveY, moonEarthY;
    };

    void writePass(const ProgramState& s, const std::string& keyRead);

    std::ostream& out_;
    std::array<std::optional<MoonPlacement>, moonTableSize> moons_;  // of the pass under way
};
