/*
 * Starts the curve at the polyline's first point, then adds every point and draws them.
 */
#include "painting/shape_canvas.h"

namespace tolvo::painting {

void ShapeCanvas::drawShape(const std::vector<Vec2>& polyline) {
    if (polyline.empty()) return;
    lastP_ = polyline.front();
    for (const Vec2 point : polyline) addPoint(point);
    drawPoints();
}

}  // namespace tolvo::painting
