#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry.h"

namespace tolvo {

/// Cuts an outline that runs clockwise on screen into triangles, each a list of three corners. Gives
/// nothing when no ear is left to cut, as happens to an outline that crosses itself.
std::optional<std::vector<std::vector<Vec2>>> clipEars(const std::vector<Vec2>& outline);

}  // namespace tolvo
