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
        points.push_back(curve(static_cast<double>(i) / count));
        if (onPoint) onPoint(points.back());
        if (debug_) display::newCircle(stage(), points.back(), kDebugDotRadius);
    }
    return points;
}

}  // namespace tolvo
