#pragma once

#include <sys/resource.h>

// The most memory this process has held in RAM so far, in KiB. Shared by the tests and the
// benchmarks.
inline long peakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
