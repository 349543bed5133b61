#pragma once

#include "engine/core/color.h"
#include "foundation/geometry/poly.h"

/// Shows a Poly on the stage, for a developer. The dots stay.
namespace tolvo {

inline constexpr Color kDebugDotColor{1, 0, 0, 0.2};

/// Dots that appear one by one, which shows their order: at the vertices as given, and at the polygon's.
void debugDraw(const Poly& poly, Color color = kDebugDotColor);
void debugDraw2(const Poly& poly, Color color = kDebugDotColor);

/// Larger dots, all at once, at the vertices as they would lie in `space`; by default, on the stage.
void debugDrawVertices(const Poly& poly, const DisplayObject* space = nullptr, Color color = kDebugDotColor);

/// The triangles over the target, for five seconds.
void debugDrawMesh(const Poly& poly);

}  // namespace tolvo
