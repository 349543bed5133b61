/*
 * Stores a line's points relative to its first one, and works out its box and its touch area from
 * them, segment by segment.
 */
#include "engine/display/line.h"

#include "engine/core/polygons.h"
#include "engine/render/painter.h"

namespace tolvo {

Line::Line(Vec2 from, Vec2 to) : Shape({}), start_(from), points_{{}, to - from} {
    strokeWidth = 1;
    setPosition(from);
}

void Line::append(Vec2 point) {
    // Measured from the first point and not from the present position, so moving the line does not
    // change what a point means: with a start at (10, 20), (40, 60) is stored as (30, 40).
    points_.push_back(point - start_);
}

void Line::setSize(Size) {
    throwError("the size of the line \"{}\" follows from its points", name);
}

Bounds Line::localBounds() const {
    return boundsOf(points_);
}

Bounds Line::boundsIn(const Matrix& toSpace) const {
    // The stroke widens a segment, but does not lengthen it.
    Bounds bounds = Bounds::none();
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const Vec2 along = points_[i] - points_[i - 1];
        // Half the stroke, at right angles to the segment: (0, 2) for (0, 0) to (30, 0) at width
        // 4. A segment without length would divide by zero, so it adds just its point.
        const Vec2 aside = along == Vec2{} ? along : Vec2{-along.y, along.x} / along.length() * (strokeWidth / 2);
        for (const Vec2 end : {points_[i - 1], points_[i]}) {
            bounds.include(toSpace.apply(end + aside));
            bounds.include(toSpace.apply(end - aside));
        }
    }
    return bounds;
}

bool Line::covers(Vec2 local) const {
    for (std::size_t i = 1; i < points_.size(); ++i) {
        if (distanceToSegment(local, points_[i - 1], points_[i]) <= strokeWidth / 2) return true;
    }
    return false;
}

void Line::draw(Painter& painter) const {
    painter.drawLine(*this);
}

}  // namespace tolvo
