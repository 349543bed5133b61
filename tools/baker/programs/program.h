#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/error.h"

namespace tolvo::baker {

using Arguments = std::vector<std::string>;

/// Runs `body` with the arguments after the program's name, and turns an error into a message and an exit status.
inline int runProgram(int argc, char** argv, void (*body)(const Arguments&)) {
    try {
        body(Arguments(argv + 1, argv + argc));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}

}  // namespace tolvo::baker
