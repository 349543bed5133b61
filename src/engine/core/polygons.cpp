/*
 * Measures outlines, whose last point joins the first, and the distance from a point to a segment.
 */
#include "engine/core/polygons.h"

#include <algorithm>

namespace tolvo {

Bounds boundsOf(std::span<const Vec2> points) {
    Bounds bounds = Bounds::none();
    for (const Vec2 point : points) bounds.include(point);
    return bounds;
}

double signedArea(std::span<const Vec2> outline) {
    double twice = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) twice += cross(outline[i], outline[(i + 1) % outline.size()]);
    // The square (0, 0), (2, 0), (2, 2), (0, 2) sums to 0 + 4 + 4 + 0 = 8, an area of 4.
    return twice / 2;
}

bool encloses(std::span<const Vec2> outline, Vec2 point) {
    bool isInside = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i];
        const Vec2 to = outline[(i + 1) % outline.size()];
        // An end level with the point counts as not below it, so a corner where the outline passes
        // through that height is crossed once. Level edges are skipped, which keeps the division
        // below from dividing by zero.
        if ((from.y > point.y) == (to.y > point.y)) continue;
        if (point.x < lerp(from, to, (point.y - from.y) / (to.y - from.y)).x) isInside = !isInside;
    }
    return isInside;
}

double distanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    // A segment without length would divide zero by zero below.
    if (along == Vec2{}) return distance(point, from);
    return distance(point, lerp(from, to, std::clamp(dot(point - from, along) / dot(along, along), 0.0, 1.0)));
}

}  // namespace tolvo
