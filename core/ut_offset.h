#pragma once

#include <optional>
#include <string>
#include <string_view>

// The hours to add to local time for UT, as answered at the title screen: empty gives 5;
// otherwise an optional sign and a whole number of hours, a fraction of an hour in quarters
// ("-5.5", "9.75") or hours and minutes ("-5:30"), blanks around it ignored, from -24 to 24
// hours. Anything else is refused (nullopt).
std::optional<float> parseUtOffset(std::string_view answer);

// The answer that gives an offset of so many minutes: whole hours as "-2", others as "-5:30".
std::string utOffsetAnswer(int minutes);
