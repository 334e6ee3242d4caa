#pragma once
// What a test can see of another process's memory, for checks that a server
// stays bounded under load.

#include <sys/types.h>

namespace viz::test {

// Resident memory of a process in KiB (VmRSS), -1 when it cannot be read.
long ResidentKiB(pid_t pid);

// How many times more memory the same work takes in this build. The
// ThreadSanitizer build keeps shadow memory beside every byte the program
// touches, so a bound on memory growth is scaled by this factor there.
#if defined(__SANITIZE_THREAD__)
inline constexpr long kMemoryFactor = 3;
#else
inline constexpr long kMemoryFactor = 1;
#endif

} // namespace viz::test
