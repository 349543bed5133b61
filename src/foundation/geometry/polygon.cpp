/*
 * Keeps a polygon as a ring of true corners in one winding and measures, tests, cuts and merges
 * it. The constructor's order matters: it drops points on straight lines, turns the ring clockwise
 * on screen, looks for crossings and only then measures. Later methods count on that winding, in
 * which a negative turn means a dent. Cutting goes through trianglesOf; where that fails, cutUp
 * throws and solidTriangles gives an empty list.
 */
#include "foundation/geometry/polygon.h"

#include <algorithm>

#include "engine/core/ear_clipping.h"
#include "engine/core/error.h"
#include "engine/core/polygons.h"
#include "foundation/geometry/util.h"
#include "foundation/log/logger.h"

namespace tolvo {
namespace {

constexpr double kCollinearTolerance = 1e-32;

/// A triangle lower than this, in units, is no shape for a body.
constexpr double kSliverHeight = 0.01;

Vec2 before(const std::vector<Vec2>& ring, std::size_t index) {
    return ring[(index + ring.size() - 1) % ring.size()];
}

double turnAt(const std::vector<Vec2>& ring, std::size_t index) {
    return turn(before(ring, index), ring[index], ring[(index + 1) % ring.size()]);
}

/// The points at which the outline turns, starting with its last.
std::vector<Vec2> corners(const std::vector<Vec2>& points) {
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The neighbours are those of the full outline, not of the kept points. The outline (0,
        // 0), (5, 0), (10, 0), (10, 10), (0, 10) gives (0, 10), (0, 0), (10, 0), (10, 10).
        const std::size_t index = (i + points.size() - 1) % points.size();
        if (std::abs(turnAt(points, index)) > kCollinearTolerance) kept.push_back(points[index]);
    }
    return kept;
}

bool crossesItself(const std::vector<Vec2>& ring) {
    for (std::size_t i = 0; i + 2 < ring.size(); ++i) {
        const Vec2 a = before(ring, i), b = ring[i];
        for (std::size_t k = i + 1; k + 1 < ring.size(); ++k) {
            const Vec2 c = ring[k], d = ring[k + 1];
            // Edges cross when the ends of each lie on different sides of the other, as in the
            // ring (0, 0), (10, 10), (10, 0), (0, 10). The inner loop starts past ring[i], so an
            // edge is not held against the one that follows it.
            if (!onSameSide(a, b, c, d) && !onSameSide(c, d, a, b)) return true;
        }
    }
    return false;
}

/// Nothing when the ring is too tangled to cut up.
std::optional<std::vector<std::vector<Vec2>>> trianglesOf(const std::vector<Vec2>& ring) {
    const Triangulation cut = clipEars(ring);
    if (!cut.isWhole) return std::nullopt;
    std::vector<std::vector<Vec2>> triangles;
    for (std::size_t i = 0; i < cut.corners.size(); i += 3) {
        triangles.push_back({ring[cut.corners[i]], ring[cut.corners[i + 1]], ring[cut.corners[i + 2]]});
    }
    return triangles;
}

std::vector<std::vector<Vec2>> cutUp(const std::vector<Vec2>& ring) {
    auto triangles = trianglesOf(ring);
    require(triangles.has_value(), "Cannot triangulate polygon");
    return std::move(*triangles);
}

/// The ring's triangles that are no slivers; none when it cannot be cut up.
std::vector<std::vector<Vec2>> solidTriangles(const std::vector<Vec2>& ring) {
    std::vector<std::vector<Vec2>> solid;
    const auto triangles = trianglesOf(ring);
    if (!triangles) return solid;
    for (const std::vector<Vec2>& t : *triangles) {
        const double longestSide = std::max({distance(t[0], t[1]), distance(t[1], t[2]), distance(t[2], t[0])});
        // The turn is the longest side times the height over it: a side of 100 and a height of
        // 0.005 give 0.5, below the limit of 1. Going through Polygon gives the triangles one
        // winding, so the reversed lists agree too.
        if (std::abs(turnAt(t, 1)) > kSliverHeight * longestSide) solid.push_back(Polygon(t).reversedVertices());
    }
    return solid;
}

}  // namespace

void IndexedTriangles::add(const std::vector<Vec2>& triangle) {
    for (const Vec2 corner : triangle) {
        // Corners are not shared: the second triangle gets the indices 3, 4, 5 even where it
        // touches the first.
        indices.push_back(static_cast<int>(vertices.size()));
        vertices.push_back(corner);
    }
}

Polygon::Polygon(const std::vector<Vec2>& points) : vertices_(corners(points)) {
    if (lackOfPointsToBuildPolygon()) {
        debugLine(
            fmt::format("Warning!!! Need at least 3 non collinear points to build polygon (got {})", vertices_.size()));
        return;
    }
    const std::size_t leftmost = std::ranges::min_element(vertices_, {}, &Vec2::x) - vertices_.begin();
    // The leftmost corner sticks out whatever dents there are elsewhere, so its turn tells which
    // way the ring runs.
    if (turnAt(vertices_, leftmost) < 0) std::ranges::reverse(vertices_);

    selfIntersecting_ = crossesItself(vertices_);
    if (selfIntersecting_) {
        debugLine("Warning!!! Polygon may not intersect itself");
        // The vertices stay, but area, centroid and radius are left unmeasured.
        return;
    }
    measure();
}

void Polygon::measure() {
    Vec2 weighted;
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        const Vec2 p = before(vertices_, i), q = vertices_[i];
        // A shoelace sum: (0, 0), (4, 0), (4, 2), (0, 2) adds up to 4 + 4 = 8, and the centroid
        // becomes (96, 48) / 48 = (2, 1). It adds to the field, so it has to start from zero.
        area_ += cross(p, q) / 2;
        weighted += (p + q) * cross(p, q);
    }
    centroid_ = area_ != 0 ? weighted / (6 * area_) : bbox().center();
    for (const Vec2 vertex : vertices_) radius_ = std::max(radius_, distance(centroid_, vertex));
}

bool Polygon::isConvex() const {
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        if (turnAt(vertices_, i) < 0) return vertices_.size() == 3;
    }
    return true;
}

Bounds Polygon::bbox() const {
    return boundsOf(vertices_);
}

void Polygon::move(Vec2 by) {
    for (Vec2& vertex : vertices_) vertex += by;
    centroid_ += by;
}

void Polygon::rotate(double radians, std::optional<Vec2> pivot) {
    const Vec2 center = pivot.value_or(centroid_);
    const Matrix turning = Matrix::placing(center, toDegrees(radians));
    // The matrix turns about the origin and then moves to the pivot, so the pivot is taken off
    // first: half a turn about (10, 0) takes (12, 0) by way of (2, 0) and (-2, 0) to (8, 0).
    for (Vec2& vertex : vertices_) vertex = turning.apply(vertex - center);
    centroid_ = turning.apply(centroid_ - center);
}

void Polygon::scale(double factor, std::optional<Vec2> pivot) {
    const Vec2 center = pivot.value_or(centroid_);
    for (Vec2& vertex : vertices_) vertex = lerp(center, vertex, factor);
    radius_ *= factor;
}

bool Polygon::contains(Vec2 point) const {
    const auto [x, y] = point;
    bool inside = false;
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        const Vec2 p = before(vertices_, i), q = vertices_[i];
        const bool passes = (p.y > y && q.y < y) || (p.y < y && q.y > y);
        const bool crossesOnTheRight = passes && x - p.x < (y - p.y) * (q.x - p.x) / (q.y - p.y);
        // An edge that ends level with the point counts only if its other end has the smaller y. A
        // side that runs on through a corner is thus counted once and a tip twice or not at all,
        // which keeps the parity right.
        const bool endsOnTheRight = (p.y == y && p.x > x && q.y < y) || (q.y == y && q.x > x && p.y < y);
        if (crossesOnTheRight || endsOnTheRight) inside = !inside;
    }
    return inside;
}

std::vector<double> Polygon::intersectionsWithRay(Vec2 origin, Vec2 direction) const {
    std::vector<double> hits;
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        const Vec2 p = before(vertices_, i) - origin, q = vertices_[i] - origin;
        const double crossing = cross(direction, q - p);
        if (crossing != 0) {
            const double alongEdge = cross(direction, q) / crossing;
            // The hit is the multiple of `direction` that reaches the edge: from (0, 5) along (1,
            // 0), the edge (10, 0) to (10, 10) gives 100 / 10 = 10. Both ends count, so two edges
            // can report the same corner.
            if (alongEdge >= 0 && alongEdge <= 1) hits.push_back(cross(q, q - p) / crossing);
        } else if (cross(direction, p) == 0) {
            // The edge lies on the ray's line, and its farther end is taken. The dot product is on
            // the scale of the other hits when `direction` has length 1.
            hits.push_back(std::max(dot(direction, p), dot(direction, q)));
        }
    }
    return hits;
}

std::optional<double> Polygon::intersectsRay(Vec2 origin, Vec2 direction) const {
    const std::vector<double> hits = intersectionsWithRay(origin, direction);
    if (hits.empty()) return std::nullopt;
    return std::ranges::min(hits);
}

std::vector<Polygon> Polygon::triangulate() const {
    std::vector<Polygon> triangles;
    for (const std::vector<Vec2>& triangle : cutUp(vertices_)) triangles.emplace_back(triangle);
    return triangles;
}

IndexedTriangles Polygon::triangulateToIndices() const {
    IndexedTriangles mesh;
    for (const std::vector<Vec2>& triangle : cutUp(vertices_)) mesh.add(triangle);
    return mesh;
}

std::vector<std::vector<Vec2>> Polygon::bodyTriangles() const {
    auto triangles = solidTriangles(vertices_);
    return triangles.empty() ? solidTriangles(util::cornersOf(bbox())) : triangles;
}

std::optional<Polygon> Polygon::mergedWith(const Polygon& other) const {
    const std::vector<Vec2>& theirs = other.vertices_;
    for (std::size_t j = 0; j < theirs.size(); ++j) {
        const auto joint = std::ranges::find(vertices_, theirs[j]);
        // Shared corners are found by exact equality, which holds for triangles cut from one ring,
        // as they copy its points.
        if (joint == vertices_.end() || std::ranges::count(vertices_, before(theirs, j)) == 0) continue;

        std::vector<Vec2> merged(vertices_.begin(), joint);
        // Goes round their ring from the joint and leaves out the corner before it, which this
        // ring supplies: A, B, C and A, C, D give A, B, then C, D.
        for (std::size_t k = 0; k + 1 < theirs.size(); ++k) merged.push_back(theirs[(j + k) % theirs.size()]);
        merged.insert(merged.end(), joint + 1, vertices_.end());
        // The constructor drops corners that the merge has made straight.
        return Polygon(merged);
    }
    return std::nullopt;
}

std::vector<Polygon> Polygon::splitConvex() const {
    if (vertices_.size() <= 3 || isConvex()) return {clone()};
    return mergeConvex(triangulate(), vertices_.size());
}

std::vector<Polygon> mergeConvex(std::vector<Polygon> pieces, std::size_t mostVertices) {
    for (std::size_t base = 0; base < pieces.size(); ++base) {
        for (std::size_t other = base + 1; other < pieces.size();) {
            auto merged = pieces[base].mergedWith(pieces[other]);
            if (merged && merged->isConvex() && merged->vertices().size() <= mostVertices) {
                pieces[base] = std::move(*merged);
                // `other` stays put, as the next piece has moved into its place. Pieces passed
                // over earlier are not tried again with this base.
                pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(other));
            } else {
                ++other;
            }
        }
    }
    return pieces;
}

}  // namespace tolvo
