#pragma once

#include <string_view>

namespace tolvo {

/// Writes one line to the console, which is the standard error stream.
void printLine(std::string_view line);

}  // namespace tolvo
