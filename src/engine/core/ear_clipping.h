#pragma once

#include <span>
#include <vector>

#include "engine/core/geometry.h"

namespace tolvo {

struct Triangulation {
    /// Three indices into the outline for each triangle.
    std::vector<int> corners;
    /// False when no ear was left to cut, as happens to an outline that crosses itself. It is then covered in part.
    bool isWhole = true;
};

/// Cuts an outline that runs clockwise on screen into triangles.
Triangulation clipEars(std::span<const Vec2> outline);

}  // namespace tolvo
