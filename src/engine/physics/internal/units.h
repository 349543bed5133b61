#pragma once

#include <algorithm>
#include <cmath>

#include <box2d/b2_math.h>

#include "engine/core/geometry.h"

// Box2D aborts on a number it cannot use, so every number reaches it through here.
namespace tolvo::physics_internal {

/// Far beyond anything in a game, and small enough that the solver's products stay finite in a float.
inline constexpr double kMaxQuantity = 1e9;
inline constexpr double kMaxMetres = 1e5;
inline constexpr double kMaxCoefficient = 1e4;

inline float bounded(double value, double limit = kMaxQuantity) {
    return std::isnan(value) ? 0.0f : static_cast<float>(std::clamp(value, -limit, limit));
}

inline float nonNegative(double value, double limit = kMaxQuantity) {
    return std::max(bounded(value, limit), 0.0f);
}

inline b2Vec2 bounded(Vec2 value, double limit = kMaxQuantity) {
    return {bounded(value.x, limit), bounded(value.y, limit)};
}

inline float radians(double degrees) {
    constexpr double kMaxRadians = 1e6;
    return bounded(toRadians(degrees), kMaxRadians);
}

/// Converts lengths and speeds between the game's units and metres.
struct Units {
    double perMetre = 1;

    float metres(double length) const { return bounded(length / perMetre, kMaxMetres); }
    b2Vec2 metres(Vec2 point) const { return bounded(point / perMetre, kMaxMetres); }
    double units(float length) const { return length * perMetre; }
    Vec2 units(b2Vec2 point) const { return Vec2{point.x, point.y} * perMetre; }
};

}  // namespace tolvo::physics_internal
