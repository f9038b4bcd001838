// The peak of a benchmark's memory as the system counts it for the process, not as the program's
// own allocator does.
#pragma once

#include <sys/resource.h>

// The process's peak resident memory in megabytes.
inline double SpitzenSpeicherMB()
{
    rusage nutzung{};
    getrusage(RUSAGE_SELF, &nutzung);
    return static_cast<double>(nutzung.ru_maxrss) / 1024.0;
}
