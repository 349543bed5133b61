#pragma once

#include <vector>

#include "engine/physics/fixture.h"

namespace tolvo::shape_helper {

/// The outline cut into triangles, each the shape of a copy of `model`.
std::vector<Fixture> triangulate(const std::vector<Vec2>& points, const Fixture& model = {});

struct EllipseOptions {
    /// Radians from one point of the outline to the next.
    double intensity = 0.5;
    Fixture physic;
};

/// Throws for a step too small ever to get round.
std::vector<Fixture> newEllipse(Vec2 center, Size size, const EllipseOptions& options = {});

}  // namespace tolvo::shape_helper
