#pragma once

#include <string>
#include <string_view>

// Text inside the program is Latin-1; the outside world speaks UTF-8.
// A character outside Latin-1 (or a broken sequence) is dropped.
std::string latin1FromUtf8(std::string_view utf8);
std::string utf8FromLatin1(std::string_view latin1);
