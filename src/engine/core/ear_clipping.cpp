/*
 * Splits an outline into triangles by walking round it and cutting off each corner that passes as
 * an ear, until three corners are left for the last triangle. Ring links the corners by index, so
 * a cut joins two neighbours and moves no points. It only views the points, which must outlive it.
 */
#include "engine/core/ear_clipping.h"

#include <algorithm>

#include "engine/core/polygons.h"

namespace tolvo {
namespace {

/// The outline as a ring from which corners are cut off.
class Ring {
public:
    explicit Ring(std::span<const Vec2> points) : points_(points) {
        const int count = static_cast<int>(points.size());
        for (int i = 0; i < count; ++i) {
            previous_.push_back((i + count - 1) % count);
            next_.push_back((i + 1) % count);
            // Cutting an ear narrows the angles beside it, so in an outline that does not cross
            // itself no corner turns concave later.
            if (turn(points[previous_[i]], points[i], points[next_[i]]) < 0) concave_.push_back(i);
        }
    }

    int next(int corner) const { return next_[corner]; }

    bool isEar(int corner) const {
        const Vec2 p = points_[previous_[corner]], q = points_[corner], r = points_[next_[corner]];
        const auto liesInside = [&](int other) {
            if (other == previous_[corner] || other == corner || other == next_[corner]) return false;
            const Vec2 c = points_[other];
            return onSameSide(c, p, q, r) && onSameSide(c, q, p, r) && onSameSide(c, r, p, q);
        };
        // A flat corner, with a turn of 0, can be an ear too.
        return turn(p, q, r) >= 0 && std::ranges::none_of(concave_, liesInside);
    }

    /// Adds the corner's triangle to `cut`.
    void cutOff(int corner, Triangulation& cut) {
        cut.corners.insert(cut.corners.end(), {previous_[corner], corner, next_[corner]});
        next_[previous_[corner]] = next_[corner];
        previous_[next_[corner]] = previous_[corner];
        std::erase(concave_, corner);
    }

private:
    std::span<const Vec2> points_;
    std::vector<int> previous_;
    std::vector<int> next_;
    std::vector<int> concave_;  ///< Only such a corner can lie in an ear.
};

}  // namespace

Triangulation clipEars(std::span<const Vec2> outline) {
    if (outline.empty()) return {};
    if (outline.size() == 3) return {{0, 1, 2}};

    Triangulation cut;
    Ring ring(outline);
    int corner = 0;
    for (std::size_t remaining = outline.size(), skipped = 0; remaining > 3; corner = ring.next(corner)) {
        if (ring.isEar(corner)) {
            ring.cutOff(corner, cut);
            --remaining;
            skipped = 0;
        } else if (++skipped > remaining) {
            // More skips than corners means a whole round without an ear; the triangles cut so far
            // are kept.
            cut.isWhole = false;
            return cut;
        }
    }
    // A square loses corner 0 as 3, 0, 1 in the loop, which leaves 3, 1, 2 for here.
    ring.cutOff(corner, cut);
    return cut;
}

}  // namespace tolvo
