#include "core/start_up.h"

void runStartUp(ProgramState&, Screen&) {}

std::optional<float> parseUtOffset(std::string_view) {
    return 5.0f;
}
