/*
 * Does plane geometry on points: directions, angles, turns, rectangle corners and tests for lying
 * inside. The angle at a corner comes from the cross and dot products of its two sides, which
 * needs no division by their lengths. isPointInAngle builds on that angle.
 */
#include "foundation/helpers/points.h"

#include <numeric>

namespace tolvo {

double angleOf(Vec2 a, Vec2 b) {
    return toDegrees(std::atan2(b.y - a.y, b.x - a.x));
}

std::optional<double> getAngle(Vec2 a, Vec2 b) {
    // atan2 gives 0 for two zeros, so coinciding points would pass for a direction.
    if (a == b) return std::nullopt;
    return angleOf(b, a);
}

double angleAt(Vec2 a, Vec2 b, Vec2 c) {
    return toDegrees(std::atan2(std::abs(cross(b - a, c - a)), dot(b - a, c - a)));
}

bool isPointInAngle(Vec2 a, Vec2 b, Vec2 c, Vec2 point) {
    // Inside, the two parts add up to the whole, as 20 + 40 = 60; a point 20 degrees outside gives
    // 20 + 80 = 100.
    return std::round(angleAt(a, b, c)) >= std::round(angleAt(a, b, point) + angleAt(a, c, point));
}

double judgePointSide(Vec2 p, Vec2 a, Vec2 b) {
    return std::floor(cross(b - p, a - p));
}

Vec2 rotateAboutPoint(Vec2 point, Vec2 center, double degrees, bool snap) {
    const Vec2 turned = center + rotated(point - center, degrees);
    return snap ? Vec2{std::round(turned.x), std::round(turned.y)} : turned;
}

std::array<Vec2, 4> applyRectangleShape(Vec2 center, Size size, double degrees, Vec2 origin) {
    const Bounds box = Bounds::around({}, size);
    const Matrix place = Matrix::placing(center - origin, degrees);
    return {place.apply(Vec2{box.xMin, box.yMin}), place.apply(Vec2{box.xMax, box.yMin}),
            place.apply(Vec2{box.xMax, box.yMax}), place.apply(Vec2{box.xMin, box.yMax})};
}

Vec2 midPoint(std::span<const Vec2> points) {
    if (points.empty()) return {};
    return std::accumulate(points.begin(), points.end(), Vec2{}) / static_cast<double>(points.size());
}

bool isPointInPolygon(std::span<const Vec2> polygon, Vec2 point) {
    bool isInside = false;
    // j trails i by one and starts at the last corner, which closes the polygon.
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[j];
        // Leaves out level edges, which would divide by zero below, and counts a corner on the row
        // once where the outline passes through it.
        const bool spansRow = (a.y < point.y) != (b.y < point.y);
        // Counts crossings left of the point: for (5, 5) in a square from 0 to 10 only the edge at
        // x 0 flips the answer.
        if (spansRow && a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x) < point.x) isInside = !isInside;
    }
    return isInside;
}

}  // namespace tolvo
