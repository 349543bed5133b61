/*
 * Cleans up a polygon's points and cuts them into triangles once, then stretches them to the
 * shape's present size whenever it is drawn or touched.
 */
#include "engine/display/polygon_shape.h"

#include <algorithm>

#include "engine/core/ear_clipping.h"
#include "engine/core/polygons.h"
#include "engine/render/painter.h"

namespace tolvo {
namespace {

std::vector<Vec2> clockwiseWithoutRepeats(std::vector<Vec2> points) {
    // Drops only neighbouring repeats, and the next line a closing point equal to the first: (0,
    // 0), (10, 0), (10, 0), (10, 10), (0, 0) keeps three points.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() > 1 && points.front() == points.back()) points.pop_back();
    if (signedArea(points) < 0) std::ranges::reverse(points);
    return points;
}

}  // namespace

PolygonShape::PolygonShape(std::vector<Vec2> points)
    : Shape(boundsOf(points).size()),
      points_(clockwiseWithoutRepeats(std::move(points))),
      triangles_(clipEars(points_).corners),
      box_(boundsOf(points_)) {
    require(!points_.empty(), "a polygon needs points");
}

bool PolygonShape::covers(Vec2 local) const {
    // The touch is mapped back to the points as given, which spares mapping every point.
    return encloses(points_, fitting(box_).inverse().apply(local));
}

void PolygonShape::draw(Painter& painter) const {
    const Matrix toLocal = fitting(box_);
    std::vector<Vec2> outline = points_;
    for (Vec2& point : outline) point = toLocal.apply(point);
    // The triangles are indices into the points, so they still hold for the stretched outline.
    painter.drawOutline(*this, outline, triangles_);
}

}  // namespace tolvo
