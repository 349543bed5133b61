#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/core/geometry.h"

// Angles are degrees, clockwise on screen. Distances and plain turns are `distance` and `rotated`.
namespace tolvo {

/// The direction from `a` to `b`.
double angleOf(Vec2 a, Vec2 b);
/// The direction from `b` to `a`; nothing when they coincide.
std::optional<double> getAngle(Vec2 a, Vec2 b);
/// The angle at `a` in the triangle, from 0 to 180.
double angleAt(Vec2 a, Vec2 b, Vec2 c);
/// Whether `point` lies in the angle at `a` between `b` and `c`, to the nearest degree.
bool isPointInAngle(Vec2 a, Vec2 b, Vec2 c, Vec2 point);
/// A whole number whose sign tells on which side of the line through `p` and `a` the point `b` lies.
double judgePointSide(Vec2 p, Vec2 a, Vec2 b);

/// With `snap` the result is rounded to whole units.
Vec2 rotateAboutPoint(Vec2 point, Vec2 center, double degrees, bool snap = false);
/// The corners of a rectangle turned about its centre, clockwise from the top left, each less `origin`.
std::array<Vec2, 4> applyRectangleShape(Vec2 center, Size size, double degrees, Vec2 origin = {});

/// The mean of the points; the origin when there are none.
Vec2 midPoint(std::span<const Vec2> points);
/// By the even-odd rule.
bool isPointInPolygon(std::span<const Vec2> polygon, Vec2 point);

}  // namespace tolvo
