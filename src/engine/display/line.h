#pragma once

#include <vector>

#include "engine/display/shape.h"

namespace tolvo {

/// An open run of segments in `strokeColor`, `strokeWidth` wide (1 at first) but never thinner than a pixel. It
/// starts out positioned at its first point, and ignores its anchor.
class Line : public Shape {
public:
    Line(Vec2 from, Vec2 to);

    /// With a gap, the line is dashed from its first point on, at no more cost than a solid one.
    double dash = 0;
    double gap = 0;

    /// Adds a segment to a point measured as the first two were.
    void append(Vec2 point);
    /// In the line's own space.
    const std::vector<Vec2>& points() const { return points_; }

    Size size() const override { return localBounds().size(); }
    void setSize(Size size) override;
    Bounds localBounds() const override;
    Bounds boundsIn(const Matrix& toSpace) const override;
    bool covers(Vec2 local) const override;
    void draw(Painter& painter) const override;

private:
    Vec2 start_;
    std::vector<Vec2> points_;
};

}  // namespace tolvo
