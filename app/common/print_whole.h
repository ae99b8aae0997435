#pragma once

#include <functional>
#include <ostream>
#include <string>

// Prints the text on standard output, as --help and --version do: status 0, or 1 with one
// line on standard error when it cannot be written whole (a full disk, a closed pipe).
int printWhole(const std::string& programName, const std::string& text);

// The same for a text written a piece at a time as it is made, so that none of it is held.
int printWhole(const std::string& programName, const std::function<void(std::ostream&)>& write);
