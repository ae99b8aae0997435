#pragma once

#include <optional>
#include <string>

// The TZ setting when the C library cannot use it, being neither a zone whose file it reads
// nor a rule it parses (the library then counts local time as UT, under whatever name it
// made of the setting); nothing when TZ is unset or usable.
std::optional<std::string> unusableTz();
