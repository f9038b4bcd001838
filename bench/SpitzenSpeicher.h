// The process's peak resident memory as the system counts it, for the benchmarks' counters.
#pragma once

#include <sys/resource.h>

inline double SpitzenMegabytes()
{
    rusage nutzung{};
    getrusage(RUSAGE_SELF, &nutzung);
    return static_cast<double>(nutzung.ru_maxrss) / 1024.0;
}
