/*
 * Turns Bézier curves into lists of points in two ways. `Bezier` takes a fixed number of even
 * steps in t, all through `sample`, while `adaptiveQuadratic` halves a curve until its pieces are
 * flat enough.
 */
#include "foundation/geometry/bezier.h"

#include "engine/display/display.h"

namespace tolvo {
namespace {

constexpr double kDebugDotRadius = 10;

}  // namespace

std::vector<Vec2> Bezier::new1(Vec2 p0, Vec2 p1, const OnPoint& onPoint) const {
    return sample(
        step_, [&](double t) { return lerp(p0, p1, t); }, onPoint);
}

std::vector<Vec2> Bezier::new2(Vec2 p0, Vec2 p1, Vec2 p2, std::optional<int> count, const OnPoint& onPoint) const {
    return sample(
        count.value_or(step_), [&](double t) { return quadraticPoint(p0, p1, p2, t); }, onPoint);
}

std::vector<Vec2> Bezier::new3(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, const OnPoint& onPoint) const {
    return sample(
        step_, [&](double t) { return cubicPoint(p0, p1, p2, p3, t); }, onPoint);
}

std::vector<Vec2> Bezier::sample(int count, const std::function<Vec2(double)>& curve, const OnPoint& onPoint) const {
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i) {
        // Dividing by `count` keeps t below 1: four points lie at 0, 0.25, 0.5 and 0.75. A count
        // of 0 gives an empty list.
        points.push_back(curve(static_cast<double>(i) / count));
        if (onPoint) onPoint(points.back());
        if (debug_) display::newCircle(stage(), points.back(), kDebugDotRadius);
    }
    return points;
}

namespace {

/// Deep enough for any curve on a screen; a piece this small is flat whatever the scale.
constexpr int kMostHalvings = 16;

// Adds only the end of each flat piece, so neighbouring halves don't repeat the point they share;
// the caller adds the very first.
void addHalves(Vec2 p0, Vec2 p1, Vec2 p2, double tolerance, int depth, std::vector<Vec2>& points) {
    // The control point's distance from the chord, against the tolerance: both squared, without a root.
    const Vec2 chord = p2 - p0;
    // This is the distance times the chord's length. A control point 10 off a chord of 100 gives
    // 1000, too far for a tolerance of 0.5. Each halving quarters the distance, to 2.5, 0.6 and
    // 0.16, so that curve ends as 8 pieces.
    const double across = (p1.x - p2.x) * chord.y - (p1.y - p2.y) * chord.x;
    const double chordSquared = dot(chord, chord);
    // When both ends meet, the chord has no direction and the first test would pass for any loop,
    // so the distance from the start counts instead.
    const bool isFlat = chordSquared > 0 ? across * across <= tolerance * tolerance * chordSquared
                                         : dot(p1 - p0, p1 - p0) <= tolerance * tolerance;
    if (isFlat || depth >= kMostHalvings) {
        points.push_back(p2);
        return;
    }
    // De Casteljau's split at t = 0.5: `middle` lies on the curve, `left` and `right` are the
    // halves' control points.
    const Vec2 left = (p0 + p1) / 2;
    const Vec2 right = (p1 + p2) / 2;
    const Vec2 middle = (left + right) / 2;
    // The first half goes first, which keeps the points in order along the curve.
    addHalves(p0, left, middle, tolerance, depth + 1, points);
    addHalves(middle, right, p2, tolerance, depth + 1, points);
}

}  // namespace

std::vector<Vec2> adaptiveQuadratic(Vec2 p0, Vec2 p1, Vec2 p2, double scale) {
    require(scale > 0, "a curve's scale must be above 0, not {}", scale);
    std::vector<Vec2> points{p0};
    // At a scale of 2 the tolerance is 0.25 of the curve's own units.
    addHalves(p0, p1, p2, 0.5 / scale, 0, points);
    return points;
}

}  // namespace tolvo
