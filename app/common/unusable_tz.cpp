#include "app/common/unusable_tz.h"

#include <cstdlib>
#include <ctime>

std::optional<std::string> unusableTz() {
    const char* setting = std::getenv("TZ");
    if (!setting) return std::nullopt;
    tzset();
    // The C library names the daylight time after the standard time in a zone that has none;
    // it leaves either name empty only when it read neither a zone nor a rule.
    if (tzname[0][0] != '\0' && tzname[1][0] != '\0') return std::nullopt;
    return setting;
}
