#pragma once

#include <span>

#include "engine/display/display_object.h"

// One frame each of scenery that passes for ever. `visible` is the visible area, and the objects' parents are unscaled.
namespace tolvo::level_doc {

/// Moves pieces that lie side by side. One that is half a screen past the left edge goes behind the piece before it.
void backgroundCycleMove(std::span<DisplayObject* const> pieces, double dx, const Bounds& visible);

struct DriftingCloud {
    Handle<DisplayObject> picture;
    /// Units a frame, to the left.
    double speed = 0;
};

/// A cloud that has left on the left comes back on the right, even while the clouds hold still.
void cloudCycleMove(std::span<const DriftingCloud> clouds, bool holdsStill, const Bounds& visible);

}  // namespace tolvo::level_doc
