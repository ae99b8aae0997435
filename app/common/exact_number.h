#pragma once

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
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
#ifdef __EMSCRIPTEN__
    // The page's C++ library reads no floating point with from_chars: strtod reads the same
    // texts once those it would take beyond them (blanks, '+', hex, inf, nan) are refused.
    if constexpr (std::is_floating_point_v<Number>) {
        if (text.empty() || text.front() == '+' ||
            text.find_first_not_of("0123456789.eE+-") != std::string_view::npos)
            return std::nullopt;
        const std::string copy(text);
        char* end = nullptr;
        errno = 0;
        value = Number(std::strtod(copy.c_str(), &end));
        if (errno == ERANGE || end != copy.c_str() + copy.size() || !std::isfinite(value))
            return std::nullopt;
        return value;
    } else
#endif
    {
        const auto [ptr, fault] = std::from_chars(text.data(), last, value);
        if (text.empty() || fault != std::errc() || ptr != last) return std::nullopt;
        if constexpr (std::is_floating_point_v<Number>)
            if (!std::isfinite(value)) return std::nullopt;
        return value;
    }
}
