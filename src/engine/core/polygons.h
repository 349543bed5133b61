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

/// Twice the triangle's area: positive when the way from p over q to r runs clockwise on screen.
constexpr double turn(Vec2 p, Vec2 q, Vec2 r) {
    return cross(q - p, r - p);
}

/// Whether p and q lie on one side of the line through a and b. A point on the line is on either side.
constexpr bool onSameSide(Vec2 p, Vec2 q, Vec2 a, Vec2 b) {
    return turn(a, b, p) * turn(a, b, q) >= 0;
}

}  // namespace tolvo
