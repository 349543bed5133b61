/*
 * Cuts an outline into triangles by taking off one ear at a time. The ring links corners by index,
 * so a cut relinks two neighbours and moves no points. clipEars walks round the ring, tests the
 * corner it stands on and ends with the three that are left, so an outline of 5 corners gives 3
 * triangles.
 */
#include "foundation/geometry/ear_clipping.h"

#include <algorithm>

#include "foundation/geometry/util.h"

namespace tolvo {
namespace {

/// The outline as a ring from which corners are cut off.
class Ring {
public:
    explicit Ring(const std::vector<Vec2>& points) : points_(points) {
        const size_t count = points.size();
        for (size_t i = 0; i < count; ++i) {
            previous_.push_back((i + count - 1) % count);
            next_.push_back((i + 1) % count);
            if (util::turn(points[previous_[i]], points[i], points[next_[i]]) < 0) concave_.push_back(i);
        }
    }

    size_t next(size_t corner) const { return next_[corner]; }

    std::vector<Vec2> triangleAt(size_t corner) const {
        return {points_[previous_[corner]], points_[corner], points_[next_[corner]]};
    }

    bool isEar(size_t corner) const {
        const Vec2 p = points_[previous_[corner]], q = points_[corner], r = points_[next_[corner]];
        const auto liesInside = [&](size_t other) {
            if (other == previous_[corner] || other == corner || other == next_[corner]) return false;
            const Vec2 c = points_[other];
            return util::onSameSide(c, p, q, r) && util::onSameSide(c, q, p, r) && util::onSameSide(c, r, p, q);
        };
        // A turn of 0 passes too, so a point in the middle of a straight edge can be cut off.
        return util::turn(p, q, r) >= 0 && std::ranges::none_of(concave_, liesInside);
    }

    void cut(size_t corner) {
        next_[previous_[corner]] = next_[corner];
        previous_[next_[corner]] = previous_[corner];
        // A corner that was concave at the start may have become an ear through earlier cuts.
        std::erase(concave_, corner);
    }

private:
    // Not a copy: the outline must outlive the ring.
    const std::vector<Vec2>& points_;
    std::vector<size_t> previous_;
    std::vector<size_t> next_;
    std::vector<size_t> concave_;  ///< Only such a corner can lie in an ear.
};

}  // namespace

std::optional<std::vector<std::vector<Vec2>>> clipEars(const std::vector<Vec2>& outline) {
    std::vector<std::vector<Vec2>> triangles;
    if (outline.empty()) return triangles;
    if (outline.size() == 3) return std::vector<std::vector<Vec2>>{outline};

    Ring ring(outline);
    size_t corner = 0;
    // A cut corner keeps its own link, so the walk can step on from it. In a square, corner 0
    // gives the triangle 3, 0, 1, and the walk ends at corner 1 with 3, 1, 2.
    for (size_t remaining = outline.size(), skipped = 0; remaining > 3; corner = ring.next(corner)) {
        if (ring.isEar(corner)) {
            triangles.push_back(ring.triangleAt(corner));
            ring.cut(corner);
            --remaining;
            skipped = 0;
        } else if (++skipped > remaining) {
            // More misses in a row than corners mean a full round without an ear: with 5 left, the
            // sixth miss gives up.
            return std::nullopt;
        }
    }
    triangles.push_back(ring.triangleAt(corner));
    return triangles;
}

}  // namespace tolvo
