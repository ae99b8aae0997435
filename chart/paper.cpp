#include "chart/paper.h"

#include <langinfo.h>

#include <cstdint>

namespace chart {

PaperSize paperSize(Paper paper) {
    return paper == Paper::letter ? PaperSize{215.9, 279.4} : PaperSize{210, 297};
}

std::optional<Paper> paperNamed(std::string_view name) {
    if (name == "a4") return Paper::a4;
    if (name == "letter") return Paper::letter;
    return std::nullopt;
}

Paper localePaper() {
    // glibc gives the sheet's size in whole millimetres, as a number in the pointer's place.
    const auto millimetres = [](nl_item item) {
        return int(reinterpret_cast<std::intptr_t>(nl_langinfo(item)));
    };
    const int width = millimetres(_NL_PAPER_WIDTH), height = millimetres(_NL_PAPER_HEIGHT);
    return width == 216 && height == 279 ? Paper::letter : Paper::a4;
}

}  // namespace chart
