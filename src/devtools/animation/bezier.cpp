/*
 * Evaluates, splits, raises and differentiates a curve by arithmetic on its control points alone.
 * Evaluation and splitting share one scheme: neighbouring points are blended at `t`, level by
 * level, until one is left, which lies on the curve. The public constructors refuse fewer than two
 * points and no method empties the list, so the methods may take its front and back unchecked.
 */
#include "devtools/animation/bezier.h"

#include <algorithm>

#include "engine/core/error.h"

namespace tolvo::devtools {

namespace {

constexpr std::size_t kLeastPoints = 2;

std::vector<Vec2> pointsOf(std::span<const double> numbers) {
    std::vector<Vec2> points;
    // Testing `i + 1` rather than `size() - 1` keeps an empty span from wrapping round. Five
    // numbers give two points.
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) points.push_back({numbers[i], numbers[i + 1]});
    return points;
}

}  // namespace

Bezier::Bezier(std::span<const double> numbers) : Bezier(pointsOf(numbers)) {}

Bezier::Bezier(std::vector<Vec2> controlPoints) : controlPoints_(std::move(controlPoints)) {
    require(controlPoints_.size() >= kLeastPoints, "a curve needs at least two control points, not {}",
            controlPoints_.size());
}

std::vector<double> Bezier::controlPolygon(int first, int last) const {
    const int count = static_cast<int>(controlPoints_.size());
    // A `last` of 0 or less means up to the end. A `first` beyond the last point gives an empty
    // result, not an error.
    if (last <= 0) last = count;
    first = std::max(first, 1);
    last = std::min(last, count);
    std::vector<double> numbers;
    for (int i = first; i <= last; ++i) {
        numbers.push_back(controlPoints_[i - 1].x);
        numbers.push_back(controlPoints_[i - 1].y);
    }
    return numbers;
}

void Bezier::translate(double dx, double dy) {
    for (Vec2& point : controlPoints_) point += {dx, dy};
}

void Bezier::checkParameter(double t) {
    // Written as what must hold, so that a NaN, which fails both comparisons, is refused too.
    require(t >= 0 && t <= 1, "t must be in the range [0:1]");
}

Vec2 Bezier::eval(double t) const {
    checkParameter(t);
    std::vector<Vec2> level = controlPoints_;
    // Each round overwrites the copy in place and leaves one point fewer that counts; those past
    // `size` are stale.
    for (std::size_t size = level.size(); size > 1; --size) {
        for (std::size_t i = 0; i + 1 < size; ++i) level[i] = lerp(level[i], level[i + 1], t);
    }
    return level.front();
}

void Bezier::degreeUp() {
    const std::size_t n = controlPoints_.size() - 1;
    std::vector<Vec2> raised{controlPoints_.front()};
    for (std::size_t i = 1; i <= n; ++i) {
        const double share = static_cast<double>(i) / static_cast<double>(n + 1);
        raised.push_back(controlPoints_[i - 1] * share + controlPoints_[i] * (1 - share));
    }
    raised.push_back(controlPoints_.back());
    controlPoints_ = std::move(raised);
}

Bezier& Bezier::subdivide(double t) {
    checkParameter(t);
    std::vector<Vec2> level = controlPoints_;
    std::vector<Vec2> left{level.front()};
    std::vector<Vec2> right{level.back()};
    for (std::size_t size = level.size(); size > 1; --size) {
        for (std::size_t i = 0; i + 1 < size; ++i) level[i] = lerp(level[i], level[i + 1], t);
        // The first point of each level belongs to the left half, the last to the right, which is
        // gathered from its end and so reversed later. At 0.5 the points 0, 10, 20 give 0, 5, 10
        // and 10, 15, 20.
        left.push_back(level.front());
        right.push_back(level[size - 2]);
    }
    std::reverse(right.begin(), right.end());
    left.insert(left.end(), right.begin(), right.end());
    controlPoints_ = std::move(left);
    return *this;
}

Bezier Bezier::derivation() const {
    // A single point stands still: its derivative is the point at the origin, so that every curve has a point.
    if (controlPoints_.size() == 1) return {Unchecked{}, {Vec2{}}};
    const double n = degree();
    std::vector<Vec2> points;
    for (std::size_t i = 0; i + 1 < controlPoints_.size(); ++i) {
        // For the points 0, 10, 30, of degree 2, this gives 20 and 40.
        points.push_back((controlPoints_[i + 1] - controlPoints_[i]) * n);
    }
    return {Unchecked{}, std::move(points)};
}

std::vector<double> Bezier::polygon(int k) const {
    Bezier copy = clone();
    for (int i = 0; i < k; ++i) copy.subdivide(0.5);
    return copy.controlPolygon();
}

void Bezier::draw() const {
    throwError("not implemented");
}

}  // namespace tolvo::devtools
