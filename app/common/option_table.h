#pragma once

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/exact_number.h"

// A value as a one-line error quotes it, between marks: at most 60 characters, a longer one
// cut with an ellipsis, and a control character shown as '?' so that the error stays one line.
inline std::string quotedValue(std::string_view value, char mark = '"') {
    constexpr std::size_t longest = 60;
    std::string shown(1, mark);
    std::size_t characters = 0;
    for (const char c : value) {
        const bool continuing = (static_cast<unsigned char>(c) & 0xC0) == 0x80;  // UTF-8
        if (!continuing && characters++ == longest) {
            shown += "...";
            break;
        }
        shown += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
    }
    return shown + mark;
}

// The option's value as a whole number from lowest to highest; a one-line refusal otherwise.
template <typename Number>
Number wholeNumberOf(const std::string& name, const std::string& value, Number lowest,
                     Number highest, const char* kind) {
    const auto number = exactNumberOf<Number>(value);
    if (!number || *number < lowest || *number > highest)
        throw std::invalid_argument(name + " needs " + kind + " from " + std::to_string(lowest) +
                                    " to " + std::to_string(highest) + ", not " +
                                    quotedValue(value));
    return *number;
}

// A program's command line as a table, one line an option: its name, its value's name
// (empty for an option without one, in brackets for one that may be left out), what --help
// says of it, and what it sets.
template <typename Options>
struct Option {
    std::string_view name;
    std::string_view value;
    std::string_view help;
    void (*take)(Options& options, const std::string& value);
};

// Takes the arguments after the program's name into options, line by line of the table; an
// option given twice takes its last value. Throws std::invalid_argument with a one-line
// message naming what is not an option or lacks its value; the table's own lines throw for
// a value they refuse.
template <typename Options>
void takeOptions(std::span<const Option<Options>> table, const std::vector<std::string>& arguments,
                 Options& options) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const auto option = std::find_if(table.begin(), table.end(),
                                         [&](const auto& o) { return o.name == arguments[i]; });
        if (option == table.end()) {
            throw std::invalid_argument(
                (arguments[i].rfind('-', 0) == 0 ? "unknown option " : "unexpected argument ") +
                quotedValue(arguments[i]) + " (see --help)");
        }
        std::string value;
        // A value's name in brackets is one that may be left out: the next argument is it
        // unless it is another option.
        if (option->value.starts_with('[')) {
            if (i + 1 < arguments.size() && !arguments[i + 1].starts_with('-'))
                value = arguments[++i];
        } else if (!option->value.empty()) {
            if (i + 1 == arguments.size())
                throw std::invalid_argument(std::string(option->name) +
                                            " needs a value (see --help)");
            value = arguments[++i];
        }
        option->take(options, value);
    }
}

// The table as --help lists it: each option with its value's name, its help from
// helpColumn on, a line of help a line of the list.
template <typename Options>
std::string optionsHelp(std::span<const Option<Options>> table, std::size_t helpColumn) {
    std::string help;
    for (const Option<Options>& option : table) {
        std::string head = "  ";
        head += option.name;
        if (!option.value.empty()) {
            head += ' ';
            head += option.value;
        }
        head.resize(std::max(head.size() + 2, helpColumn), ' ');
        help += head;
        for (const char c : option.help) {
            help += c;
            if (c == '\n') help.append(helpColumn, ' ');
        }
        help += '\n';
    }
    return help;
}
