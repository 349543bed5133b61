/*
 * Answers questions about points, segments and outlines, and makes shifted or subdivided copies of
 * them. The crossing tests build on twoLinesIntersection, which says how far along each line the
 * crossing lies; they differ in how they treat touching ends, overlaps and rounding. Shifting
 * rests on leftNormal, and subdividing on sharesAlong. The functions keep no state, so they can be
 * called in any order.
 */
#include "foundation/geometry/util.h"

#include <algorithm>

#include "engine/core/error.h"
#include "foundation/geometry/vector2.h"

namespace tolvo::util {
namespace {

constexpr double kTolerance = 1e-8;

/// More than any line on screen needs; a smaller step is a mistake.
constexpr double kMaxStepsInSegment = 1e6;

// The limits are widened by the tolerance, so the ends count, and a box without width or height
// still holds its own points.
bool isBetween(double value, double a, double b) {
    return value > std::min(a, b) - kTolerance && value < std::max(a, b) + kTolerance;
}

bool isWithinBox(Vec2 p, Vec2 a, Vec2 b) {
    return isBetween(p.x, a.x, b.x) && isBetween(p.y, a.y, b.y);
}

double slope(Vec2 a, Vec2 b) {
    return (b.y - a.y) / (b.x - a.x);
}

Vec2 pointAtX(double x, Vec2 a, Vec2 b) {
    return {x, slope(a, b) * (x - a.x) + a.y};
}

/// Where the segment from a to b crosses an upright one.
std::optional<Vec2> crossingWithUpright(Vec2 a, Vec2 b, Segment upright) {
    if (!isBetween(upright.from.x, a.x, b.x)) return std::nullopt;
    const Vec2 point = pointAtX(upright.from.x, a, b);
    return isBetween(point.y, upright.from.y, upright.to.y) ? std::optional(point) : std::nullopt;
}

// The direction turned a quarter to the left, at length 1: from (0, 0) to (2, 0) it is (0, 1). Two
// equal points give the zero vector.
Vec2 leftNormal(Vec2 from, Vec2 to) {
    return vector2::norm({from.y - to.y, to.x - from.x});
}

}  // namespace

std::vector<Vec2> arrayToVector(const std::vector<double>& coordinates) {
    std::vector<Vec2> points;
    for (std::size_t i = 0; i + 1 < coordinates.size(); i += 2) points.push_back({coordinates[i], coordinates[i + 1]});
    return points;
}

std::vector<double> vectorToArray(const std::vector<Vec2>& points) {
    std::vector<double> coordinates;
    for (const Vec2 point : points) coordinates.insert(coordinates.end(), {point.x, point.y});
    return coordinates;
}

std::vector<Vec2> cornersOf(const Bounds& box) {
    return {{box.xMin, box.yMin}, {box.xMax, box.yMin}, {box.xMax, box.yMax}, {box.xMin, box.yMax}};
}

double angleAtVectors(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const double cosine = dot(b - a, d - c) / (distance(a, b) * distance(c, d));
    // Rounding can push the cosine of parallel vectors just past 1, where acos gives no number.
    return toDegrees(std::acos(std::clamp(cosine, -1.0, 1.0)));
}

Projection projectPointLine(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 foot = lerp(a, b, dot(p - a, b - a) / dot(b - a, b - a));
    return {foot, isWithinBox(foot, a, b)};
}

NearestPoint hit(Vec2 p, Vec2 a, Vec2 b) {
    // Equal ends would divide 0 by 0. For p = (12, 5) and a segment from (0, 0) to (10, 0) the
    // share 120 / 100 is cut to 1, so the end is nearest, at a squared distance of 29.
    const double t = a == b ? 0 : std::clamp(dot(p - a, b - a) / dot(b - a, b - a), 0.0, 1.0);
    const Vec2 nearest = t == 1 ? b : lerp(a, b, t);
    return {dot(p - nearest, p - nearest), nearest, t};
}

bool isClockwise(const std::vector<Vec2>& points) {
    // Adds up twice the signed area between each edge and the x axis. The unit square (0, 0), (0,
    // 1), (1, 1), (1, 0), (0, 0) gives 2, so it is clockwise. Without the repeated first point the
    // closing edge would be left out.
    double sum = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        sum += (points[i].x - points[i - 1].x) * (points[i].y + points[i - 1].y);
    return sum > 0;
}

std::optional<Vec2> findIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    // A positive product means that both ends of one segment lie strictly on the same side of the
    // other. An end that touches gives 0 and passes. Parallel segments on different lines are
    // turned away here too, so an infinite share below means a common line.
    if (turn(p3, p4, p1) * turn(p3, p4, p2) > 0 || turn(p1, p2, p3) * turn(p1, p2, p4) > 0) return std::nullopt;
    if (const double t = twoLinesIntersection(p1, p2, p3, p4).t1; std::isfinite(t)) return lerp(p1, p2, t);

    // Both lie on one line.
    if (isWithinBox(p3, p1, p2)) return p3;
    if (isWithinBox(p4, p1, p2)) return p4;
    // Neither p3 nor p4 lies in the first segment, so the second either covers it whole, p1
    // included, or lies apart from it.
    return isWithinBox(p1, p3, p4) ? std::optional(p1) : std::nullopt;
}

std::optional<Vec2> detectIntersect(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    // Slopes divide by the difference in x, so upright segments must be sorted out before any
    // slope is taken.
    const bool firstIsUpright = std::abs(p1.x - p2.x) < kTolerance;
    const bool secondIsUpright = std::abs(p3.x - p4.x) < kTolerance;
    if (firstIsUpright && secondIsUpright) return std::nullopt;
    if (firstIsUpright) return crossingWithUpright(p3, p4, {p1, p2});
    if (secondIsUpright) return crossingWithUpright(p1, p2, {p3, p4});
    if (std::abs(slope(p1, p2) - slope(p3, p4)) < kTolerance) return std::nullopt;

    const Vec2 point = lerp(p1, p2, twoLinesIntersection(p1, p2, p3, p4).t1);
    // The point lies on both lines and neither is upright, so comparing x is enough.
    return isBetween(point.x, p1.x, p2.x) && isBetween(point.x, p3.x, p4.x) ? std::optional(point) : std::nullopt;
}

std::optional<Vec2> segmentsIntersection(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const auto [t1, t2] = twoLinesIntersection(a, b, c, d);
    return t1 >= 0 && t1 <= 1 && t2 >= 0 && t2 <= 1 ? std::optional(lerp(a, b, t1)) : std::nullopt;
}

LineCrossing twoLinesIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    constexpr double never = std::numeric_limits<double>::infinity();
    const double crossing = cross(p2 - p1, p4 - p3);
    if (crossing == 0) return {never, never};
    // For (0, 0) to (4, 0) and (1, -1) to (1, 1) the divisor is 8, and the shares are 2 / 8 = 0.25
    // and 4 / 8 = 0.5: the point (1, 0).
    return {cross(p4 - p3, p1 - p3) / crossing, cross(p2 - p1, p1 - p3) / crossing};
}

Segment offsetSegment(Segment segment, double offset) {
    const Vec2 shift = leftNormal(segment.from, segment.to) * offset;
    return {segment.from + shift, segment.to + shift};
}

std::vector<Vec2> zoomPolygon(const std::vector<Vec2>& points, double offset) {
    std::vector<Vec2> moved;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 arriving = leftNormal(points[(i + points.size() - 1) % points.size()], points[i]);
        const Vec2 leaving = leftNormal(points[i], points[(i + 1) % points.size()]);
        // The sum of the two normals reaches 1 + dot along each of them, so dividing by that moves
        // both edges by exactly `offset`. At a corner with normals (0, 1) and (-1, 0), an offset
        // of 2 moves the vertex by (-2, 2).
        moved.push_back(points[i] + (arriving + leaving) * (offset / (1 + dot(arriving, leaving))));
    }
    return moved;
}

std::vector<double> sharesAlong(double length, double step) {
    const double share = step / length;
    // Also refuses a zero or negative step, with which the loop would not end. A length of 0 with
    // a positive step makes the share infinite, which passes and gives the single share 0.
    require(share * kMaxStepsInSegment >= 1, "Cannot walk a line in steps of {}", step);
    std::vector<double> shares;
    for (double t = 0; t < 1; t += share) shares.push_back(t);
    return shares;
}

std::vector<Vec2> linearInterpolation(const std::vector<Vec2>& points, double step) {
    std::vector<Vec2> line;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 from = points[i], to = points[i + 1];
        // Each stretch gives its start but not its end, which the next one adds as its own start;
        // the last point follows after the loop. From x = 0 to 10 in steps of 4 this gives 0, 4, 8
        // and then 10.
        for (const double t : sharesAlong(distance(from, to), step)) line.push_back(lerp(from, to, t));
    }
    if (!points.empty()) line.push_back(points.back());
    return line;
}

}  // namespace tolvo::util
