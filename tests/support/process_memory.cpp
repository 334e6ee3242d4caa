/*
 * Reads a process's resident memory from the VmRSS line of /proc/PID/status.
 */
#include "process_memory.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace viz::test {

long ResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmRSS:"))
            return std::atol(line.c_str() + 6);
    }
    return -1;
}

} // namespace viz::test
