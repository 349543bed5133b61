#pragma once

#include <string>

#include <fmt/core.h>

#include "engine/core/geometry.h"

/// What the game's vectors can do beyond the engine's arithmetic on Vec2.
namespace tolvo::vector2 {

/// "(1, 0.5)".
inline std::string toString(Vec2 v) {
    return fmt::format("({:.14g}, {:.14g})", v.x, v.y);
}

/// Whether another vector is closer than `radius`. A vector is never near itself, so a list can be searched
/// for the neighbours of one of its own.
inline bool isNearby(const Vec2& v, double radius, const Vec2& other) {
    return &v != &other && distance(v, other) < radius;
}

/// Dividing by 0 changes nothing.
constexpr Vec2 quotient(Vec2 v, double divisor) {
    return divisor == 0 ? v : v / divisor;
}

/// The same direction at length 1. The zero vector stays as it is.
inline Vec2 norm(Vec2 v) {
    return quotient(v, v.length());
}

/// The angle of the vector's slope in radians, from -pi/2 to pi/2: opposite vectors have the same.
inline double ang(Vec2 v) {
    return std::atan(v.y / v.x);
}

}  // namespace tolvo::vector2
