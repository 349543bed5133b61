#pragma once

#include <optional>
#include <vector>

#include "engine/core/polygons.h"

/// Plain geometry of points, segments and outlines. The distance of two points and the point at a share of
/// a segment are the engine's `distance` and `lerp`. "Left" and "clockwise" are meant with y pointing up.
namespace tolvo::util {

struct Segment {
    Vec2 from;
    Vec2 to;
};

/// From the flat form x1, y1, x2, y2, ...; a last x without its y is dropped.
std::vector<Vec2> arrayToVector(const std::vector<double>& coordinates);
std::vector<double> vectorToArray(const std::vector<Vec2>& points);

/// Top left, top right, bottom right and bottom left on screen.
std::vector<Vec2> cornersOf(const Bounds& box);

/// Positive when p lies to the left of the direction from a to b.
constexpr double getSideValue(Vec2 p, Vec2 a, Vec2 b) {
    return turn(a, b, p);
}

/// The angle between b - a and d - c, from 0 to 180 degrees. Not a number when either has no length.
double angleAtVectors(Vec2 a, Vec2 b, Vec2 c, Vec2 d);

struct Projection {
    Vec2 foot;
    bool isOnSegment = false;
};

/// The foot of the perpendicular from p on the line through two different points.
Projection projectPointLine(Vec2 p, Vec2 a, Vec2 b);

struct NearestPoint {
    double squaredDistance = 0;
    Vec2 point;
    double t = 0;  ///< 0 at the segment's start, 1 at its end.
};

/// The point of the segment from a to b that is nearest to p.
NearestPoint hit(Vec2 p, Vec2 a, Vec2 b);

/// For an outline that ends with its first point again.
bool isClockwise(const std::vector<Vec2>& points);

/// Where two segments meet. Ends count; of two that overlap it gives an end of the overlap.
std::optional<Vec2> findIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);

/// Where two segments cross, with a tolerance of 1e-8. Parallel ones never do.
std::optional<Vec2> detectIntersect(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);

/// Where two segments cross, without tolerance. Parallel ones never do.
std::optional<Vec2> segmentsIntersection(Vec2 a, Vec2 b, Vec2 c, Vec2 d);

/// How far along each of two lines their crossing lies: 0 at the first point, 1 at the second.
struct LineCrossing {
    double t1 = 0;
    double t2 = 0;
};

/// Both shares are infinite for parallel lines.
LineCrossing twoLinesIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);

/// The segment moved to its left.
Segment offsetSegment(Segment segment, double offset);

/// The closed outline with every edge moved to its left, which shrinks the vertices of a Polygon.
std::vector<Vec2> zoomPolygon(const std::vector<Vec2>& points, double offset);

/// The shares 0, step / length, ... of a way, short of its end. Throws an Error for a step that would never
/// get there.
std::vector<double> sharesAlong(double length, double step);

/// The line with points put in so that no two neighbours are more than `step` apart. Throws as `sharesAlong` does.
std::vector<Vec2> linearInterpolation(const std::vector<Vec2>& points, double step);

}  // namespace tolvo::util
