#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry.h"

namespace tolvo {

/// Triangles for a mesh. They share no vertices, so the indices run 0, 1, 2, ...
struct IndexedTriangles {
    std::vector<int> indices;
    std::vector<Vec2> vertices;

    void add(const std::vector<Vec2>& triangle);
};

/// A simple polygon. Its vertices run clockwise on screen, and none lies in line with its neighbours.
///
/// Points that give no proper polygon still make one, which is not legal: it keeps the vertices that were
/// left, so it can be drawn and hit-tested, but has no area, centroid or radius.
class Polygon {
public:
    explicit Polygon(const std::vector<Vec2>& points);

    bool isLegal() const { return !lackOfPointsToBuildPolygon() && !selfIntersecting_; }
    bool lackOfPointsToBuildPolygon() const { return vertices_.size() < 3; }
    bool selfIntersecting() const { return selfIntersecting_; }
    bool isConvex() const;

    const std::vector<Vec2>& vertices() const { return vertices_; }
    std::vector<Vec2> reversedVertices() const { return {vertices_.rbegin(), vertices_.rend()}; }

    double area() const { return area_; }
    double radius() const { return radius_; }  ///< From the centroid to the farthest vertex.
    Vec2 centroid() const { return centroid_; }

    /// The centroid is also the default pivot of `rotate` and `scale`; this moves that pivot.
    void setCentroid(Vec2 pivot) { centroid_ = pivot; }

    /// Empty, at the origin, when there is no vertex.
    Bounds bbox() const;

    /// Made afresh from the vertices, so its list starts with this one's last.
    Polygon clone() const { return Polygon(vertices_); }

    void move(Vec2 by);
    void rotate(double radians, std::optional<Vec2> pivot = {});
    /// Leaves the centroid and the area as they are.
    void scale(double factor, std::optional<Vec2> pivot = {});

    /// By the even-odd rule. Of a box, the left and the bottom edge on screen are inside.
    bool contains(Vec2 point) const;

    /// Where the line `origin + t * direction` meets each edge, as values of t; they may be negative.
    std::vector<double> intersectionsWithRay(Vec2 origin, Vec2 direction) const;
    /// The smallest of those.
    std::optional<double> intersectsRay(Vec2 origin, Vec2 direction) const;

    /// Triangles without area are among the result, and are not legal. Throws an Error when the outline is
    /// too tangled to cut up. For a physics body use `bodyTriangles`.
    std::vector<Polygon> triangulate() const;
    IndexedTriangles triangulateToIndices() const;

    /// Shapes for a physics body, each with its vertices reversed. Slivers are dropped, and an outline that
    /// cannot be cut up gives its bounding box. Empty only when that too is a sliver.
    std::vector<std::vector<Vec2>> bodyTriangles() const;

    /// The two joined along the edge they share, if there is one.
    std::optional<Polygon> mergedWith(const Polygon& other) const;
    std::vector<Polygon> splitConvex() const;

private:
    void measure();

    std::vector<Vec2> vertices_;
    bool selfIntersecting_ = false;
    double area_ = 0;
    double radius_ = 0;
    Vec2 centroid_;
};

/// Joins neighbouring pieces wherever the result is convex and has no more than `mostVertices`.
std::vector<Polygon> mergeConvex(std::vector<Polygon> pieces, std::size_t mostVertices);

}  // namespace tolvo
