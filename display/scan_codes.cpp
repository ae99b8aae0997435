/*
 * Builds the list of key names for a help text, folding neighbours in namedKeys that share their
 * letters and count up by one into a single range.
 */
#include "display/scan_codes.h"

#include <charconv>
#include <iterator>
#include <utility>

namespace {

// A name's letters and the number after them, -1 for none: "f12" is "f" and 12.
std::pair<std::string_view, int> lettersAndNumber(std::string_view name) {
    const std::size_t digits = name.find_first_of("0123456789");
    if (digits == std::string_view::npos) return {name, -1};
    int number = -1;
    std::from_chars(name.data() + digits, name.data() + name.size(), number);
    return {name.substr(0, digits), number};
}

}  // namespace

std::string namedKeyList() {
    std::string list;
    const std::size_t count = std::size(namedKeys);
    for (std::size_t first = 0; first < count; ++first) {
        const auto [letters, number] = lettersAndNumber(namedKeys[first].name);
        std::size_t last = first;
        // A name without a number, such as "up", has -1 and stands alone. From "f1" the run grows
        // over "f2", "f3" and so on to "f12"; first then jumps there, so the loop goes on behind
        // the range.
        while (number >= 0 && last + 1 < count &&
               lettersAndNumber(namedKeys[last + 1].name) ==
                   std::pair{letters, number + int(last + 1 - first)})
            ++last;
        if (!list.empty()) list += ' ';
        list += namedKeys[first].name;
        if (last > first) {
            list += "..";
            list += namedKeys[last].name;
            first = last;
        }
    }
    return list;
}
