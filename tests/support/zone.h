#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

// Sets TZ for one test and puts back what was there.
struct Zone {
    explicit Zone(const char* zone) {
        if (const char* old = std::getenv("TZ")) before = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~Zone() {
        if (before)
            setenv("TZ", before->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    Zone(const Zone&) = delete;
    Zone& operator=(const Zone&) = delete;
    std::optional<std::string> before;
};
