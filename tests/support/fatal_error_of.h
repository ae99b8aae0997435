#pragma once

#include <optional>

#include "common/fatal_error.h"

// The fatal report that the call ends in, if it ends in one.
template <typename Call>
std::optional<FatalError> fatalErrorOf(Call call) {
    try {
        call();
    } catch (const FatalError& e) {
        return e;
    }
    return std::nullopt;
}
