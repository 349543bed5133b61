/*
 * Reads clocks and memory counters afresh at each call and keeps nothing, so a duration is the
 * difference of two calls.
 */
#include "bench/support/measures.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <string>

#include <malloc.h>

namespace tolvo::bench {
namespace {

double statusMb(std::string_view field) {
    constexpr double kMbPerKib = 1024 / 1e6;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel's figure is in KiB, so 250000 gives 256 MB. stod skips the blanks before it
        // and stops at the unit.
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) * kMbPerKib;
    }
    throwError("the system does not tell {}", field);
}

}  // namespace

double wallMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double processCpuMs() {
    return static_cast<double>(std::clock()) * 1000 / CLOCKS_PER_SEC;
}

double residentMb() {
    return statusMb("VmRSS:");
}

double heapInUseMb() {
    const auto heap = mallinfo2();
    // uordblks leaves out the large blocks that malloc maps singly, and hblkhd adds them.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

double peakResidentMb() {
    return statusMb("VmHWM:");
}

}  // namespace tolvo::bench
