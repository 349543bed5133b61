#pragma once

#include <optional>

#include "foundation/game/camera.h"

namespace tolvo::devtools::camera_draggable {

/// How far the drag handle may go; a side left out is free.
struct DragBounds {
    std::optional<double> left;
    std::optional<double> right;
    std::optional<double> up;
    std::optional<double> down;
};

/// Lets fingers drag the camera's view: an invisible handle as large as the view, in the view's parent, moves
/// against the finger, and the camera follows it, so the picture moves with the finger. The handle begins at
/// `start` and stays within `bounds`. The drag ends with the camera.
void draggable(Camera& camera, Group& view, std::optional<DragBounds> bounds, Vec2 start);

}  // namespace tolvo::devtools::camera_draggable
