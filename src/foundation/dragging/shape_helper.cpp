/*
 * Builds physics fixtures from outlines, one for each triangle, and turns an ellipse into a
 * polygon first so that it can take the same way.
 */
#include "foundation/dragging/shape_helper.h"

#include <numbers>

#include "foundation/geometry/polygon.h"
#include "foundation/geometry/util.h"

namespace tolvo::shape_helper {

std::vector<Fixture> triangulate(const std::vector<Vec2>& points, const Fixture& model) {
    std::vector<Fixture> fixtures;
    for (std::vector<Vec2>& triangle : Polygon(points).bodyTriangles()) {
        fixtures.emplace_back(model).shape = PolygonCollider{std::move(triangle)};
    }
    return fixtures;
}

std::vector<Fixture> newEllipse(Vec2 center, Size size, const EllipseOptions& options) {
    constexpr double kFullTurn = 2 * std::numbers::pi;
    std::vector<Vec2> points;
    for (const double share : util::sharesAlong(kFullTurn, options.intensity)) {
        const double angle = share * kFullTurn;
        // `size` is the full width and height, hence the halving: in an ellipse of 40 x 20, a
        // share of 0.25 lies 10 below the centre's y value.
        points.push_back(center + Vec2{size.width * std::cos(angle), -size.height * std::sin(angle)} / 2);
    }
    return triangulate(points, options.physic);
}

}  // namespace tolvo::shape_helper
