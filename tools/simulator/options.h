#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "ui/screens/scene_info.h"

namespace tolvo::sim {

inline constexpr std::string_view kUsage =
    "usage: tolvo-sim [--headless] [--debug] [--device desktop|tablet|phone|android] [--size 1366x1024] [--seed N]\n"
    "                 [--home DIR] [--service FILE] [--screen NAME [--param KEY=VALUE]...]";

/// The simulator's command line.
struct Options {
    EngineOptions engine;
    std::optional<std::string> serviceFile;
    /// Entered after start-up, in place of the home screen.
    std::optional<ui::SceneDescriptor> screen;
};

/// Throws an Error that says what is wrong with the arguments.
Options parseOptions(std::span<const std::string> arguments);

}  // namespace tolvo::sim
