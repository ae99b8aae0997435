#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <string_view>

#include "display/device.h"

// The keys of a scripted run, from a script of plain characters (UTF-8; each must be a
// Latin-1 character), the escapes \r (Enter) \e (Esc) \b (Backspace) \\, and the forms
// {wait N} (N polls that find no key), {key NAME} and {break}. Line ends written in the
// script are not keys, so a script file may be split over lines. A poll that finds no key
// is an entry with no text. Throws std::invalid_argument naming the fault.
std::deque<Key> parseKeyScript(std::string_view script);

// The text of a key script file. Throws std::invalid_argument if it cannot be read or is
// far larger than any script.
std::string readKeyScriptFile(const std::filesystem::path& path);
