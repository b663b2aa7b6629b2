/*
 * Measures run time on a steady clock and reads peak memory from Linux's proc file system, with
 * getrusage as the second source.
 */
#include "engine/platform/ProcessStats.hpp"

#include <sys/resource.h>

#include <chrono>
#include <fstream>
#include <string>

namespace engine {

namespace {
// Made while static objects are constructed, before main runs.
const std::chrono::steady_clock::time_point gProcessStart = std::chrono::steady_clock::now();
}  // namespace

double SecondsSinceProcessStart() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - gProcessStart).count();
}

std::uint64_t PeakResidentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) != 0) continue;
        // stoull skips the leading blanks and stops at " kB", so 12345 kB gives 12641280 bytes.
        return std::stoull(line.substr(6)) * 1024u;  // "VmHWM:    12345 kB"
    }
    // ru_maxrss is also in kilobytes on Linux.
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) == 0) return static_cast<std::uint64_t>(usage.ru_maxrss) * 1024u;
    return 0;
}

}  // namespace engine
