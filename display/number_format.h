#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The standard number text: a minus sign or a blank, at most seven significant digits
// without leading zeros (".5") and without a decimal point for whole values, one blank.
// A value that would need more than seven digit places ("12345678", ".00000012") is
// written with an exponent instead ("1.234568E+07", "1.2E-07").
std::string numberText(float value);

// An item of printUsing: a text for "!" or a number for "##".
using PrintItem = std::variant<std::string, float>;

// The items in the fields of a format, in turn: "!" the first character of a text (a
// blank if it is empty), "##" a number rounded to a whole one, right-aligned in two
// columns, "%" in front when it does not fit. Other characters are copied; after each
// item those up to the next field follow at once. A format without a field for the
// items, or an item of the wrong kind, is an illegal call.
std::string usingText(std::string_view format, const std::vector<PrintItem>& items);
