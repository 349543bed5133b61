#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/display/display_object.h"
#include "engine/physics/fixture.h"
#include "foundation/geometry/polygon.h"

namespace tolvo {

class ImageSheet;
struct MeshData;
struct TouchArea;

/// Where a segment meets a Poly: a point of the target's space, on the edge between two of the polygon's vertices.
struct EdgeHit {
    Vec2 point;
    size_t from = 0;
    size_t to = 0;
};

/// A polygon in the space of a display object, its target, that answers hit tests asked in screen space. It
/// follows the target as that moves, turns and scales. Without a living target it is hit by nothing, and asking
/// for its triangles throws.
class Poly {
public:
    using Target = Handle<DisplayObject>;

    explicit Poly(std::vector<Vec2> vertices, Target target = {}, std::optional<Size> wh = {},
                  std::string filePath = {});

    /// From the outlines of foundation/geometry/outlines.h.
    static Poly createByImage(const std::string& imagePath, double coarseness, Target target, double scale = 1);
    static Poly createBySprite(const ImageSheet& sheet, int frame, double coarseness, Target target, double scale = 1);
    /// The same for a frame of a sheet that the image service has loaded. Throws for any other name.
    static Poly createBySprite(const std::string& frameName, double coarseness, Target target, double scale = 1);
    static Poly createByPSD(const std::string& pathFile, Target target, double scale = 1);
    /// Of a listed picture, or else of such a frame.
    static Poly createByBox(const std::string& imagePath, Target target, double scale = 1);
    static Poly createByWH(double width, double height, Target target, double scale = 1);
    static std::vector<Poly> createOffset(const std::string& offsetFile, const Target& target, double scale = 1);

    /// The poly with a strip along each of its edges: outside it for a negative offset.
    static TouchArea createExtraTouchArea(const Poly& poly, const Target& target, double offset);

    void attachTo(Target target) { target_ = std::move(target); }
    const Target& target() const { return target_; }

    const std::vector<Vec2>& vertices() const { return vertices_; }  ///< As they were given.
    const Polygon& polygon() const { return polygon_; }
    std::optional<Size> wh() const { return wh_; }
    const std::string& filePath() const { return filePath_; }

    /// In the target's space.
    Vec2 getCenter() const { return polygon_.centroid(); }
    const std::vector<Vec2>& getPolygonVertices() const { return polygon_.vertices(); }
    Bounds getBounds() const { return polygon_.bbox(); }

    bool contains(Vec2 onScreen) const;

    /// Whether every vertex of `other`, scaled about its target's origin, lies inside.
    bool containsPolygon(const Poly& other, double scale = 1) const;

    /// Whether more than nine tenths of the vertices, scaled about the target's origin, lie in one of `polys`.
    bool containsByPolygons(const std::vector<Poly>& polys, double scale = 1) const;

    /// The first edge, starting with the closing one, that a segment on screen meets.
    std::optional<EdgeHit> findIntersection(Vec2 p1, Vec2 p2) const;
    std::optional<Vec2> detectIntersect(Vec2 p1, Vec2 p2) const;

    /// Shapes for a physics body, in the space of `space`. There are no slivers among them, and an outline
    /// that cannot be cut up gives its box.
    std::vector<std::vector<Vec2>> toTriangles(const DisplayObject& space) const;
    /// The same, each as the shape of a copy of `model`.
    std::vector<Fixture> toTriangles(const DisplayObject& space, const Fixture& model) const;

    /// With `screenUvs` each vertex takes the texture at its place within the visible area.
    MeshData convertToMesh(bool screenUvs = false) const;

private:
    std::vector<Vec2> verticesOnScreen(double scale) const;

    std::vector<Vec2> vertices_;
    Polygon polygon_;
    Target target_;
    std::optional<Size> wh_;
    std::string filePath_;
};

/// Several polys that are hit as one.
struct TouchArea {
    std::vector<Poly> arrays;

    bool contains(Vec2 onScreen) const;
};

}  // namespace tolvo
