#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace tolvo {

/// The convex hull by gift wrapping: clockwise on screen, ending with the leftmost point. Empty for fewer
/// than three different points.
std::vector<Vec2> jarvis(const std::vector<Vec2>& points);

}  // namespace tolvo
