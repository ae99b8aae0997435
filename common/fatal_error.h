#pragma once

#include <stdexcept>
#include <string>
#include <utility>

// The one failure path: caught by the top-level loop, which shows the report and ends the
// program with a non-zero status. The message and where it happened go on the screen; the
// reason, in the system's words where the system gave one, only to standard error.
struct FatalError : std::runtime_error {
    FatalError(const std::string& message, std::string where, std::string reason = {})
        : std::runtime_error(message), where(std::move(where)), reason(std::move(reason)) {}
    std::string where;
    std::string reason;
};

// The message of a file that is not there.
inline constexpr const char* fileNotFound = "Datei nicht gefunden";

// The message of a call with an argument outside its range.
inline constexpr const char* illegalFunctionCall = "Unzul\xE4ssiger Funktionsaufruf";

// The message of a number too large for single precision, typed or read from a file.
inline constexpr const char* overflowMessage =
    "\xDC"
    "berlauf";
