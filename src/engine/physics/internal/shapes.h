#pragma once

#include "engine/physics/fixture.h"
#include "engine/physics/internal/units.h"

class b2Body;

namespace tolvo::physics_internal {

/// The mass of a body's shapes and how it lies around the body's origin, in kilograms and metres.
///
/// It is summed here, in double: Box2D's own sum cancels to nothing for a small shape far from the origin.
struct MassSum {
    double mass = 0;
    /// The mass times its centre.
    Vec2 moment;
    /// About the origin.
    double inertia = 0;

    void applyTo(b2Body& body) const;
};

/// Gives `body` the usable shapes of `fixtures`, each marked with its place in the list, and weighs them.
MassSum addFixtures(b2Body& body, const std::vector<Fixture>& fixtures, const Bounds& objectBox, Units units);

}  // namespace tolvo::physics_internal
