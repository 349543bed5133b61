#pragma once

#include "engine/core/geometry.h"

// The arithmetic that keeps a level in sight. The boundary is a box in the level that never leaves the view
// altogether. All boxes are on screen.
namespace tolvo::track {

/// What becomes of a move that would take the boundary out of the view.
enum class AtLimit { Refuse, Snap };

/// The part of the wished move that the level may make, axis by axis.
Vec2 limitMove(Vec2 move, const Bounds& boundary, const Bounds& view, AtLimit atLimit);

/// The boundary, grown on each side until the view can reach all of `pieces`.
Bounds expandedBoundary(const Bounds& boundary, const Bounds& pieces, const Bounds& view);

/// How far the box sticks out of the view; negative on the left and at the top.
Vec2 overhang(const Bounds& box, const Bounds& view);

}  // namespace tolvo::track
