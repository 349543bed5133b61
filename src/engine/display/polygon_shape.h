#pragma once

#include <vector>

#include "engine/display/shape.h"

namespace tolvo {

/// A filled outline of either winding, convex or not. Like any shape it is placed by its box: the points give
/// its form, not its position.
class PolygonShape : public Shape {
public:
    explicit PolygonShape(std::vector<Vec2> points);

    /// Clockwise on screen.
    const std::vector<Vec2>& points() const { return points_; }

    bool covers(Vec2 local) const override;
    void draw(Painter& painter) const override;

private:
    std::vector<Vec2> points_;
    std::vector<int> triangles_;
    Bounds box_;
};

}  // namespace tolvo
