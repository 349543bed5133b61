/*
 * Hands the line and its line break to stderr in one write.
 */
#include "engine/core/console.h"

#include <cstdio>
#include <string>

namespace tolvo {

void printLine(std::string_view line) {
    const std::string whole = std::string(line) + '\n';
    std::fwrite(whole.data(), 1, whole.size(), stderr);
}

}  // namespace tolvo
