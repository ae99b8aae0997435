#pragma once

#include <string>

#include "display/device.h"

// The PC keyboard's scan codes of the keys that have no character.
namespace scanCode {
inline constexpr unsigned char f1 = 59;  // f1..f10 run on to 68
inline constexpr unsigned char home = 71;
inline constexpr unsigned char up = 72;
inline constexpr unsigned char pageUp = 73;
inline constexpr unsigned char left = 75;
inline constexpr unsigned char right = 77;
inline constexpr unsigned char end = 79;
inline constexpr unsigned char down = 80;
inline constexpr unsigned char pageDown = 81;
inline constexpr unsigned char insert = 82;
inline constexpr unsigned char del = 83;
inline constexpr unsigned char f11 = 133;
inline constexpr unsigned char f12 = 134;
}  // namespace scanCode

// A key without a character reads as two characters: code 0, then its scan code.
inline Key keyWithoutCharacter(unsigned char code) {
    return {std::string{'\0', static_cast<char>(code)}};
}
