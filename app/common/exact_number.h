#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <system_error>
#include <type_traits>

// The whole text as a number of this type, read as std::from_chars reads it (no '+', no
// blanks), or nothing when any of the text is left over or the number is out of range; a
// floating-point one is also refused when it is not finite (nan, inf), which no range check
// written as a comparison would catch.
template <typename Number>
std::optional<Number> exactNumberOf(std::string_view text) {
    Number value{};
    const char* last = text.data() + text.size();
    const auto [ptr, fault] = std::from_chars(text.data(), last, value);
    if (text.empty() || fault != std::errc() || ptr != last) return std::nullopt;
    if constexpr (std::is_floating_point_v<Number>)
        if (!std::isfinite(value)) return std::nullopt;
    return value;
}
