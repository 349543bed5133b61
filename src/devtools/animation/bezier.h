#pragma once

#include <span>
#include <vector>

#include "engine/core/geometry.h"

namespace tolvo::devtools {

/// A Bézier curve of any degree, given by its control points. Unlike the foundation's sampler, it keeps its points
/// and can be raised in degree, split and differentiated.
class Bezier {
public:
    /// One control point for each pair of numbers; a trailing odd number is ignored. Throws for fewer than two
    /// points, which make no curve.
    explicit Bezier(std::span<const double> numbers);
    explicit Bezier(std::vector<Vec2> controlPoints);

    /// The number of control points less one.
    int degree() const { return static_cast<int>(controlPoints_.size()) - 1; }
    const std::vector<Vec2>& controlPoints() const { return controlPoints_; }

    /// The points from `first` to `last`, counted from 1 and both included, as x, y, x, y, …. Without them, all.
    std::vector<double> controlPolygon(int first = 1, int last = 0) const;
    Bezier clone() const { return *this; }
    void translate(double dx, double dy);

    /// The point at `t`, from 0 to 1. Throws for a `t` outside.
    Vec2 eval(double t) const;
    /// One more control point, the same curve.
    void degreeUp();
    /// Replaces the points with those of the two halves split at `t`, the left one first, so the split point
    /// stands twice and n points become 2n. Throws for a `t` outside 0 to 1.
    Bezier& subdivide(double t = 0.5);
    /// The derivative, one degree lower: that of a straight line is a single point. That of a single point is
    /// the origin, still of degree 0, so that no curve is ever without a point.
    Bezier derivation() const;
    /// The points of a copy subdivided `k` times at the middle, as x, y, x, y, ….
    std::vector<double> polygon(int k = 3) const;
    /// Drawing is left to the caller: it throws.
    [[noreturn]] void draw() const;

private:
    /// For derivatives, which may have a single point but never none.
    struct Unchecked {};
    Bezier(Unchecked, std::vector<Vec2> controlPoints) : controlPoints_(std::move(controlPoints)) {}
    static void checkParameter(double t);

    std::vector<Vec2> controlPoints_;
};

}  // namespace tolvo::devtools
