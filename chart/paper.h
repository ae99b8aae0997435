#pragma once

#include <optional>
#include <string_view>

namespace chart {

// The sheets a chart is drawn for.
enum class Paper { a4, letter };

struct PaperSize {
    double widthMm, heightMm;
};

PaperSize paperSize(Paper paper);

// "a4" or "letter"; nothing for any other name.
std::optional<Paper> paperNamed(std::string_view name);

// The paper of the locale's LC_PAPER (as setlocale has set it): letter where the locale's
// sheet is letter-sized, A4 otherwise, and A4 where it names no size.
Paper localePaper();

}  // namespace chart
