#include "foundation/geometry/convex_hull.h"

#include <algorithm>

#include "foundation/geometry/util.h"

namespace tolvo {
namespace {

/// Of several points in line it takes the farthest, or the march could turn back on itself.
Vec2 nextOnHull(const std::vector<Vec2>& points, Vec2 from) {
    Vec2 next = from;
    for (const Vec2 point : points) {
        const double side = turn(from, point, next);
        if (side > 0 || (side == 0 && distance(from, point) > distance(from, next))) next = point;
    }
    return next;
}

}  // namespace

std::vector<Vec2> jarvis(const std::vector<Vec2>& points) {
    std::vector<Vec2> different;
    for (const Vec2 point : points) {
        if (point.isFinite() && std::ranges::count(different, point) == 0) different.push_back(point);
    }
    if (different.size() < 3) return {};

    // The first of the leftmost points may lie in the middle of an edge; the lowest of them is a corner.
    const Vec2 start = std::ranges::min(different, {}, [](Vec2 p) { return std::pair(p.x, p.y); });
    std::vector<Vec2> hull{nextOnHull(different, start)};
    while (hull.back() != start && hull.size() < different.size()) hull.push_back(nextOnHull(different, hull.back()));

    const Vec2 firstLeftmost = std::ranges::min(different, {}, &Vec2::x);
    const auto last = std::ranges::find(hull, firstLeftmost);
    if (last != hull.end()) std::rotate(hull.begin(), last + 1, hull.end());
    return hull;
}

}  // namespace tolvo
