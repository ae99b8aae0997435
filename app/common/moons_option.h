#pragma once

#include <string>

#include "core/moon_model.h"

// The model --moons names: pinned, the program's own (the default), or precise, the moons
// where they really are. Throws std::invalid_argument with a one-line message for any other.
MoonModel moonModelNamed(const std::string& name);
