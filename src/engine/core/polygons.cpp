#include "engine/core/polygons.h"

#include <algorithm>
#include <numeric>

namespace tolvo {

Bounds boundsOf(std::span<const Vec2> points) {
    Bounds bounds = Bounds::none();
    for (const Vec2 point : points) bounds.include(point);
    return bounds;
}

double signedArea(std::span<const Vec2> outline) {
    double twice = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) twice += cross(outline[i], outline[(i + 1) % outline.size()]);
    return twice / 2;
}

bool encloses(std::span<const Vec2> outline, Vec2 point) {
    bool isInside = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i];
        const Vec2 to = outline[(i + 1) % outline.size()];
        if ((from.y > point.y) == (to.y > point.y)) continue;
        if (point.x < lerp(from, to, (point.y - from.y) / (to.y - from.y)).x) isInside = !isInside;
    }
    return isInside;
}

double distanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    if (along == Vec2{}) return distance(point, from);
    return distance(point, lerp(from, to, std::clamp(dot(point - from, along) / dot(along, along), 0.0, 1.0)));
}

std::vector<int> cutIntoTriangles(std::span<const Vec2> outline) {
    std::vector<int> uncut(outline.size());
    std::iota(uncut.begin(), uncut.end(), 0);
    if (signedArea(outline) < 0) std::ranges::reverse(uncut);

    const auto isEar = [&](Vec2 a, Vec2 b, Vec2 c) {
        const double turn = cross(b - a, c - b);
        if (turn <= 0) return turn == 0;
        return std::ranges::none_of(uncut, [&](int index) {
            const Vec2 p = outline[index];
            if (p == a || p == b || p == c) return false;
            return cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
        });
    };

    std::vector<int> triangles;
    for (std::size_t at = 0, misses = 0; uncut.size() >= 3 && misses < uncut.size(); ++at) {
        const std::size_t tip = (at + 1) % uncut.size();
        const int a = uncut[at % uncut.size()], b = uncut[tip], c = uncut[(at + 2) % uncut.size()];
        if (!isEar(outline[a], outline[b], outline[c])) {
            ++misses;
            continue;
        }
        triangles.insert(triangles.end(), {a, b, c});
        uncut.erase(uncut.begin() + static_cast<std::ptrdiff_t>(tip));
        misses = 0;
    }
    return triangles;
}

}  // namespace tolvo
