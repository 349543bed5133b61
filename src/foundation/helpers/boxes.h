#pragma once

#include "engine/core/geometry.h"

// Edges count as inside. Points in boxes and boxes that overlap are `contains` and `intersects` of Bounds, and a
// margin or an inset is its `grown`.
namespace tolvo {

/// Where a box's centre should go, and whether that is a move.
struct BoxMove {
    Vec2 center;
    bool hasMoved = false;
};

/// Whether no edge of `inner`, shrunk by `inset`, lies outside `outer`.
bool checkBoxInBox(const Bounds& inner, const Bounds& outer, double inset = 0);

/// Brings the box inside the frame. One that overhangs both sides goes to the left or top edge.
BoxMove clampBoxInToBox(const Bounds& box, const Bounds& frame);

/// Pushes the box out of `other`, along both axes.
BoxMove rejectBB(const Bounds& box, const Bounds& other);

}  // namespace tolvo
