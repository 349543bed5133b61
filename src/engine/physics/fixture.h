#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "engine/core/geometry.h"

namespace tolvo {

/// The box of the body's object at the moment the body is made.
struct ObjectBoxCollider {};

struct BoxCollider {
    Size size;
    Vec2 center;
};

struct CircleCollider {
    double radius = 0;
    Vec2 center;
};

/// A convex polygon, in either winding. Of a concave one, the hull counts.
struct PolygonCollider {
    std::vector<Vec2> points;
};

/// A line through the points, solid from both sides. It has no mass and does not touch other lines.
struct EdgeCollider {
    std::vector<Vec2> points;
};

/// An outline in units around the object's origin; the object's scale does not apply. One that is too small or
/// too thin to simulate, absurdly large or not made of numbers is left out of the body.
using Collider = std::variant<ObjectBoxCollider, BoxCollider, CircleCollider, PolygonCollider, EdgeCollider>;

/// Two fixtures touch when each one's category is in the other's mask. A shared group index overrules that:
/// a positive one always touches and a negative one never does.
struct CollisionFilter {
    std::uint16_t categoryBits = 1;
    std::uint16_t maskBits = 0xFFFF;
    std::int16_t groupIndex = 0;

    bool operator==(const CollisionFilter&) const = default;
};

/// One shape of a body, with what it is made of.
struct Fixture {
    Collider shape;
    double density = 1;  ///< kg/m².
    double friction = 0.3;
    double bounce = 0.2;
    /// A sensor reports contacts and blocks nothing. It carries mass like any other shape.
    bool isSensor = false;
    CollisionFilter filter;
};

}  // namespace tolvo
