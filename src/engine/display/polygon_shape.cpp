#include "engine/display/polygon_shape.h"

#include "engine/core/polygons.h"
#include "engine/render/painter.h"

namespace tolvo {

PolygonShape::PolygonShape(std::vector<Vec2> points)
    : Shape(boundsOf(points).size()),
      points_(std::move(points)),
      triangles_(cutIntoTriangles(points_)),
      box_(boundsOf(points_)) {
    require(!points_.empty(), "a polygon needs points");
}

bool PolygonShape::covers(Vec2 local) const {
    return encloses(points_, fitting(box_).inverse().apply(local));
}

void PolygonShape::draw(Painter& painter) const {
    const Matrix toLocal = fitting(box_);
    std::vector<Vec2> outline = points_;
    for (Vec2& point : outline) point = toLocal.apply(point);
    painter.drawOutline(*this, outline, triangles_);
}

}  // namespace tolvo
