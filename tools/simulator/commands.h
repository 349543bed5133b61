#pragma once

#include <string>
#include <string_view>

namespace tolvo::sim {

/// Runs one line of the headless simulator's input on the running engine, and gives its answer: one line of
/// JSON, with "error" when the line is no command.
std::string runCommand(std::string_view line);

}  // namespace tolvo::sim
