#pragma once

#include <span>
#include <vector>

#include "engine/core/geometry.h"

namespace tolvo {

/// None for no points.
Bounds boundsOf(std::span<const Vec2> points);

/// Positive for an outline that runs clockwise on screen.
double signedArea(std::span<const Vec2> outline);

/// By the even-odd rule.
bool encloses(std::span<const Vec2> outline, Vec2 point);

double distanceToSegment(Vec2 point, Vec2 from, Vec2 to);

/// Three indices for each triangle of a cut that covers the outline. One that crosses itself is covered in part.
std::vector<int> cutIntoTriangles(std::span<const Vec2> outline);

}  // namespace tolvo
