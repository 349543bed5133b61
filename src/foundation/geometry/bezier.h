#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/geometry.h"

namespace tolvo {

constexpr Vec2 quadraticPoint(Vec2 p0, Vec2 p1, Vec2 p2, double t) {
    const double u = 1 - t;
    return p0 * (u * u) + p1 * (2 * t * u) + p2 * (t * t);
}

constexpr Vec2 cubicPoint(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, double t) {
    const double u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * t * u * u) + p2 * (3 * t * t * u) + p3 * (t * t * t);
}

/// The points of a quadratic curve cut in halves until each piece is flat to within half a unit over `scale`: few on a
/// gentle curve, many where it bends. From the start to the end, both included.
std::vector<Vec2> adaptiveQuadratic(Vec2 p0, Vec2 p1, Vec2 p2, double scale);

/// Samples Bézier curves at even steps of t, from the curve's start up to, but without, its end.
class Bezier {
public:
    /// Hears each point as it is made.
    using OnPoint = std::function<void(Vec2)>;

    /// While on, every point is also drawn on the stage, and stays there.
    void setDebug(bool debug) { debug_ = debug; }

    /// The number of points in a curve.
    void setStep(int points) { step_ = points; }

    std::vector<Vec2> new1(Vec2 p0, Vec2 p1, const OnPoint& onPoint = {}) const;
    std::vector<Vec2> new2(Vec2 p0, Vec2 p1, Vec2 p2, std::optional<int> count = {}, const OnPoint& onPoint = {}) const;
    std::vector<Vec2> new3(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, const OnPoint& onPoint = {}) const;

private:
    std::vector<Vec2> sample(int count, const std::function<Vec2(double)>& curve, const OnPoint& onPoint) const;

    bool debug_ = false;
    int step_ = 150;
};

}  // namespace tolvo
