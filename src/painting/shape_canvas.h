#pragma once

#include "painting/base_canvas.h"

namespace tolvo::painting {

/// A snapshot canvas that code draws polylines on, each smoothed, sampled and stamped as a finger's stroke is.
class ShapeCanvas : public BaseCanvas {
public:
    using BaseCanvas::BaseCanvas;

    /// Goes on from the last two points of the line before unless `clearPoints` ran. Fewer than three points in
    /// all draw nothing yet.
    void drawShape(const std::vector<Vec2>& polyline);
    void clearPoints() { points_.clear(); }
};

}  // namespace tolvo::painting
